#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The AppStream check itself: what it lets pass and what it refuses, on
# reports as appstream 0.16 and 1.0 write them (a stand-in validator prints
# them), and on small metainfo files that the real validator judges.
# Usage: metainfo-check-test.sh CHECK METAINFO-FILE
set -u
check=$1
good=$2
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# judge CASE EXPECTED(pass|fail) [PATH-PREFIX]: runs the check on $file.
judge() {
    if PATH=${3:-}$PATH sh "$check" "$file" >"$work/said" 2>&1; then got=pass; else got=fail; fi
    if [ "$got" = "$2" ]; then
        echo "PASS $1: the check said $got"
    else
        echo "FAIL $1: the check said $got, expected $2:"
        sed 's/^/    /' "$work/said"
        failed=1
    fi
}

# canned CASE EXPECTED STATUS REPORT: a validator that prints REPORT and
# ends with STATUS.
mkdir "$work/bin"
canned() {
    printf '%s\n' "$4" >"$work/report"
    printf '#!/bin/sh\ncat "%s"\nexit %s\n' "$work/report" "$3" >"$work/bin/appstreamcli"
    chmod +x "$work/bin/appstreamcli"
    file=$good
    judge "$1" "$2" "$work/bin:"
}

id=de.addition10.addition10
canned "0.16, infos only" pass 0 "I: $id:32: unknown-tag developer

✔ Validation was successful: infos: 1"
canned "1.0, only the home page missing" pass 3 "I: $id:~: developer-info-missing
W: $id:~: url-homepage-missing

✘ Validation failed: warnings: 1, infos: 1"
canned "1.0, a second warning" fail 3 "W: $id:~: url-homepage-missing
W: $id:12: spdx-license-unknown Foo

✘ Validation failed: warnings: 2"
canned "1.0, an error" fail 3 "E: $id:30: web-url-expected notaurl
W: $id:~: url-homepage-missing

✘ Validation failed: errors: 1, warnings: 1"
canned "indented lines, a second warning" fail 3 "$id.metainfo.xml:
  W: $id:~: url-homepage-missing
  W: $id:~: developer-id-missing

✘ Validation failed: warnings: 2"
canned "a warning counted but not shown" fail 3 "W: $id:~: url-homepage-missing

✘ Validation failed: warnings: 2"
canned "the validator crashed" fail 139 "Segmentation fault"

# The real validator on the project's file, and with a fault put in.
if command -v appstreamcli >/dev/null; then
    file=$good
    judge "the project's file" pass
    file=$work/license.metainfo.xml
    sed 's|<project_license>[^<]*</project_license>|<project_license>Foo</project_license>|' \
        "$good" >"$file"
    judge "an unknown licence (a warning)" fail
    file=$work/url.metainfo.xml
    sed 's|</description>|</description><url type="bugtracker">notaurl</url>|' "$good" >"$file"
    judge "a bug tracker that is no address (an error)" fail
fi
exit $failed
