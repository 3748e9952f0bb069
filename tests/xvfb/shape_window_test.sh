#!/bin/bash
# The real window under a private X server with a circular maze: a maze number typed into
# "Set Maze #", the shape chosen in "Maze Shape..." with the keyboard alone (Shift+F8, the
# list, Alt+I and Home for the fewest rings, Alt+K for OK), the caption checked against
# pelorin-cli's, the picture compared with its rendering, and "Solve Maze" walked out along
# the path pelorin-cli dumps with the ring keys (Up outwards, Down inwards, Right clockwise,
# Left counter-clockwise) until the solved message shows.
#   shape_window_test.sh PELORIN PELORIN_CLI WINDOW_SHOT_COMPARE
set -u
PELORIN=$1 CLI=$2 COMPARE=$3
WORK=$(mktemp -d "${TMPDIR:-/tmp}/pelorin-xvfb-shape.XXXXXX")
XVFB_PID= APP_PID=

cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/xvfb_common.sh"

start_xvfb
[ -n "$XVFB_PID" ] || fail "no X server could be started"

QT_QPA_PLATFORM=xcb "$PELORIN" >"$WORK/app.log" 2>&1 &
APP_PID=$!
WIN=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pelorin Generator' | head -1)
[ -n "$WIN" ] || fail "no window"
xdotool windowmove "$WIN" 0 0 windowsize "$WIN" 1000 800
xdotool windowfocus --sync "$WIN"
sleep 0.5

caption() { xdotool getwindowname "$WIN"; }
key() { xdotool windowfocus --sync "$WIN"; sleep 0.1; xdotool key "$1"; }
wait_caption() {
    for _ in $(seq 100); do [ "$(caption)" = "$1" ] && return 0; sleep 0.1; done
    fail "caption is '$(caption)', expected '$1'"
}
cli_value() { local key=$1; shift; "$CLI" info "$@" | sed -n "s/^$key: //p"; }

MAZE=24681357
SHAPE=(--shape circle --rings 2)

key ctrl+shift+n
timeout 10 xdotool search --sync --onlyvisible --name '^Select Maze$' >/dev/null || fail "no Select Maze dialog"
sleep 0.3
xdotool type --delay 20 "$MAZE"
xdotool key Return
wait_caption "$(cli_value caption --maze "$MAZE")"

# The dialog opens on the shape list; typing a shape's first letter chooses it.
key shift+F8
DIALOG=$(timeout 10 xdotool search --sync --onlyvisible --name '^Maze Shape$' | head -1)
[ -n "$DIALOG" ] || fail "Shift+F8 opened no Maze Shape dialog"
xdotool windowfocus --sync "$DIALOG"; sleep 0.3
xdotool key c
sleep 0.2
xdotool key alt+i Home
sleep 0.5
xdotool key alt+k
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Maze Shape$' >/dev/null || break; sleep 0.1; done
wait_caption "$(cli_value caption --maze "$MAZE" "${SHAPE[@]}")"

sleep 0.5
import -window "$WIN" "$WORK/circle-shot.png" || fail "no screenshot"
"$CLI" render --maze "$MAZE" "${SHAPE[@]}" "$WORK/circle-picture.png" || fail "pelorin-cli render"
"$COMPARE" "$WORK/circle-shot.png" "$WORK/circle-picture.png" 0 0 || {
    mkdir -p "${TEST_ARTIFACTS:-$WORK}"; cp "$WORK"/circle-*.png "${TEST_ARTIFACTS:-$WORK}/" 2>/dev/null
    fail "the window does not show the circle pelorin-cli draws"
}

# The ring keys of each step of the path, from the cells' centres around the centre cell
# (the exit): further out is Up, further in Down, otherwise around the ring, clockwise
# (Right) when the turn from one centre to the next is clockwise on the screen.
"$CLI" dump --maze "$MAZE" "${SHAPE[@]}" >"$WORK/dump.json" || fail "pelorin-cli dump"
keys=$(python3 - "$WORK/dump.json" <<'EOF'
import json, math, sys
d = json.load(open(sys.argv[1]))
cells = [c["centre"] for c in d["grid"]["cells"]]
ox, oy = cells[d["grid"]["exit"]]
out = []
path = d["path_cells"]
for a, b in zip(path, path[1:]):
    ax, ay = cells[a][0] - ox, cells[a][1] - oy
    bx, by = cells[b][0] - ox, cells[b][1] - oy
    ra, rb = math.hypot(ax, ay), math.hypot(bx, by)
    if rb > ra + 1e-6: out.append("Up")
    elif rb < ra - 1e-6: out.append("Down")
    else: out.append("Right" if ax * by - ay * bx > 0 else "Left")
print(" ".join(out))
EOF
) || fail "no way out"
[ -n "$keys" ] || fail "an empty way out"

key F2
sleep 0.3
xdotool key --delay 15 $keys
BOX=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pelorin$' | head -1)
[ -n "$BOX" ] || fail "no message box after the way out ($keys)"
xdotool windowfocus --sync "$BOX"; sleep 0.2; xdotool key Return

key ctrl+q
for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && fail "Ctrl+Q did not end the program"
wait "$APP_PID"; status=$?; APP_PID=
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "PASS"
