#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The command and the menu entry as installed under a prefix given only at
# install time, with each character a menu entry reserves, and under a
# staging DESTDIR: each must start the program installed there (shown by its
# --version) and pass on its arguments, and the entry must be valid. A
# prefix that no menu entry can carry is refused before anything is
# installed.
# Usage: install-test.sh CMAKE BUILD-DIR VERSION
set -u
cmake=$1
build=$2
version=$3
failed=0
work=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$work" "$log"' EXIT

fail() { echo "FAIL $*"; failed=1; }

# exec_of ENTRY [OPTION]: the Exec value of a menu entry, or of its action
# that adds OPTION, as a launcher runs it: string escapes first, then the
# quotes of the freedesktop.org desktop entry format.
exec_of() {
    if [ $# -eq 1 ]; then
        sed -n 's/^Exec=//p' "$1" | head -n 1
    else
        sed -n "s/^Exec=\(.*\) $2\$/\1/p" "$1"
    fi | sed -e 's/\\\\/\\/g' -e 's/%%/%/g' -e 's/^"\(.*\)"$/\1/' -e 's/\\\(.\)/\1/g'
}

# check PREFIX ROOT: what is installed under ROOT names PREFIX.
check() {
    prefix=$1
    root=$2
    command=$root$prefix/bin/addition10
    entry=$root$prefix/share/applications/de.addition10.addition10.desktop
    said=$(cd "$work" && "$command" --version 2>&1 | head -n 1)
    [ "$said" = "addition10 (Addition 10-er Übergang) $version" ] ||
        fail "$prefix: the command said: $said"
    # An argument it passes on reaches the program, which refuses this one.
    said=$(cd "$work" && "$command" --kein-argument 2>&1)
    case $said in
    *"unbekannte Option „--kein-argument“"*) ;;
    *) fail "$prefix: the command did not pass on its argument: $said" ;;
    esac
    grep -qxF "Path=$prefix/share/addition10" "$entry" || fail "$prefix: $(grep '^Path=' "$entry")"
    exec=$(exec_of "$entry")
    [ "$exec" = "$prefix/bin/addition10" ] || fail "$prefix: the entry runs $exec"
    # A reserved character of the desktop entry format (a blank, a quote,
    # …) is allowed only inside its double quotes.
    case $prefix in
    *[[:space:]\"\'\\\>\<~\|\&\;\$\*\?\#\(\)\`]*)
        grep -q '^Exec="' "$entry" || fail "$prefix: the entry's Exec is not quoted"
        ;;
    esac
    for option in --zahlenfeld=immer --zahlenfeld=nie --zerlegen --vorlesen; do
        exec=$(exec_of "$entry" "$option")
        [ "$exec" = "$prefix/bin/addition10" ] || fail "$prefix: the action $option runs '$exec'"
    done
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$entry" || fail "$prefix: the entry is not valid"
    fi
    # Where software centres read it; share/appdata is the old place.
    [ -f "$root$prefix/share/metainfo/de.addition10.addition10.metainfo.xml" ] ||
        fail "$prefix: no AppStream file in share/metainfo"
    [ ! -e "$root$prefix/share/appdata" ] || fail "$prefix: something in the old share/appdata"
    [ -f "$root$prefix/share/addition10/bilder/bild_start.bmp" ] || fail "$prefix: no pictures"
    for scale in 2 3; do
        [ -f "$root$prefix/share/addition10/bilder/bild_start@${scale}x.png" ] ||
            fail "$prefix: no source for ratio $scale"
    done
    [ "$failed" -eq 0 ] && echo "PASS installed for $prefix${root:+ under $root}"
}

for prefix in "$work/Mein Ordner/Lehrer's Programme" "$work/O'Brien"; do
    "$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "install to $prefix"
    check "$prefix" ""
done

# Each character the freedesktop.org desktop entry format reserves in an
# Exec value, a field code's %, a key's = and a letter beyond ASCII: each is
# quoted or escaped where the command and the entry name the folder.
for c in ' ' '"' "'" '>' '<' '~' '|' '&' '$' '*' '?' '#' '(' ')' '`' '%' '=' 'Ü'; do
    prefix="$work/Klasse${c}2"
    if "$cmake" --install "$build" --prefix "$prefix" >"$log" 2>&1; then
        check "$prefix" ""
    else
        fail "install to $prefix: $(cat "$log")"
    fi
    rm -rf "$prefix"
done

# Folders no menu entry or command can carry whole are refused before
# anything is installed, never turned into one that starts a cut path or
# into a tree at another folder: a control character (a tab, a line break,
# a carriage return, an escape, a delete), a ';' (a list to CMake) and a
# backslash (a folder separator to CMake).
# What the folder holds, to see that a refused install adds nothing.
holds() { find "$work" -mindepth 1 -maxdepth 1 | sort; }
before=$(holds)
for refused in '073 a semicolon' '012 a line break' '011 a tab' '015 a carriage return' \
    '033 an escape' '177 a delete' '134 a backslash'; do
    code=${refused%% *}
    shown=" a folder with ${refused#* }"
    prefix=$(printf "%s/Schule\\${code}Klasse 2" "$work")
    if "$cmake" --install "$build" --prefix "$prefix" >"$log" 2>&1; then
        fail "installed to$shown"
    elif ! grep -q "Cannot install to" "$log"; then
        fail "refused$shown without saying why: $(cat "$log")"
    elif [ "$(holds)" != "$before" ]; then
        fail "refused$shown, but installed: $(holds)"
    else
        echo "PASS refused, nothing installed:$shown"
    fi
done

stage=$work/stage
DESTDIR=$stage "$cmake" --install "$build" --prefix /opt/addition10 >/dev/null ||
    fail "install to $stage"
# Run from the staging folder, the command names the final place: there it
# finds nothing yet, so only what it names is checked.
grep -qF "exec '/opt/addition10/libexec/addition10/addition10'" "$stage/opt/addition10/bin/addition10" ||
    fail "staged: $(tail -n 1 "$stage/opt/addition10/bin/addition10")"
grep -qx "Exec=/opt/addition10/bin/addition10" \
    "$stage/opt/addition10/share/applications/de.addition10.addition10.desktop" ||
    fail "staged: the entry does not name /opt/addition10"
[ "$failed" -eq 0 ] && echo "PASS staged under DESTDIR for /opt/addition10"
exit $failed
