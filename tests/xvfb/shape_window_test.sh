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
. "$(dirname "$0")/xvfb_common.sh"
start_test pelorin-xvfb-shape
start_window

MAZE=24681357
SHAPE=(--shape circle --rings 2)

set_maze_number "$MAZE"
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
window_closes "Maze Shape"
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
answer_message_box "no message box after the way out ($keys)"

quit_window
echo "PASS"
