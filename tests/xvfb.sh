# Sourced by the scripts that need a virtual X server: start_xvfb FOLDER
# starts one on a display of its own (Xvfb picks a free one, so parallel runs
# never meet), waits until it answers, and exports DISPLAY; its process id is
# left in xvfb.
start_xvfb() {
    local folder=$1
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
        [ -s "$folder/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$folder/display" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=:$(head -n1 "$folder/display")
    for _ in $(seq 50); do
        xwininfo -root >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 0
}
