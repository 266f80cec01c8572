#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows results of windows-build.sh, tried under Wine in the same
# trixie root, on an X server (Xvfb) without a window manager and again with
# openbox, in a German Windows (de_DE.UTF-8):
# - the system seam's own check (devices, folders, umlauts, Cyrillic);
# - silent install: files, Start-menu entry and desktop shortcut with the
#   program's folder as their working folder, the uninstall key;
# - started from the Start-menu entry (from another folder): the window
#   with its start picture, compared with the Linux window;
# - a whole series typed with xdotool: wrong answers, the count, a reward
#   each fifth answer, the end; Enter on "?" gives the rule's box;
# - the portable folder on another drive letter, started there; without
#   its start picture: the box names the path as Windows writes it and
#   Windows' reason, and play goes on;
# - silent uninstall leaves no file, link or registry key of ours;
# - the Windows Installer package: a wrong ZAHLENFELD installs nothing; an
#   older version, then this one over it with ZAHLENFELD=immer: one entry
#   in "Apps & Features", only the newer files; started from its Start-menu
#   entry, the window has its pad and a right answer counts; msiexec /x
#   leaves no file, link or registry value of ours.
# Screenshots go to build-windows/test/. Run as root, after windows-build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-root.sh

NAME="Addition 10-er Übergang"
KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\de.addition10.addition10'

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

installed() {
    local drive=$WINEPREFIX/drive_c
    [ -f "$drive/Program Files/Addition 10/addition10.exe" ] &&
        [ -f "$drive/Program Files/Addition 10/bilder/bild_start.bmp" ] &&
        [ -f "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/$NAME.lnk" ] &&
        [ -f "$drive/users/Public/Desktop/$NAME.lnk" ]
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

    echo "== silent install"
    local status=0
    wine "$setup" /S /ZAHLENFELD=bunt || status=$?
    wineserver -w
    { ((status == 2)) && [ ! -e "$WINEPREFIX/drive_c/Program Files/Addition 10" ]; } ||
        fail "/ZAHLENFELD=bunt gives status $status and installs $(
            find "$WINEPREFIX/drive_c/Program Files/Addition 10" 2>/dev/null | wc -l) files"
    # "nie" keeps the window as it is without a touch screen.
    wine "$setup" /S /ZAHLENFELD=nie
    wineserver -w
    installed || fail "the installer did not put everything in place"
    wine reg query "$KEY" /v UninstallString >/dev/null 2>&1 || fail "no uninstall key"
    local link
    for link in "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$NAME.lnk" \
        "$WINEPREFIX/drive_c/users/Public/Desktop/$NAME.lnk"; do
        strings -e l "$link" | grep -qxF 'C:\Program Files\Addition 10' ||
            fail "$(basename "$link") has not the program's folder as its working folder"
        strings -e l "$link" | grep -qxF -- '--zahlenfeld=nie' ||
            fail "$(basename "$link") does not pass /ZAHLENFELD=nie on"
    done

    # Started from a console, the program answers there as on Linux.
    local program='C:\Program Files\Addition 10\addition10.exe'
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

    echo "== silent uninstall"
    wine 'C:\Program Files\Addition 10\Deinstallieren.exe' /S
    wineserver -w
    nothing_left "the uninstall key"
    echo "uninstall: no file, link or registry key of ours is left"
    test_msi
    echo "windows test passed"
}

# nothing_left KEY-NAME: no file or link of ours in Wine's drive C:, and no
# registry entry (Wine's own bookkeeping of menus is switched off above:
# winemenubuilder).
nothing_left() {
    [ ! -e "$WINEPREFIX/drive_c/Program Files/Addition 10" ] || fail "files are left: $(
        find "$WINEPREFIX/drive_c/Program Files/Addition 10" | head -n 5)"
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

