#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows results of windows-build.sh, tried under Wine in the same
# trixie root, on an X server (Xvfb) without a window manager and again with
# openbox, in a German Windows (de_DE.UTF-8):
# - the system seam's own check (devices, folders, umlauts, Cyrillic, the
#   machine's choices);
# - setup.exe, as a school's software distribution runs it, by a command
#   line of its own, each switch in quotes: a wrong /ZAHLENFELD installs
#   nothing; an older version (made here) with /ZAHLENFELD=nie into a
#   folder of blanks and umlauts, then this one over it with no switch:
#   one entry, the choice, the folder, no file of the older version; the
#   Start-menu entry and the desktop shortcut start the program in its
#   folder and pass nothing on; the entry's size;
# - started from the Start-menu entry (from another folder): the window
#   with its start picture, compared with the Linux window;
# - a whole series typed with xdotool: wrong answers, the count, a reward
#   each fifth answer, the end; Enter on "?" gives the rule's box;
# - the portable folder on another drive letter, started there; without
#   its start picture: the box names the path as Windows writes it and
#   Windows' reason, and play goes on;
# - the Windows Installer package refused beside setup.exe; setup.exe run
#   again, then a higher version (made here): the choice and the folder
#   kept; the entry's removal command, returned, has removed everything
#   but the running uninstaller, which the next start of Windows takes;
#   then no file, link or registry key of ours is left;
# - the Windows Installer package: a wrong ZAHLENFELD installs nothing; an
#   older version, then this one over it with ZAHLENFELD=immer and a folder
#   of blanks and umlauts: one entry in "Apps & Features" with that folder,
#   only the newer files; setup.exe refused beside it; started from its
#   Start-menu entry, the window has its pad and a right answer counts; two
#   kinds of repair and an upgrade to a higher version keep the choice and
#   the folder; msiexec /x leaves no file, link or registry value of ours;
# - the package's names under a Russian Windows (code page 1251): in "Apps
#   & Features", the Start menu and the package's summary.
# Screenshots go to build-windows/test/. Run as root, after windows-build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-root.sh

NAME="Addition 10-er Übergang"
KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\de.addition10.addition10'
CHOICES='HKLM\Software\Addition 10'
# The folder the installers choose, and one an admin chose instead.
DEFAULT_FOLDER='C:\Program Files\Addition 10'
CHOSEN_FOLDER='C:\Program Files\Übungen der Klasse 1'
# The version of the packages this test makes to upgrade from; the one it
# upgrades to is this build's, its last number one higher.
OLDER_VERSION=0.9.0

fail() {
    echo "windows test: FAILED: $*" >&2
    [ -z "${DISPLAY:-}" ] || import -window root "${out:-/tmp}/failed.png" 2>/dev/null || true
    exit 1
}

# until DEADLINE CMD...: CMD again and again until it holds; the deadline
# only ends a test that hangs.
until_holds() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

window_of() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1
}

has_window() { [ -n "$(window_of "$1")" ]; }

# region X Y W H: a fingerprint of that part of the window's client area.
# The window is asked for its own pixels: the position xdotool reports is
# off by the title bar under a window manager that frames it.
region() {
    crop "$@" rgb:- | md5sum
}
crop() {
    local x=$1 y=$2 w=$3 h=$4
    shift 4
    import -window "$window" -crop "${w}x${h}+$x+$y" "$@" 2>/dev/null
}

answer_field() { region 504 208 49 60; }
count_field() { region 192 328 33 24; }
differs() { [ "$("$1")" != "$2" ]; }
taken() { differs count_field "$1" || field_empty; }
# Inside its frame, an empty field holds its yellow and the caret only.
field_empty() {
    local colours
    colours=$(crop 508 212 41 52 -format '%k' info:)
    ((colours <= 3))
}

# point_into ID: the pointer onto that window; where no window manager
# gives the focus, keys go to the window under the pointer.
point_into() {
    xdotool mousemove --window "$1" 20 20 2>/dev/null
}

# The text of the open box "Fehler", as Ctrl+C copies it.
box_text() {
    until_holds 30 copy_box_text || return 1
    xclip -selection clipboard -o
}
copy_box_text() {
    local box
    box=$(window_of '^Fehler$')
    [ -n "$box" ] && point_into "$box" || return 1
    xclip -selection clipboard -i </dev/null >/dev/null 2>&1
    xdotool key ctrl+c 2>/dev/null
    until_holds 5 clipboard_filled
}
clipboard_filled() { [ -n "$(xclip -selection clipboard -o 2>/dev/null)" ]; }

