# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034,SC2153,SC2154
# (Its variables are shared with the script that sources it.)
# Sourced by windows-test.sh in the Windows root: what the installers leave
# in Wine's drive C: and registry, command lines as a software distribution
# runs them, and the packages of other versions that upgrades start from.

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
