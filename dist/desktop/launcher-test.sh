#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The command "addition10" starts the program in a folder that has its own
# "bilder", and in the installed data folder from any other folder, with
# every argument as given. The program is stood in for by one that prints
# where it was started and its arguments.
# Usage: launcher-test.sh LAUNCHER-TEMPLATE
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/share/bilder" "$work/own/bilder" "$work/plain" "$work/with file"
touch "$work/with file/bilder"
cat >"$work/program" <<'STUB'
#!/bin/sh
pwd
for argument in "$@"; do printf '[%s]' "$argument"; done
echo
STUB
chmod +x "$work/program"
sed -e "s|@APP_DATA_DIR_QUOTED@|'$work/share'|" -e "s|@APP_PROGRAM_QUOTED@|'$work/program'|" "$1" \
    >"$work/addition10"
failed=0
# expect FOLDER STARTED-IN ARGUMENTS-SEEN ARGUMENT...
expect() {
    folder=$1
    started=$2
    seen=$3
    shift 3
    got=$(cd "$folder" && sh "$work/addition10" "$@")
    want=$(printf '%s\n%s' "$started" "$seen")
    if [ "$got" = "$want" ]; then
        echo "PASS started in $folder: $(echo "$got" | tr '\n' ' ')"
    else
        echo "FAIL started in $folder: got $(echo "$got" | tr '\n' ' '), expected $(echo "$want" | tr '\n' ' ')"
        failed=1
    fi
}
expect "$work/own" "$work/own" ""
expect "$work/plain" "$work/share" ""
expect "$work/with file" "$work/share" ""
expect "$work/plain" "$work/share" "[--help]" --help
expect "$work/own" "$work/own" "[-V][two words][][*]" -V "two words" "" "*"
exit $failed