# The Windows Installer package, installed, upgraded and removed as group
# policy or Intune would: quietly, with msiexec.
test_msi() {
    echo "== the Windows Installer package"
    local msi older status link entries
    msi=$(built .msi)
    [ -f "$msi" ] || fail "no Windows Installer package: run scripts/windows-build.sh"
    older=$(make_older_msi 0.9.0)
    local program_folder="$WINEPREFIX/drive_c/Program Files/Addition 10"
    status=0
    wine msiexec /i "$msi" /qn ZAHLENFELD=bunt || status=$?
    wineserver -w
    { ((status != 0)) && [ ! -e "$program_folder" ]; } ||
        fail "ZAHLENFELD=bunt gives status $status and installs $(find "$program_folder" 2>/dev/null | wc -l) files"
    wine msiexec /i "$older" /qn || fail "the older package does not install"
    wineserver -w
    [ -f "$program_folder/nur-alt.txt" ] || fail "the older package did not install its files"
    wine msiexec /i "$msi" /qn ZAHLENFELD=immer || fail "the package does not install over the older one"
    wineserver -w
    entries=$(uninstall_entries)
    local version=${msi##*/addition10-}
    version=${version%.msi}
    { [ "$(wc -l <<<"$entries")" = 1 ] && [ "${entries##* }" = "$version" ]; } ||
        fail "after the upgrade, the uninstall entries are: $entries"
    [ ! -e "$program_folder/nur-alt.txt" ] || fail "the upgrade leaves the older version's files"
    cmp -s "$program_folder/addition10.exe" "$CROSS_BUILDS/windows/Addition10/addition10.exe" ||
        fail "the upgrade did not install the newer program"
    # "Apps & Features" shows the icon the installer registered for the product.
    local code=${entries%% *}
    code=${code##*\\}
    { wine reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null |
        grep ProductIcon | grep -qF "\\Installer\\$code\\addition10.ico" &&
        [ -s "$WINEPREFIX/drive_c/windows/Installer/$code/addition10.ico" ]; } ||
        fail "no icon is registered for $code"
    echo "msi: upgraded from 0.9.0: one uninstall entry ($entries), no file of the older version"
    # Windows puts the entry of a package with ALLUSERS=1 into the Start menu
    # of all users; Wine's msiexec into the installing user's.
    local menu
    for menu in 'ProgramData\Microsoft\Windows\Start Menu\Programs' \
        'users\root\AppData\Roaming\Microsoft\Windows\Start Menu\Programs'; do
        link="$WINEPREFIX/drive_c/${menu//\\//}/$NAME.lnk"
        [ -f "$link" ] && break
    done
    [ -f "$link" ] || fail "no Start-menu entry"
    # (Written by the Windows Installer, the folder ends in a backslash.)
    strings -e l "$link" | sed 's/\\$//' | grep -qxF 'C:\Program Files\Addition 10' ||
        fail "the Start-menu entry has not the program's folder as its working folder"
    strings -e l "$link" | grep -qxF -- '--zahlenfeld=immer' ||
        fail "the Start-menu entry does not pass ZAHLENFELD=immer on"
    (cd / && exec wine start "C:\\$menu\\$NAME.lnk")
    wait_window "$NAME"
    wait_until_painted
    import -window root "$out/msi-start.png"
    # ZAHLENFELD=immer reached the program: its window is widened by the pad.
    local width linux_width
    width=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, size, "x"); print size[1] }')
    linux_width=$(identify -format '%w' "$out/linux-start.png")
    ((width > linux_width)) || fail "started from the Start menu, the window has no pad ($width px wide)"
    xdotool mousemove --window "$window" 100 100
    local before
    before=$(count_field)
    xdotool key Return 2>/dev/null
    until_holds 30 differs count_field "$before" || fail "Enter does not start a series"
    wrong=0
    answer_task
    import -window root "$out/msi-playing.png"
    echo "msi: started from the Start menu with the pad ($width px wide), a right answer counts"
    wineserver -k || true
    wineserver -w
    wine msiexec /x "$code" /qn || fail "msiexec /x fails"
    wineserver -w
    nothing_left "the uninstall entry"
    [ -z "$(uninstall_entries)" ] || fail "an uninstall entry is left: $(uninstall_entries)"
    echo "msi: msiexec /x leaves no file, link or registry value of ours"
}

# make_older_msi VERSION: a package of that version made as the build makes
# its own, from the same folder with one file more, which an upgrade must
# take away; prints its path.
make_older_msi() {
    local version=$1 work=/work/older
    rm -rf "$work"
    mkdir -p "$work"
    cp -a "$CROSS_BUILDS/windows/Addition10" "$work/Addition10"
    echo "nur in $version" >"$work/Addition10/nur-alt.txt"
    local lists=$SRC/dist/windows
    cmake -DFOLDER="$work/Addition10" -DINSTALL_LIST="$work/install.nsh" \
        -DUNINSTALL_LIST="$work/uninstall.nsh" -DMSI_LIST="$work/files.wxs" \
        -P "$lists/install-lists.cmake" >&2
    cmake -DWIXL="$(command -v wixl)" -DPYTHON="$(command -v python3)" \
        -DWXS="$lists/installer.wxs" -DMSI_LIST="$work/files.wxs" \
        -DICON="$CROSS_BUILDS/windows/dist/windows/addition10.ico" -DVERSION="$version" \
        -DSOURCE_DATE=0 -DOUTPUT="$work/addition10-$version.msi" -P "$lists/make-msi.cmake" >&2 ||
        fail "the older package cannot be made"
    echo "$work/addition10-$version.msi"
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
