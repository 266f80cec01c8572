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
#   line of its own, each switch in quotes: a wrong /ZAHLENFELD,
#   /ZERLEGEN or /VORLESEN installs nothing; an older version (made here)
#   with /ZAHLENFELD=nie, /ZERLEGEN=1 and /VORLESEN=1 into a folder of
#   blanks and umlauts, then this one over it with no switch:
#   one entry, the choices, the folder, no file of the older version; the
#   Start-menu entry and the desktop shortcut start the program in its
#   folder and pass nothing on; the entry's size;
# - started from the Start-menu entry (from another folder): the window
#   with its start picture, compared with the Linux window;
# - a whole series typed with xdotool: wrong answers, the count, a reward
#   each fifth answer, the end; Enter on "?" gives the rule's box;
# - the portable folder on another drive letter, started there; without
#   its start picture and with --vorlesen: the box names the path as
#   Windows writes it and Windows' reason, the start screen says that no
#   German voice speaks (Wine has none), and play goes on;
# - the Windows Installer package refused beside setup.exe; setup.exe run
#   again, then a higher version (made here): the choices and the folder
#   kept; the entry's removal command, returned, has removed everything
#   but the running uninstaller, which the next start of Windows takes;
#   then no file, link or registry key of ours is left;
# - the Windows Installer package: a wrong ZAHLENFELD, ZERLEGEN or VORLESEN
#   installs nothing; an older version, then this one over it with
#   ZAHLENFELD=immer, ZERLEGEN=1, VORLESEN=1 and a folder of blanks and umlauts: one entry in "Apps &
#   Features" with that folder, only the newer files; setup.exe refused
#   beside it; started from its Start-menu entry, the window has its pad,
#   the start screen says no German voice speaks, a wrong answer shows the split over ten and the right one counts and
#   brings the task's picture back; two kinds of repair and an upgrade to a
#   higher version keep the choices and the folder; msiexec /x leaves no
#   file, link or registry value of ours;
# - the package's names under a Russian Windows (code page 1251): in "Apps
#   & Features", the Start menu and the package's summary.
# Screenshots go to build-windows/test/. Run as root, after windows-build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-root.sh
# Wine and the program's windows; its window played; what the installers
# leave; the Windows Installer package.
source scripts/windows/wine.sh
source scripts/windows/play.sh
source scripts/windows/installed.sh
source scripts/windows/msi.sh
export TEST_NAME="windows test"

KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\de.addition10.addition10'
CHOICES='HKLM\Software\Addition 10'
# The folder the installers choose, and one an admin chose instead.
DEFAULT_FOLDER='C:\Program Files\Addition 10'
CHOSEN_FOLDER='C:\Program Files\Übungen der Klasse 1'
# The version of the packages this test makes to upgrade from; the one it
# upgrades to is this build's, its last number one higher.
OLDER_VERSION=0.9.0

in_root() {
    out=/out/test
    rm -rf "$out"
    mkdir -p "$out"
    use_wine /work/wine-test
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

    test_setup_exe
    test_play_from_menu
    test_portable
    test_setup_exe_beside_and_removed
    test_msi
    test_code_page
    echo "windows test passed"
}

