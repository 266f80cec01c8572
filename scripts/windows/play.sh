# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034,SC2153,SC2154
# (Its variables are shared with the script that sources it.)
# Sourced by windows-test.sh in the Windows root: the program's window as a
# child sees it, its parts by the layout the program is built from
# (window/layout.txt), and playing it with keys from the X server.

# box NAME: the left, top, width and height of that box of the layout.
box() {
    local found
    found=$(awk -v name="$1" '{ sub(/#.*/, "") } $1 == name { print $2, $3, $4, $5 }' \
        "$SRC/window/layout.txt")
    [ -n "$found" ] || fail "no box $1 in window/layout.txt"
    echo "$found"
}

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
    local colours x y w h
    read -r x y w h <<<"$(box Edit1)"
    colours=$(crop $((x + 4)) $((y + 4)) $((w - 8)) $((h - 8)) -format '%k' info:)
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

# split_shown: the picture box shows the split over ten: the last place of
# its first ten-frame (cells of 27 from 8, 30 in the picture) holds the
# second addend's orange, where a task's own picture has an empty ring.
split_shown() {
    local x y w h colour
    read -r x y w h <<<"$(box Image1.task)"
    colour=$(crop $((x + 8 + 121)) $((y + 30 + 40)) 1 1 \
        -format '%[fx:int(255*r)] %[fx:int(255*b)]' info:)
    ((${colour% *} > ${colour#* } + 60))
}
no_split() { ! split_shown; }

# holds_more_than_two_colours NAME: that box of the layout shows more than
# its background and an edge: a picture, or text.
holds_more_than_two_colours() {
    local x y w h
    read -r x y w h <<<"$(box "$1")"
    (($(crop "$x" "$y" "$w" "$h" -format '%k' info:) > 2))
}

# voice_notice_shown: the start screen's note that no German voice speaks,
# with speech on: text where the window is otherwise bare.
voice_notice_shown() { holds_more_than_two_colours VoiceNotice; }

# The first frame is painted once the start picture is in the window.
wait_until_painted() {
    until_holds 30 differs_from_blank || fail "the window stays blank"
}

differs_from_blank() { holds_more_than_two_colours Image1; }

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
