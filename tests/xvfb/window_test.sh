#!/bin/bash
# Starts a private X server, runs the program in it and drives it with xdotool: a maze
# number typed into "Set Maze #", "Generate New Maze", "Show Letters", a drag,
# "Recenter", "Fit to Window", "Solve Maze" walked out with the arrow keys and, after Enter,
# once more, and the Help menu opened by its access key. Checks the caption after each step
# and compares screenshots of the client area with pelorin-cli's rendering of the same maze.
#   window_test.sh PELORIN PELORIN_CLI WINDOW_SHOT_COMPARE
set -u
PELORIN=$1 CLI=$2 COMPARE=$3
. "$(dirname "$0")/xvfb_common.sh"
start_test pelorin-xvfb

# On X, -geometry and -display are Qt's own options: the program reads only what Qt leaves.
version=$(QT_QPA_PLATFORM=xcb "$PELORIN" -geometry 640x480+0+0 -display "$DISPLAY" --version) ||
    fail "pelorin -geometry ... -display ... --version"
case "$version" in "Pelorin "*) ;; *) fail "--version printed '$version'" ;; esac

start_window

shoot_and_compare() {  # name, offset x, offset y, cli options...; the comparison's report in $WORK/name.txt
    local name=$1 ox=$2 oy=$3; shift 3
    sleep 0.5
    import -window "$WIN" "$WORK/$name-shot.png" || fail "no screenshot"
    "$CLI" render --offset-x 0 --offset-y 0 "$@" "$WORK/$name-picture.png" || fail "pelorin-cli render"
    "$COMPARE" "$WORK/$name-shot.png" "$WORK/$name-picture.png" "$ox" "$oy" >"$WORK/$name.txt"
    local status=$?
    cat "$WORK/$name.txt"
    [ "$status" = 0 ] || {
        mkdir -p "${TEST_ARTIFACTS:-$WORK}"; cp "$WORK/$name"-*.png "${TEST_ARTIFACTS:-$WORK}/" 2>/dev/null
        fail "$name: the window does not show the maze pelorin-cli draws"
    }
}

set_maze_number 123456789
wait_caption "$(cli_value caption --maze 123456789)"
shoot_and_compare typed 0 0 --maze 123456789

# Generate New Maze takes the successor that pelorin-cli reports.
NEXT=$(cli_value next_maze_number --maze 123456789)
key ctrl+n
wait_caption "$(cli_value caption --maze "$NEXT")"

# Show Letters: the caption stays, the picture gains the letter grid.
key ctrl+l
sleep 0.3
wait_caption "$(cli_value caption --maze "$NEXT" --letters)"
shoot_and_compare letters 0 0 --maze "$NEXT" --letters

# A drag in several steps moves the picture by the pointer's way, 37 right and 21 down.
xdotool mousemove --window "$WIN" 400 400 mousedown 1
for step in "410 405" "420 410" "430 415" "437 421"; do
    xdotool mousemove --window "$WIN" $step; sleep 0.05
done
xdotool mouseup 1
shoot_and_compare dragged 37 21 --maze "$NEXT" --letters

# Recenter puts it back.
key F5
shoot_and_compare recentered 0 0 --maze "$NEXT" --letters
wait_caption "$(cli_value caption --maze "$NEXT" --letters)"

# Fit to Window, zoomed in first: the caption tells the zoom it chose, the largest at which
# the picture fits the client area, and the picture stands centred in that area, which
# lies below the menu bar (its top as the last comparison found it, and as this one must
# find it too, so that the offset down is checked as strictly as the one across).
key ctrl+equal
key ctrl+equal
wait_caption "$(cli_value caption --maze "$NEXT" --letters --zoom 3)"
key ctrl+0
sleep 0.3
FIT_ZOOM=$(caption | sed -n 's/.*(Zoom: \([0-9]*\)x)$/\1/p')
FIT_ZOOM=${FIT_ZOOM:-1}
wait_caption "$(cli_value caption --maze "$NEXT" --letters --zoom "$FIT_ZOOM")"
"$CLI" render --maze "$NEXT" --letters --zoom "$FIT_ZOOM" "$WORK/fitted-size.png" || fail "pelorin-cli render"
read -r PIC_W PIC_H < <(identify -format '%w %h\n' "$WORK/fitted-size.png")
CLIENT_TOP=$(sed -n 's/^client top \([0-9]*\):.*/\1/p' "$WORK/recentered.txt")
eval "$(xdotool getwindowgeometry --shell "$WIN")"
CLIENT_W=$WIDTH CLIENT_H=$((HEIGHT - CLIENT_TOP))
[ -n "$CLIENT_TOP" ] && [ "$((PIC_W <= CLIENT_W && PIC_H <= CLIENT_H))" = 1 ] ||
    fail "at zoom $FIT_ZOOM the picture, ${PIC_W}x$PIC_H, does not fit ${CLIENT_W}x$CLIENT_H"
[ "$(((FIT_ZOOM + 1) * PIC_W > FIT_ZOOM * CLIENT_W || (FIT_ZOOM + 1) * PIC_H > FIT_ZOOM * CLIENT_H))" = 1 ] ||
    fail "zoom $FIT_ZOOM is not the largest that fits ${CLIENT_W}x$CLIENT_H"
shoot_and_compare fitted $(((CLIENT_W - PIC_W) / 2)) $(((CLIENT_H - PIC_H) / 2)) --maze "$NEXT" --letters \
    --zoom "$FIT_ZOOM"
grep -q "^client top $CLIENT_TOP:" "$WORK/fitted.txt" || fail "fitted: the picture is not centred down the client area"

# Solve Maze: F2, then the way out on the arrow keys; the exit says so in a message box.
keys=$(way_out_keys --maze "$NEXT")
[ "$(echo "$keys" | wc -w)" = "$(cli_value solution_length --maze "$NEXT")" ] || fail "way out: $keys"
key F2
sleep 0.3
xdotool key --delay 15 $keys
answer_message_box "no message box after the way out"
window_closes Pelorin || fail "the message box did not close"
wait_caption "$(cli_value caption --maze "$NEXT" --letters --zoom "$FIT_ZOOM")"

# Enter starts the same maze again: the way out solves it once more. Escape then stops
# solving, and Recenter shows the maze as pelorin-cli draws it, without the trail.
key Return
sleep 0.3
xdotool key --delay 15 $keys
answer_message_box "Enter did not start the maze again"
window_closes Pelorin
key Escape
key F5
shoot_and_compare stopped 0 0 --maze "$NEXT" --letters --zoom "$FIT_ZOOM"

# The access keys: Alt+H opens the Help menu, K its Keyboard Shortcuts; Escape closes it.
key alt+h
sleep 0.3
xdotool key k
HELP=$(timeout 20 xdotool search --sync --onlyvisible --name '^Keyboard Shortcuts$' | head -1)
[ -n "$HELP" ] || fail "Alt+H, K opened no Keyboard Shortcuts window"
xdotool windowfocus --sync "$HELP"; sleep 0.2; xdotool key Escape
window_closes "Keyboard Shortcuts" || fail "Escape did not close Keyboard Shortcuts"

quit_window
echo "PASS"