# setup.exe, as a software distribution runs it.
test_setup_exe() {
    echo "== setup.exe, quietly, each switch in quotes"
    make_packages "$OLDER_VERSION" nur-alt.txt
    local status=0 folder
    folder=$(unix_path "$CHOSEN_FOLDER")
    local wrong_switch
    for wrong_switch in /ZAHLENFELD=bunt /ZERLEGEN=ja /VORLESEN=ja; do
        status=0
        run_command_line "$(windows_path "$setup") /S \"$wrong_switch\" /D=$CHOSEN_FOLDER" || status=$?
        wineserver -w
        { ((status == 2)) && [ ! -e "$folder" ]; } ||
            fail "$wrong_switch gives status $status and installs $(find "$folder" 2>/dev/null | wc -l) files"
    done
    # "nie" keeps the window as it is without a touch screen.
    run_command_line "$(windows_path "$(older setup.exe)") /S \"/ZAHLENFELD=nie\" /ZERLEGEN=1 /VORLESEN=1 /D=$CHOSEN_FOLDER" ||
        fail "the older setup.exe fails"
    [ -f "$folder/nur-alt.txt" ] || fail "the older setup.exe did not install into $CHOSEN_FOLDER"
    expect_value "$CHOICES" Zahlenfeld nie "after /ZAHLENFELD=nie"
    expect_value "$CHOICES" Zerlegen 1 "after /ZERLEGEN=1"
    expect_value "$CHOICES" Vorlesen 1 "after /VORLESEN=1"
    # This version over it, told nothing, as a software distribution
    # updates every PC.
    run_command_line "$(windows_path "$setup") /S" || fail "setup.exe over the older version fails"
    installed_in "$CHOSEN_FOLDER" || fail "the upgrade did not put everything into $CHOSEN_FOLDER"
    [ ! -e "$folder/nur-alt.txt" ] || fail "the upgrade leaves the older version's files"
    [ ! -e "$(unix_path "$DEFAULT_FOLDER")" ] || fail "the upgrade installs into $DEFAULT_FOLDER too"
    expect_value "$CHOICES" Zahlenfeld nie "after the upgrade"
    expect_value "$CHOICES" Zerlegen 1 "after the upgrade"
    expect_value "$CHOICES" Vorlesen 1 "after the upgrade"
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
    echo "setup.exe: \"/ZAHLENFELD=bunt\", \"/ZERLEGEN=ja\" and \"/VORLESEN=ja\" refused; $OLDER_VERSION into" \
        "$CHOSEN_FOLDER, then $VERSION over it: the choices and the folder kept, one entry of" \
        "$size KiB, links that pass nothing on"

    # Started from a console, the program answers there as on Linux.
    local program="$CHOSEN_FOLDER\\addition10.exe"
    status=0
    wine "$program" --help | grep -q '^Aufruf: addition10' || fail "--help says nothing"
    wine "$program" --bunt 2>"$out/refused.txt" || status=$?
    { ((status == 2)) && grep -q 'unbekannte Option „--bunt“' "$out/refused.txt"; } ||
        fail "an unknown option gives status $status: $(cat "$out/refused.txt")"

}

# Started from the Start menu, without a window manager and with one: the
# window as on Linux, and a whole series.
test_play_from_menu() {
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

}

# The portable folder, without its start picture.
test_portable() {
    echo "== the portable folder on drive E:, in a folder of umlauts and Cyrillic, without its start picture"
    # Letters outside any one ANSI code page: only Windows' wide names reach them.
    local stick='Übung Ёжик'
    rm -rf /work/stick
    mkdir -p "/work/stick/$stick"
    unzip -q "$zip" -d "/work/stick/$stick"
    rm "/work/stick/$stick/Addition10/bilder/bild_start.bmp"
    ln -sfn /work/stick "$WINEPREFIX/dosdevices/e:"
    # As a double-click in Explorer starts it: in its own folder.
    # With speech on: Wine has no German voice.
    wine start /d "E:\\$stick\\Addition10" "E:\\$stick\\Addition10\\addition10.exe" --vorlesen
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
    until_holds 30 voice_notice_shown || fail "--vorlesen without a German voice: no notice"
    import -window root "$out/portable-no-voice.png"
    echo "portable: --vorlesen without a German voice: the start screen says so"
    xdotool mousemove --window "$window" 100 100
    local before
    before=$(count_field)
    xdotool key Return 2>/dev/null
    until_holds 30 differs count_field "$before" || fail "play does not go on after the box"
    answer_task
    import -window root "$out/portable-playing.png"
    echo "portable: play goes on after the box, silently"
    wineserver -k || true
    wineserver -w
}

# setup.exe beside the package, run again, upgraded and removed.
test_setup_exe_beside_and_removed() {
    echo "== setup.exe beside the package, run again, a higher version, removed"
    local msi folder
    msi=$(built .msi)
    folder=$(unix_path "$CHOSEN_FOLDER")
    status=0
    wine msiexec /i "$msi" /qn || status=$?
    wineserver -w
    { ((status != 0)) && [ "$(uninstall_entries | wc -l)" = 1 ]; } ||
        fail "beside setup.exe, the package gives status $status; the entries are: $(uninstall_entries)"
    run_command_line "$(windows_path "$setup") /S" || fail "setup.exe run again fails"
    installed_in "$CHOSEN_FOLDER" || fail "setup.exe run again did not put everything in place"
    expect_value "$CHOICES" Zahlenfeld nie "setup.exe run again"
    expect_value "$CHOICES" Zerlegen 1 "setup.exe run again"
    expect_value "$CHOICES" Vorlesen 1 "setup.exe run again"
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
}

if [ "${1:-}" = --in-root ]; then
    in_root
    exit
fi

enter_root
in_chroot bash /src/addition10/scripts/windows-test.sh --in-root
rm -rf "$base/test"
cp -r "$root/out/test" "$base/test"
