# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034,SC2153,SC2154
# (Its variables are shared with the script that sources it.)
# Sourced by windows-test.sh in the Windows root: the Windows Installer
# package as group policy or Intune installs, repairs, upgrades and removes
# it, and its names in a Windows of another code page.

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
    local wrong_value
    for wrong_value in ZAHLENFELD=bunt ZERLEGEN=ja VORLESEN=ja; do
        status=0
        wine msiexec /i "$msi" /qn "$wrong_value" || status=$?
        wineserver -w
        { ((status != 0)) && [ ! -e "$default_folder" ]; } ||
            fail "$wrong_value gives status $status and installs $(find "$default_folder" 2>/dev/null | wc -l) files"
    done
    wine msiexec /i "$(older .msi)" /qn || fail "the older package does not install"
    wineserver -w
    [ -f "$default_folder/nur-alt.txt" ] || fail "the older package did not install its files"
    run_command_line "msiexec /i $(windows_path "$msi") /qn ZAHLENFELD=immer ZERLEGEN=1 VORLESEN=1 INSTALLDIR=\"$CHOSEN_FOLDER\"" ||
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
    expect_value "$CHOICES" Zerlegen 1 "after ZERLEGEN=1"
    expect_value "$CHOICES" Vorlesen 1 "after VORLESEN=1"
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
        expect_value "$CHOICES" Zerlegen 1 "after the repair ${repair##* }"
        expect_value "$CHOICES" Vorlesen 1 "after the repair ${repair##* }"
    done
    make_packages "$HIGHER_VERSION"
    wine msiexec /i "$(higher .msi)" /qn || fail "the package of $HIGHER_VERSION does not install"
    wineserver -w
    entries=$(uninstall_entries)
    { [ "$(wc -l <<<"$entries")" = 1 ] && [ "${entries##* }" = "$HIGHER_VERSION" ]; } ||
        fail "after the upgrade to $HIGHER_VERSION, the uninstall entries are: $entries"
    installed_as_msi "$(higher .msi)" "after the upgrade to $HIGHER_VERSION"
    expect_value "$CHOICES" Zahlenfeld immer "after the upgrade to $HIGHER_VERSION"
    expect_value "$CHOICES" Zerlegen 1 "after the upgrade to $HIGHER_VERSION"
    expect_value "$CHOICES" Vorlesen 1 "after the upgrade to $HIGHER_VERSION"
    echo "msi: setup.exe refused beside it; repairs omus and vomus and an upgrade to $HIGHER_VERSION" \
        "keep ZAHLENFELD=immer, ZERLEGEN=1, VORLESEN=1 and $CHOSEN_FOLDER"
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
# option on, the window has its pad and shows the split after a wrong
# answer (ZAHLENFELD=immer and ZERLEGEN=1 reached the program through the
# machine's choices), the start screen says that no German voice speaks
# (VORLESEN=1; Wine has none), and a right answer counts and brings the task's own
# picture back.
play_from_menu() {
    local link
    link=$(realpath --relative-to="$WINEPREFIX/drive_c" "$(msi_menu_entry)")
    (cd / && exec wine start "C:\\${link//\//\\}")
    wait_window "$NAME"
    wait_until_painted
    until_holds 30 voice_notice_shown || fail "$1: VORLESEN=1 without a German voice: no notice"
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
    no_split || fail "$1: the split shows before any answer"
    # No sum of a task over ten is 1.
    xdotool type 1 2>/dev/null
    xdotool key Return 2>/dev/null
    until_holds 30 split_shown || fail "$1: a wrong answer shows no split"
    import -window root "$out/$1-split.png"
    wrong=0
    answer_task
    until_holds 30 no_split || fail "$1: the right answer leaves the split"
    import -window root "$out/$1-playing.png"
    echo "$1: started from the Start menu with the pad ($width px wide), the split after a" \
        "wrong answer, a right answer counts and brings the task's picture back"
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
