# What the real-window tests share; sourced, with WORK set to the test's own folder and CLI
# to pelorin-cli.

# Starts a private X server on a display number nobody uses (Xvfb refuses one taken in
# between, so try on); sets XVFB_PID and exports DISPLAY. Returns 1 when none starts.
start_xvfb() {
    local n
    for n in $(seq 91 190); do
        [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] && continue
        Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
        XVFB_PID=$!
        for _ in $(seq 50); do
            xdpyinfo -display :$n >/dev/null 2>&1 && break
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        if xdpyinfo -display :$n >/dev/null 2>&1; then export DISPLAY=:$n; return 0; fi
        kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; XVFB_PID=
    done
    return 1
}

# The arrow keys that walk from the start cell out through the exit, from the path that
# pelorin-cli dumps: [X, Y, FromX, FromY, Dist] per cell, end cell first.
way_out_keys() {
    "$CLI" dump "$@" | grep -o '"path":\[[][0-9,-]*\]' | grep -o '\[[-0-9,]*\]' | tr -d '[]' |
        awk -F, '$3 >= 0 { key[NR] = $1 > $3 ? "Right" : $1 < $3 ? "Left" : $2 > $4 ? "Down" : "Up"; n = NR }
                 END { for (i = n; i >= 1; i--) printf "%s ", key[i]; print "Right" }'
}
