#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real speech-dispatcher, started for one test on a socket of its own,
# with a German voice whose output module writes each text it is to say
# into a file (speech-dispatcher's generic module, which runs a command for
# each text); then SCRIPT (spoken.py) plays the program on an X server of
# its own, reads the file and judges.
# Usage: speech-dispatcher.sh SPEECH-DISPATCHER MODULES PROGRAM PYTHON SCRIPT [OPENBOX]
set -u
server=$1
modules=$2
shift 2
here=$(mktemp -d)
trap 'rm -rf "$here"' EXIT
mkdir -p "$here/conf/modules" "$here/log"
: >"$here/said"
cat >"$here/conf/speechd.conf" <<END
CommunicationMethod "unix_socket"
AddModule "protokoll" "sd_generic" "protokoll.conf"
DefaultModule "protokoll"
DefaultLanguage "de"
AudioOutputMethod "libao"
END
# The server opens a sound device for each module, though this one only
# writes; libao's null device, chosen in a home of the test's own, takes
# the place of a sound card the build machine may lack.
echo "default_driver=null" >"$here/.libao"
# One text a line; the module hands the text over with its quotes escaped.
cat >"$here/conf/modules/protokoll.conf" <<END
GenericExecuteSynth "printf '%s\\\\n' '\$DATA' >>'$here/said'"
GenericCmdDependency "printf"
AddVoice "de" "FEMALE1" "de"
GenericLanguage "de" "de" "utf-8"
END
HOME=$here "$server" -s -t 0 -C "$here/conf" -m "$modules" -S "$here/socket" -P "$here/pid" \
    -L "$here/log" >"$here/log/out" 2>&1 &
speechd=$!
until [ -S "$here/socket" ]; do
    if ! kill -0 "$speechd" 2>/dev/null; then
        echo "FAIL speech-dispatcher ended before it took clients:"
        cat "$here/log/"*
        exit 1
    fi
    sleep 0.05
done
program=$1
python=$2
script=$3
shift 3
SPEECHD_ADDRESS=unix_socket:$here/socket ADDITION_SAID=$here/said \
    sh "$(dirname "$0")/xprogram.sh" "$program" "$python" "$script" ${1:+"$1"}
result=$?
kill "$speechd" 2>/dev/null
wait "$speechd" 2>/dev/null
[ $result -eq 0 ] || tail -n 20 "$here/log/speech-dispatcher.log"
exit $result
