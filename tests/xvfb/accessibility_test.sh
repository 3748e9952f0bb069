#!/bin/bash
# The program as a screen reader meets it: under a private X server, a private D-Bus session
# and its AT-SPI bus, the accessibility tree of the window and of each dialog is walked
# (every control named and described), and while a maze is solved with the arrow keys each
# move is heard as a description change of the maze view naming the marker's cell and its
# open sides.
#   accessibility_test.sh PELORIN PELORIN_CLI
set -u
# Everything runs inside a D-Bus session of its own, ended when this script ends.
if [ -z "${PELORIN_PRIVATE_SESSION:-}" ]; then
    exec dbus-run-session -- env PELORIN_PRIVATE_SESSION=1 bash "$0" "$@"
fi
PELORIN=$1 CLI=$2
HERE=$(cd "$(dirname "$0")" && pwd)
PYTHON=/usr/bin/python3  # Debian's, which has pyatspi
. "$HERE/xvfb_common.sh"
fail_details() { [ -f "$WORK/heard.txt" ] && sed 's/^/heard: /' "$WORK/heard.txt"; }
start_test pelorin-a11y

# The accessibility bus of this session, as a desktop starts it.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/bus.log" 2>&1 &
MORE_PIDS=$!
# Asked without starting it: a question to org.a11y.Bus itself would have D-Bus start another.
bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 100); do bus_up && break; sleep 0.1; done
bus_up || fail "the AT-SPI bus did not start: $(cat "$WORK/bus.log")"

$PYTHON "$HERE/atspi_listen.py" "$WORK/heard.txt" 2>"$WORK/listen.log" &
MORE_PIDS="$! $MORE_PIDS"  # the listener ends before the bus
for _ in $(seq 100); do grep -q '^listening' "$WORK/heard.txt" 2>/dev/null && break; sleep 0.1; done
grep -q '^listening' "$WORK/heard.txt" 2>/dev/null || fail "the listener did not start: $(cat "$WORK/listen.log")"

start_window QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

walk() { $PYTHON "$HERE/atspi_walk.py" "$1" || fail "the accessibility tree of '$1'"; }

walk "Pelorin Generator"

# Each dialog, opened from the keyboard, walked, and closed with Escape.
while IFS='|' read -r title keys; do
    key $keys
    DIALOG=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -1)
    [ -n "$DIALOG" ] || fail "$keys opened no '$title'"
    sleep 0.3
    walk "$title"
    xdotool windowfocus --sync "$DIALOG"; sleep 0.1; xdotool key Escape
    window_closes "$title" || fail "Escape did not close '$title'"
done <<'DIALOGS'
PelorinOpts|F8
Worksheets|ctrl+shift+p
Export Picture|ctrl+e
Select Maze|ctrl+shift+n
Keyboard Shortcuts|alt+h k
About Pelorin|alt+h a
DIALOGS

# A maze of its own number, reported; then solved with the arrow keys, one key at a time.
MAZE=4711
set_maze_number "$MAZE"
LENGTH=$(cli_value solution_length --maze "$MAZE")
REPORT="Rectangular maze, 24 columns by 18 rows, maze number $MAZE, solution length $LENGTH"
for _ in $(seq 50); do grep -qF "$REPORT" "$WORK/heard.txt" && break; sleep 0.1; done
grep -qF "	Maze	$REPORT" "$WORK/heard.txt" || fail "the maze view did not report '$REPORT'"

: >"$WORK/heard.txt"
key F2
sleep 0.5
for k in $(way_out_keys --maze "$MAZE"); do xdotool key "$k"; sleep 0.3; done
BOX=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pelorin$' | head -1)
[ -n "$BOX" ] || fail "no message box after the way out"
sleep 0.5
xdotool windowfocus --sync "$BOX"; sleep 0.2; xdotool key Return

# What was heard: the start cell, then each cell of the way out in order, each naming the
# way on among its open sides, then the end of the walk.
"$CLI" dump --maze "$MAZE" >"$WORK/maze.json"
$PYTHON - "$WORK/maze.json" "$WORK/heard.txt" <<'CHECK' || fail "the announcements while solving"
import json, sys
path = json.load(open(sys.argv[1]))["path"][::-1]  # start cell first
heard = [line.rstrip("\n").split("\t")[2] for line in open(sys.argv[2]) if line.startswith("canvas\tMaze\t")]
steps = []
for i, (x, y, *_ ) in enumerate(path):
    nx, ny = (path[i + 1][0], path[i + 1][1]) if i + 1 < len(path) else (x + 1, y)
    way = "east" if nx > x else "west" if nx < x else "south" if ny > y else "north"
    steps.append((f"Row {y + 1}, column {x + 1}; open: ", way))
if len(heard) != len(steps) + 1:
    sys.exit(f"heard {len(heard)} announcements for {len(steps)} cells and the exit: {heard}")
for (start, way), said in zip(steps, heard):
    sides = said[len(start):].split(", ") if said.startswith(start) else []
    if not any(side.split(" ")[0] == way for side in sides):
        sys.exit(f"expected '{start}...' with {way} open, heard '{said}'")
if not heard[-1].startswith(f"Solved in {len(path)} moves"):
    sys.exit(f"the exit: heard '{heard[-1]}'")
print(f"heard {len(heard)} announcements")
CHECK

quit_window
echo "PASS"
