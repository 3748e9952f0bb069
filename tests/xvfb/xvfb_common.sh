# What the real-window tests share; sourced once the test has set PELORIN to the program and
# CLI to pelorin-cli. start_test gives the test its own folder, WORK, and its private X
# server; when the test ends, what it started is ended: the program (APP_PID), what else
# it put in MORE_PIDS, then the X server (XVFB_PID).
XVFB_PID= APP_PID= MORE_PIDS=

cleanup() {
    local pid
    for pid in $APP_PID $MORE_PIDS $XVFB_PID; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$WORK"
}

# Ends the test with what failed, and what the test gathered for it where it defines
# fail_details.
fail() {
    echo "FAIL: $*" >&2
    if declare -F fail_details >/dev/null; then fail_details >&2; fi
    exit 1
}

# Starts a private X server; sets XVFB_PID and exports DISPLAY. Returns 1 when none starts.
# The server picks a display number no other server holds and says which once it is ready
# (-displayfd): a number chosen here could be taken by a test starting beside this one,
# whose server a check of the number would then find.
start_xvfb() {
    local n=
    mkfifo "$WORK/xvfb.display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/xvfb.display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    read -r -t 20 n <"$WORK/xvfb.display"
    if [ -n "$n" ] && xdpyinfo -display ":$n" >/dev/null 2>&1; then export DISPLAY=":$n"; return 0; fi
    kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; XVFB_PID=
    return 1
}

# The arrow keys that walk from the start cell out through the exit, from the path that
# pelorin-cli dumps: [X, Y, FromX, FromY, Dist] per cell, end cell first.
way_out_keys() {
    "$CLI" dump "$@" | grep -o '"path":\[[][0-9,-]*\]' | grep -o '\[[-0-9,]*\]' | tr -d '[]' |
        awk -F, '$3 >= 0 { key[NR] = $1 > $3 ? "Right" : $1 < $3 ? "Left" : $2 > $4 ? "Down" : "Up"; n = NR }
                 END { for (i = n; i >= 1; i--) printf "%s ", key[i]; print "Right" }'
}

# The test's own folder (its name begins with PREFIX), the cleanup when the test ends, and
# the private X server.
#   start_test PREFIX
start_test() {
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    trap cleanup EXIT
    start_xvfb || fail "no X server could be started"
    echo "X server on $DISPLAY"
}

# Starts the program on the X server, with the environment's NAME=VALUE pairs given, and
# waits for its window, WIN. No window manager: it is placed, sized and focused here.
#   start_window [NAME=VALUE...]
start_window() {
    env "$@" QT_QPA_PLATFORM=xcb "$PELORIN" >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    WIN=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pelorin Generator' | head -1)
    [ -n "$WIN" ] || fail "no window"
    xdotool windowmove "$WIN" 0 0 windowsize "$WIN" 1000 800
    xdotool windowfocus --sync "$WIN"
    sleep 0.5
}

caption() { xdotool getwindowname "$WIN"; }
# Keys to the window, a moment apart so that a menu the first opens is there for the next.
# Without a window manager nobody gives the focus back when a dialog closes.
key() { xdotool windowfocus --sync "$WIN"; sleep 0.1; xdotool key --delay 300 "$@"; }
wait_caption() {  # the exact caption, or fail
    for _ in $(seq 100); do [ "$(caption)" = "$1" ] && return 0; sleep 0.1; done
    fail "caption is '$(caption)', expected '$1'"
}
# The value of one line of pelorin-cli's info: cli_value KEY OPTION...
cli_value() { local key=$1; shift; "$CLI" info "$@" | sed -n "s/^$key: //p"; }

# True once no window titled TITLE shows, waiting for up to five seconds.
window_closes() {
    for _ in $(seq 50); do xdotool search --onlyvisible --name "^$1\$" >/dev/null || return 0; sleep 0.1; done
    ! xdotool search --onlyvisible --name "^$1\$" >/dev/null
}

# "Set Maze #": the dialog opens with the number selected; typing NUMBER replaces it.
set_maze_number() {
    key ctrl+shift+n
    timeout 10 xdotool search --sync --onlyvisible --name '^Select Maze$' >/dev/null || fail "no Select Maze dialog"
    sleep 0.3
    xdotool type --delay 20 "$1"
    xdotool key Return
}

# The message box a walk out ends with, answered with Enter; fails with WHY when none shows.
#   answer_message_box WHY
answer_message_box() {
    local box
    box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pelorin$' | head -1)
    [ -n "$box" ] || fail "$1"
    xdotool windowfocus --sync "$box"; sleep 0.2; xdotool key Return
}

# Exit ends the program, with status 0.
quit_window() {
    local status
    key ctrl+q
    for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$APP_PID" 2>/dev/null && fail "Ctrl+Q did not end the program"
    wait "$APP_PID"; status=$?; APP_PID=
    [ "$status" = 0 ] || fail "the program ended with status $status"
}