close_box() {
    until_holds 30 press_ok || fail "the box does not close"
}
press_ok() {
    local box
    box=$(window_of '^Fehler$')
    [ -n "$box" ] || return 0
    point_into "$box" && xdotool key Return 2>/dev/null
    until_holds 5 no_box
}
no_box() { [ -z "$(window_of '^Fehler$')" ]; }

# One task: sums from 11 up until the count moves; each answer waits until
# the window has taken it. Counts the wrong answers.
answer_task() {
    local count sum before
    count=$(count_field)
    for sum in 11 12 13 14 15 16 17 18; do
        before=$(answer_field)
        xdotool type "$sum" 2>/dev/null
        until_holds 30 differs answer_field "$before" || fail "typing $sum shows nothing"
        xdotool key Return 2>/dev/null
        # The window's parts may reach the screen one after another: a right
        # answer is known by the count, a wrong one by the emptied field.
        until_holds 30 taken "$count" || fail "Enter after $sum does nothing"
        if differs count_field "$count"; then
            return 0
        fi
        wrong=$((wrong + 1))
    done
    fail "no sum from 11 to 18 was taken as right"
}

# A whole series in $window.
play_series() {
    local pass=$1 task start
    wrong=0
    xdotool mousemove --window "$window" 100 100
    start=$(answer_field)
    xdotool key Return 2>/dev/null
    until_holds 30 differs answer_field "$start" || fail "Enter does not start a series"
    # Enter on the "?" of a new task: the rule's box. It comes as a child's
    # does, a good while after the first was let go; one within the
    # program's 30 ms of that is the same key still held (the field's check
    # can take less than that).
    sleep 0.2
    xdotool key Return 2>/dev/null
    until_holds 30 has_window '^Fehler$' || fail "Enter on ? gives no box"
    import -window root "$out/$pass-box.png"
    box_text | grep -qF "'?' ist kein gültiger Integerwert" ||
        fail "the box on ? says: $(box_text | tr '\r\n' '  ')"
    close_box
    xdotool mousemove --window "$window" 100 100
    for task in $(seq 1 25); do
        answer_task
        if ((task % 5 == 0)); then
            import -window root "$out/$pass-reward-$task.png"
            ((task == 25)) && break
            # The reward keeps Enter from skipping it: Tab reaches "Weiter".
            start=$(answer_field)
            xdotool key Tab 2>/dev/null
            xdotool key Return 2>/dev/null
            until_holds 30 differs answer_field "$start" || fail "Weiter does not go on"
        fi
    done
    ((wrong > 0)) || fail "no wrong answer was tried"
    echo "$pass: 25 right answers, $wrong wrong, rewards after 5, 10, 15, 20, the end after 25"
}

# wait_window NAME: waits for the window of that title; its id in $window.
wait_window() {
    until_holds 60 has_window "$1" || fail "no window \"$1\""
    window=$(window_of "$1")
}

# unix_path 'C:\...': where Wine keeps that path of its drive C:.
unix_path() {
    local path=${1#C:\\}
    echo "$WINEPREFIX/drive_c/${path//\\//}"
}

installed_in() {
    local folder
    folder=$(unix_path "$1")
    [ -f "$folder/addition10.exe" ] && [ -f "$folder/bilder/bild_start.bmp" ] &&
        [ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$NAME.lnk" ] &&
        [ -f "$WINEPREFIX/drive_c/users/Public/Desktop/$NAME.lnk" ]
}

# run_command_line LINE: LINE as Windows runs a command line, unparsed, as
# a software distribution passes it (wine itself would quote each of its
# arguments anew); returns when what it started has ended, with its status.
# A batch file is read in the console's code page, 850 in a German Windows.
run_command_line() {
    printf '%s\r\nexit /b %%errorlevel%%\r\n' "$1" | iconv -t cp850 >/work/command.bat ||
        fail "$1 cannot be written in code page 850"
    wine cmd /c 'Z:\work\command.bat' >/dev/null
}

# reg_value KEY NAME: a value as the registry holds it (an export is
# UTF-16; reg query would give it in the console's code page).
reg_value() {
    rm -f /work/value.reg
    wine reg export "$1" 'Z:\work\value.reg' /y >/dev/null 2>&1 || return 0
    iconv -f utf-16 -t utf-8 /work/value.reg | tr -d '\r' |
        sed -n "s/^\"$2\"=\"\\(.*\\)\"\$/\\1/p; s/^\"$2\"=dword:\\(.*\\)\$/0x\\1/p" |
        sed 's/\\\\/\\/g; s/\\"/"/g'
}

# expect_value KEY NAME VALUE WHEN
expect_value() {
    local value
    value=$(reg_value "$1" "$2")
    [ "$value" = "$3" ] || fail "$4, $2 is \"$value\", not \"$3\""
}

# link_part LINK PART: the shortcut's working folder (dir) or arguments
# (args), from its string data, as the shell link format lays it out.
link_part() {
    python3 - "$@" <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", data, 20)[0]
at = 76
if flags & 0x1:  # the target as a list of shell items
    at += 2 + struct.unpack_from("<H", data, at)[0]
if flags & 0x2:  # the target as a path and a volume
    at += struct.unpack_from("<I", data, at)[0]
parts = {}
for name, flag in (("name", 0x4), ("relative", 0x8), ("dir", 0x10), ("args", 0x20), ("icon", 0x40)):
    if flags & flag:
        count = struct.unpack_from("<H", data, at)[0]
        width = 2 if flags & 0x80 else 1
        raw = data[at + 2:at + 2 + count * width]
        # (Some writers count the closing NUL in.)
        parts[name] = raw.decode("utf-16-le" if width == 2 else "cp1252").rstrip("\0")
        at += 2 + count * width
print(parts.get(sys.argv[2], ""))
EOF
}

# links_as_made FOLDER LINK...: each link starts the program in FOLDER and
# passes nothing on (the program reads the choices itself).
links_as_made() {
    local folder=$1 link
    shift
    for link in "$@"; do
        [ -f "$link" ] || fail "no link $link"
        # (Written by the Windows Installer, the folder ends in a backslash.)
        [ "$(link_part "$link" dir | sed 's/\\$//')" = "$folder" ] ||
            fail "$(basename "$link") starts the program in \"$(link_part "$link" dir)\", not in $folder"
        [ -z "$(link_part "$link" args)" ] ||
            fail "$(basename "$link") passes \"$(link_part "$link" args)\" on"
    done
}

in_root() {
    out=/out/test
    rm -rf "$out"
    mkdir -p "$out"
    export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 WINEDEBUG=-all WINEARCH=win64
    export WINEPREFIX=/work/wine-test WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
    local setup zip
    setup=$(built setup.exe)
    zip=$(built windows.zip)
    { [ -f "$setup" ] && [ -f "$zip" ]; } || fail "run scripts/windows-build.sh first"
    VERSION=${setup##*/addition10-}
    VERSION=${VERSION%-setup.exe}
    HIGHER_VERSION=${VERSION%.*}.$((${VERSION##*.} + 1))
    echo "== the Linux window, for comparison"
    cmake --build "$CROSS_BUILDS/painters" --target addition10 bilder >/work/host-test.log 2>&1 ||
        { tail -n 20 /work/host-test.log; fail "the Linux build"; }
    # A run, passed or failed, leaves no X server, window manager or Wine
    # of its own behind, and ends nothing it did not start.
    trap end_all EXIT
    rm -rf "$WINEPREFIX"
    # A key is never repeated: on a loaded machine a release can come late.
    start_x_server /work/xvfb.log -screen 0 1280x1024x24 -ardelay 60000 || fail "no X server"
    (cd "$CROSS_BUILDS/painters" && exec ./addition10) &
    local linux=$!
    wait_window "$NAME"
    import -window "$window" "$out/linux-start.png"
    kill "$linux"
    wait "$linux" || true

    echo "== Windows' own side of the system seam"
    wineboot --init >/dev/null 2>&1
    wineserver -w
    # The caret stays still, so that what the window shows can be compared.
    wine reg add 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /t REG_SZ /d -1 /f >/dev/null
    wine "$CROSS_BUILDS/windows/windows_system_check.exe" | tee "$out/system-check.txt"
    grep -q '^system check passed' "$out/system-check.txt" || fail "system check"

    echo "== setup.exe, quietly, each switch in quotes"
    make_packages "$OLDER_VERSION" nur-alt.txt
    local status=0 folder
    folder=$(unix_path "$CHOSEN_FOLDER")
    run_command_line "$(windows_path "$setup") /S \"/ZAHLENFELD=bunt\" /D=$CHOSEN_FOLDER" || status=$?
    wineserver -w
    { ((status == 2)) && [ ! -e "$folder" ]; } ||
        fail "/ZAHLENFELD=bunt gives status $status and installs $(find "$folder" 2>/dev/null | wc -l) files"
    # "nie" keeps the window as it is without a touch screen.
    run_command_line "$(windows_path "$(older setup.exe)") /S \"/ZAHLENFELD=nie\" /D=$CHOSEN_FOLDER" ||
        fail "the older setup.exe fails"
    [ -f "$folder/nur-alt.txt" ] || fail "the older setup.exe did not install into $CHOSEN_FOLDER"
    expect_value "$CHOICES" Zahlenfeld nie "after /ZAHLENFELD=nie"
    # This version over it, told nothing, as a software distribution
    # updates every PC.
    run_command_line "$(windows_path "$setup") /S" || fail "setup.exe over the older version fails"
    installed_in "$CHOSEN_FOLDER" || fail "the upgrade did not put everything into $CHOSEN_FOLDER"
    [ ! -e "$folder/nur-alt.txt" ] || fail "the upgrade leaves the older version's files"
    [ ! -e "$(unix_path "$DEFAULT_FOLDER")" ] || fail "the upgrade installs into $DEFAULT_FOLDER too"
    expect_value "$CHOICES" Zahlenfeld nie "after the upgrade"
    expect_value "$KEY" DisplayVersion "$VERSION" "after the upgrade"
    expect_value "$KEY" InstallLocation "$CHOSEN_FOLDER" "after the upgrade"
    local size
    size=$(reg_value "$KEY" EstimatedSize)
    size=$((size))
    local files
    files=$(du -sk "$folder" | cut -f1)
    ((size > files * 9 / 10 && size < files * 11 / 10)) ||
        fail "the entry gives $size KiB, the folder holds $files KiB"
    [ "$(uninstall_entries | wc -l)" = 1 ] || fail "the uninstall entries are: $(uninstall_entries)"
    links_as_made "$CHOSEN_FOLDER" \
        "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$NAME.lnk" \
        "$WINEPREFIX/drive_c/users/Public/Desktop/$NAME.lnk"
    echo "setup.exe: \"/ZAHLENFELD=bunt\" refused; $OLDER_VERSION into $CHOSEN_FOLDER, then $VERSION over it:" \
        "the choice and the folder kept, one entry of $size KiB, links that pass nothing on"

    # Started from a console, the program answers there as on Linux.
    local program="$CHOSEN_FOLDER\\addition10.exe"
    status=0
    wine "$program" --help | grep -q '^Aufruf: addition10' || fail "--help says nothing"
    wine "$program" --bunt 2>"$out/refused.txt" || status=$?
    { ((status == 2)) && grep -q 'unbekannte Option „--bunt“' "$out/refused.txt"; } ||
        fail "an unknown option gives status $status: $(cat "$out/refused.txt")"

    local pass
    for pass in ohne-fenstermanager mit-openbox; do
        echo "== $pass"
        window_manager=
        if [ "$pass" = mit-openbox ]; then
            openbox >/work/openbox.log 2>&1 &
            window_manager=$!
        fi
        # From another folder, as the Start menu starts it.
        (cd / && exec wine start "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\$NAME.lnk")
        wait_window "$NAME"
        wait_until_painted
        import -window root "$out/$pass-start.png"
        import -window "$window" "$out/$pass-window.png"
        compare_with_linux "$out/$pass-window.png" "$pass"
        no_box || fail "a box at start: $(box_text)"
        play_series "$pass"
        wineserver -k || true
        wineserver -w
        if [ -n "$window_manager" ]; then
            kill "$window_manager"
            wait "$window_manager" || true
            window_manager=
        fi
    done

    echo "== the portable folder on drive E:, in a folder of umlauts and Cyrillic, without its start picture"
    # Letters outside any one ANSI code page: only Windows' wide names reach them.
    local stick='Übung Ёжик'
    rm -rf /work/stick
    mkdir -p "/work/stick/$stick"
    unzip -q "$zip" -d "/work/stick/$stick"
    rm "/work/stick/$stick/Addition10/bilder/bild_start.bmp"
    ln -sfn /work/stick "$WINEPREFIX/dosdevices/e:"
    # As a double-click in Explorer starts it: in its own folder.
    wine start /d "E:\\$stick\\Addition10" "E:\\$stick\\Addition10\\addition10.exe"
    until_holds 60 has_window '^Fehler$' || fail "no box for the missing start picture"
    import -window root "$out/portable-missing.png"
    local said
    said=$(box_text)
    echo "$said" | grep -qF "Datei E:\\$stick\\Addition10\\bilder\\bild_start.bmp kann nicht geöffnet werden." ||
        fail "the box says: $said"
    # Windows' own words ("Das System kann die angegebene Datei nicht
    # finden."), or Wine's ("Datei nicht gefunden.").
    echo "$said" | grep -qE 'Datei nicht (finden|gefunden)' ||
        fail "the box gives no German reason: $said"
    echo "portable: the box says: $(tr '\r\n' '  ' <<<"$said" | tr -s ' -')"
    close_box
    wait_window "$NAME"
    xdotool mousemove --window "$window" 100 100
    local before
    before=$(count_field)
    xdotool key Return 2>/dev/null
    until_holds 30 differs count_field "$before" || fail "play does not go on after the box"
    answer_task
    import -window root "$out/portable-playing.png"
    echo "portable: play goes on after the box"
    wineserver -k || true
    wineserver -w

    echo "== setup.exe beside the package, run again, a higher version, removed"
    local msi
    msi=$(built .msi)
    status=0
    wine msiexec /i "$msi" /qn || status=$?
    wineserver -w
    { ((status != 0)) && [ "$(uninstall_entries | wc -l)" = 1 ]; } ||
        fail "beside setup.exe, the package gives status $status; the entries are: $(uninstall_entries)"
    run_command_line "$(windows_path "$setup") /S" || fail "setup.exe run again fails"
    installed_in "$CHOSEN_FOLDER" || fail "setup.exe run again did not put everything in place"
    expect_value "$CHOICES" Zahlenfeld nie "setup.exe run again"
    make_packages "$HIGHER_VERSION"
    run_command_line "$(windows_path "$(higher setup.exe)") /S" || fail "the higher setup.exe fails"
    installed_in "$CHOSEN_FOLDER" || fail "the higher version is not in $CHOSEN_FOLDER"
    expect_value "$CHOICES" Zahlenfeld nie "after the upgrade to $HIGHER_VERSION"
    expect_value "$KEY" DisplayVersion "$HIGHER_VERSION" "after the upgrade to $HIGHER_VERSION"
    [ "$(uninstall_entries | wc -l)" = 1 ] || fail "the uninstall entries are: $(uninstall_entries)"
    echo "setup.exe: the package refused beside it; run again and upgraded to $HIGHER_VERSION," \
        "the choice and the folder kept"
    # As a software distribution removes it: by the entry's own command,
    # and looking right after.
    local removal
    removal=$(reg_value "$KEY" QuietUninstallString)
    run_command_line "$removal" || fail "$removal fails"
    local left
    left=$(cd "$folder" 2>/dev/null && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
    case $left in
    '') ;;
    './Deinstallieren.exe ')
        wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' \
            /v PendingFileRenameOperations 2>/dev/null | grep -aqF 'Klasse 1\Deinstallieren.exe' ||
            fail "the uninstaller is left, and not to be deleted at the next start"
        ;;
    *) fail "$removal has returned, and left: $left" ;;
    esac
    [ -z "$(find "$WINEPREFIX/drive_c" -name "$NAME.lnk")" ] || fail "a link is left"
    ! wine reg query "$KEY" >/dev/null 2>&1 || fail "the uninstall key is left"
    ! wine reg query "$CHOICES" >/dev/null 2>&1 || fail "the choices are left"
    echo "removal: $removal has returned with everything gone${left:+ but the running uninstaller, which the next start takes}"
    wineboot --restart
    wineserver -w
    nothing_left "the uninstall key"
    echo "removal: after the next start, no file, link or registry key of ours is left"
    test_msi
    test_code_page
    echo "windows test passed"
}

# nothing_left KEY-NAME: no file or link of ours in Wine's drive C:, and no
# registry entry (Wine's own bookkeeping of menus is switched off above:
# winemenubuilder).
nothing_left() {
    local folder
    for folder in "$DEFAULT_FOLDER" "$CHOSEN_FOLDER"; do
        folder=$(unix_path "$folder")
        [ ! -e "$folder" ] || fail "files are left: $(find "$folder" | head -n 5)"
    done
    [ -z "$(find "$WINEPREFIX/drive_c" -name "$NAME.lnk")" ] || fail "a link is left"
    ! wine reg query "$KEY" >/dev/null 2>&1 || fail "$1 is left"
    local left
    left=$(grep -ai 'de\.addition10\|Addition 10' "$WINEPREFIX"/*.reg | grep -vi muicache || true)
    [ -z "$left" ] || fail "registry entries are left: $(head -n 3 <<<"$left")"
}

# The uninstall entries of ours, one line each: its key and its version.
# They are known by their publisher: reg writes to a pipe in the console's
# code page, so the name's "Ü" would not match.
uninstall_entries() {
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        tr -d '\r' | awk '
            function entry() { if (publisher == "The Addition 10 authors") print key, version }
            /^HKEY/ { entry(); key = $0; publisher = ""; version = "" }
            $1 == "Publisher" { publisher = substr($0, index($0, "REG_SZ") + 6); sub(/^ +/, "", publisher) }
            $1 == "DisplayVersion" { version = $3 }
            END { entry() }'
}

# entry_code ENTRIES: the product code that names the first of these
# entries' keys.
entry_code() {
    local key=${1%% *}
    echo "${key##*\\}"
}

# The Windows Installer package, installed, repaired, upgraded and removed
# as group policy or Intune would: quietly, with msiexec.
test_msi() {
    echo "== the Windows Installer package"
    local msi status link entries
    msi=$(built .msi)
    [ -f "$msi" ] || fail "no Windows Installer package: run scripts/windows-build.sh"
    local default_folder chosen_folder
    default_folder=$(unix_path "$DEFAULT_FOLDER")
    chosen_folder=$(unix_path "$CHOSEN_FOLDER")
    local version
    version=$(msi_file_version "$msi" addition10.exe)
    [ "$version" = "$VERSION.0" ] || fail "the package gives addition10.exe the version \"$version\""
    status=0
    wine msiexec /i "$msi" /qn ZAHLENFELD=bunt || status=$?
    wineserver -w
    { ((status != 0)) && [ ! -e "$default_folder" ]; } ||
        fail "ZAHLENFELD=bunt gives status $status and installs $(find "$default_folder" 2>/dev/null | wc -l) files"
    wine msiexec /i "$(older .msi)" /qn || fail "the older package does not install"
    wineserver -w
    [ -f "$default_folder/nur-alt.txt" ] || fail "the older package did not install its files"
    run_command_line "msiexec /i $(windows_path "$msi") /qn ZAHLENFELD=immer INSTALLDIR=\"$CHOSEN_FOLDER\"" ||
        fail "the package does not install over the older one"
    entries=$(uninstall_entries)
    { [ "$(wc -l <<<"$entries")" = 1 ] && [ "${entries##* }" = "$VERSION" ]; } ||
        fail "after the upgrade, the uninstall entries are: $entries"
    [ ! -e "$default_folder" ] || fail "the upgrade leaves the older version's folder: $(find "$default_folder" | head -n 3)"
    cmp -s "$chosen_folder/addition10.exe" "$CROSS_BUILDS/windows/Addition10/addition10.exe" ||
        fail "the upgrade did not install the newer program into $CHOSEN_FOLDER"
    local code
    code=$(entry_code "$entries")
    local entry="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$code"
    expect_value "$entry" InstallLocation "$CHOSEN_FOLDER\\" "in the package's entry"
    expect_value "$CHOICES" Zahlenfeld immer "after ZAHLENFELD=immer"
    # "Apps & Features" shows the icon the installer registered for the product.
    { wine reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null |
        grep ProductIcon | grep -qF "\\Installer\\$code\\addition10.ico" &&
        [ -s "$WINEPREFIX/drive_c/windows/Installer/$code/addition10.ico" ]; } ||
        fail "no icon is registered for $code"
    echo "msi: upgraded from $OLDER_VERSION into $CHOSEN_FOLDER: one uninstall entry ($entries) with" \
        "that folder, no file of the older version; addition10.exe of version $version"
    status=0
    run_command_line "$(windows_path "$(built setup.exe)") /S" || status=$?
    { ((status == 2)) && ! wine reg query "$KEY" >/dev/null 2>&1; } ||
        fail "beside the package, setup.exe gives status $status"
    installed_as_msi "$msi" "beside setup.exe"
    play_from_menu msi
    wineserver -k || true
    wineserver -w
    # Apps & Features' "Reparieren" repairs from the cached package, named
    # by the product code; an admin's msiexec /fvomus names a fresh copy.
    # Wine's msiexec /f reaches neither (it hands the package's path to the
    # call that takes a product code), so both are asked for with the
    # properties /f sets.
    local repair
    for repair in "$code omus" "$msi vomus"; do
        # What a repair is for: a program file gone.
        rm "$chosen_folder/addition10.exe"
        wine msiexec /i "${repair% *}" REINSTALL=ALL "REINSTALLMODE=${repair##* }" /qn ||
            fail "the repair ${repair##* } fails"
        wineserver -w
        installed_as_msi "$msi" "after the repair ${repair##* }"
        expect_value "$CHOICES" Zahlenfeld immer "after the repair ${repair##* }"
    done
    make_packages "$HIGHER_VERSION"
    wine msiexec /i "$(higher .msi)" /qn || fail "the package of $HIGHER_VERSION does not install"
    wineserver -w
    entries=$(uninstall_entries)
    { [ "$(wc -l <<<"$entries")" = 1 ] && [ "${entries##* }" = "$HIGHER_VERSION" ]; } ||
        fail "after the upgrade to $HIGHER_VERSION, the uninstall entries are: $entries"
    installed_as_msi "$(higher .msi)" "after the upgrade to $HIGHER_VERSION"
    expect_value "$CHOICES" Zahlenfeld immer "after the upgrade to $HIGHER_VERSION"
    echo "msi: setup.exe refused beside it; repairs omus and vomus and an upgrade to $HIGHER_VERSION" \
        "keep ZAHLENFELD=immer and $CHOSEN_FOLDER"
    play_from_menu msi-higher
    wineserver -k || true
    wineserver -w
    code=$(entry_code "$entries")
    wine msiexec /x "$code" /qn || fail "msiexec /x fails"
    wineserver -w
    nothing_left "the uninstall entry"
    [ -z "$(uninstall_entries)" ] || fail "an uninstall entry is left: $(uninstall_entries)"
    echo "msi: msiexec /x leaves no file, link or registry value of ours"
}

# installed_as_msi PACKAGE WHEN: its program in the chosen folder, none in
# the installers' own, the Start-menu entry as made.
installed_as_msi() {
    [ -f "$(unix_path "$CHOSEN_FOLDER")/bilder/bild_start.bmp" ] ||
        fail "$2, the program is not in $CHOSEN_FOLDER"
    [ ! -e "$(unix_path "$DEFAULT_FOLDER")" ] || fail "$2, there is a folder $DEFAULT_FOLDER"
    expect_value "$CHOICES" Ordner "$CHOSEN_FOLDER\\" "$2"
    links_as_made "$CHOSEN_FOLDER" "$(msi_menu_entry)"
}

# Windows puts the entry of a package with ALLUSERS=1 into the Start menu
# of all users; Wine's msiexec into the installing user's.
msi_menu_entry() {
    local menu link
    for menu in 'ProgramData\Microsoft\Windows\Start Menu\Programs' \
        'users\root\AppData\Roaming\Microsoft\Windows\Start Menu\Programs'; do
        link=$(unix_path "C:\\$menu\\$NAME.lnk")
        if [ -f "$link" ]; then
            echo "$link"
            return
        fi
    done
    echo "(no Start-menu entry)"
}

# play_from_menu PASS: started from the Start-menu entry, which passes no
# option on, the window has its pad (ZAHLENFELD=immer reached the program
# through the machine's choice), and a right answer counts.
play_from_menu() {
    local link
    link=$(realpath --relative-to="$WINEPREFIX/drive_c" "$(msi_menu_entry)")
    (cd / && exec wine start "C:\\${link//\//\\}")
    wait_window "$NAME"
    wait_until_painted
    import -window root "$out/$1-start.png"
    local width linux_width
    width=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, size, "x"); print size[1] }')
    linux_width=$(identify -format '%w' "$out/linux-start.png")
    ((width > linux_width)) || fail "$1: started from the Start menu, the window has no pad ($width px wide)"
    xdotool mousemove --window "$window" 100 100
    local before
    before=$(count_field)
    xdotool key Return 2>/dev/null
    until_holds 30 differs count_field "$before" || fail "Enter does not start a series"
    wrong=0
    answer_task
    import -window root "$out/$1-playing.png"
    echo "$1: started from the Start menu with the pad ($width px wide), a right answer counts"
}

# The package's names in a Windows whose code page for non-Unicode
# programs is 1251: the string pool and the summary must hold what the
# code page they declare reads as the name.
test_code_page() {
    echo "== the package's names in a Russian Windows"
    local msi
    msi=$(built .msi)
    (
        export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
        wineserver -k 2>/dev/null || true
        wineserver -w
        [ "$(reg_value 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' ACP)" = 1251 ] ||
            fail "Wine does not take the Russian code page"
        wine msiexec /i "$msi" /qn || fail "the package does not install in a Russian Windows"
        wineserver -w
        local entries code
        entries=$(uninstall_entries)
        code=$(entry_code "$entries")
        expect_value "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$code" \
            DisplayName "$NAME" "in a Russian Windows"
        [ -f "$(msi_menu_entry)" ] || fail "in a Russian Windows, the Start-menu entry is: $(
            find "$WINEPREFIX/drive_c" -name 'Addition*.lnk')"
        wine msiexec /x "$code" /qn || fail "msiexec /x fails in a Russian Windows"
        wineserver -k 2>/dev/null || true
        wineserver -w
    )
    local summary
    summary=$(python3 -c '
import sys, olefile
summary = olefile.OleFileIO(sys.argv[1]).get_metadata()
print(summary.subject.decode(f"cp{summary.codepage}"))' "$msi") ||
        fail "the package's summary cannot be read"
    [ "$summary" = "$NAME" ] || fail "the package's summary, read in its code page, says: $summary"
    echo "code page 1251: \"$NAME\" in Apps & Features, the Start menu and the package's summary"
}

# msi_file_version PACKAGE NAME: the version the package's file table gives
# the file of that name.
msi_file_version() {
    # shellcheck disable=SC2016 # the query's names are quoted as SQL quotes them
    python3 -c '
import sys, gi
gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi
query = Libmsi.Query.new(Libmsi.Database.new(sys.argv[1], Libmsi.DbFlags.READONLY, None),
                         "SELECT `FileName`, `Version` FROM `File`")
query.execute(None)
while (record := query.fetch()) is not None:
    if record.get_string(1).split("|")[-1] == sys.argv[2]:
        print(record.get_string(2))' "$1" "$2"
}

# windows_path PATH: a path of the root as Wine names it, on drive Z:.
windows_path() {
    local path=$1
    echo "Z:${path//\//\\}"
}

# older KIND, higher KIND: the package of that kind (setup.exe, .msi) of
# those versions, as make_packages made it.
older() { package_of "$OLDER_VERSION" "$1"; }
higher() { package_of "$HIGHER_VERSION" "$1"; }
package_of() {
    case $2 in
    .msi) echo "/work/packages/$1/addition10-$1.msi" ;;
    *) echo "/work/packages/$1/addition10-$1-$2" ;;
    esac
}

# make_packages VERSION [FILE]: setup.exe and the package of that version,
# made as the build makes its own, from the same folder (with FILE in it
# too, which an upgrade must take away).
make_packages() {
    local version=$1 work=/work/packages/$1
    rm -rf "$work"
    mkdir -p "$work"
    cp -a "$CROSS_BUILDS/windows/Addition10" "$work/Addition10"
    [ -z "${2:-}" ] || echo "nur in $version" >"$work/Addition10/$2"
    local lists=$SRC/dist/windows icon=$CROSS_BUILDS/windows/dist/windows/addition10.ico
    if ! {
        cmake -DFOLDER="$work/Addition10" -DINSTALL_LIST="$work/install.nsh" \
            -DUNINSTALL_LIST="$work/uninstall.nsh" -DMSI_LIST="$work/files.wxs" \
            -P "$lists/install-lists.cmake" &&
            cmake -DMAKENSIS="$(command -v makensis)" -DVERSION="$version" \
                -DFOLDER="$work/Addition10" -DINSTALL_LIST="$work/install.nsh" \
                -DUNINSTALL_LIST="$work/uninstall.nsh" -DICON="$icon" \
                -DOUTPUT="$work/addition10-$version-setup.exe" -P "$lists/make-setup.cmake" &&
            cmake -DWIXL="$(command -v wixl)" -DPYTHON="$(command -v python3)" \
                -DWXS="$lists/installer.wxs" -DMSI_LIST="$work/files.wxs" -DICON="$icon" \
                -DVERSION="$version" -DSOURCE_DATE=0 -DOUTPUT="$work/addition10-$version.msi" \
                -P "$lists/make-msi.cmake"
    } >"$work/make.log" 2>&1; then
        cat "$work/make.log"
        fail "the packages of $version cannot be made"
    fi
}

# What the test started, each by what it is: Wine's server of this
# WINEPREFIX, and the window manager and the X server by their ids.
end_all() {
    wineserver -k 2>/dev/null || true
    local started
    for started in "${window_manager:-}" "${x_server:-}"; do
        if [ -n "$started" ]; then
            kill "$started" 2>/dev/null || true
            wait "$started" 2>/dev/null || true
        fi
    done
}

# The first frame is painted once the start picture is in the window.
wait_until_painted() {
    until_holds 30 differs_from_blank || fail "the window stays blank"
}
differs_from_blank() {
    local colours
    colours=$(crop 16 48 200 200 -format '%k' info:)
    ((colours > 2))
}

# The window under Wine beside the Linux window of the same build: the same
# size, and all but a small share of the pixels alike (text is smoothed by
# another rasteriser).
compare_with_linux() {
    local shot=$1 pass=$2 size linux_size differing
    size=$(identify -format '%wx%h' "$shot")
    linux_size=$(identify -format '%wx%h' "$out/linux-start.png")
    [ "$size" = "$linux_size" ] || fail "$pass: the window is $size, on Linux $linux_size"
    differing=$(compare -metric AE -fuzz 15% "$out/linux-start.png" "$shot" \
        "$out/$pass-difference.png" 2>&1 >/dev/null || true)
    differing=${differing%% *}
    local total=$((${size%x*} * ${size#*x}))
    echo "$pass: window $size as on Linux; $differing of $total pixels differ"
    ((${differing%.*} * 100 <= total * 3)) || fail "$pass: more than 3 % of the window differs"
}

if [ "${1:-}" = --in-root ]; then
    in_root
    exit
fi

enter_root
in_chroot bash /src/addition10/scripts/windows-test.sh --in-root
rm -rf "$base/test"
cp -r "$root/out/test" "$base/test"
