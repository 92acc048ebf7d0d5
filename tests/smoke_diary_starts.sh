#!/usr/bin/env bash
# Starts the built diary under a virtual X server and checks that its main
# window appears with the untitled caption. Exits with 77 (skipped) when Xvfb
# or xwininfo is missing.
set -u
diary=$1
caption="Tallowmere Information Technology Diary - Untitled"

for tool in Xvfb xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is missing (packages xvfb, x11-utils)"
        exit 77
    fi
done

folder=$(mktemp -d)
diary_pid=""
cleanup() { kill $diary_pid "$xvfb" 2>/dev/null; rm -rf "$folder"; }
trap cleanup EXIT

# Xvfb picks a free display itself, so parallel runs never meet on one.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
    [ -s "$folder/display" ] && break
    sleep 0.1
done
if [ ! -s "$folder/display" ]; then
    echo "Xvfb did not start" >&2
    exit 1
fi
display=:$(head -n1 "$folder/display")

for _ in $(seq 50); do
    DISPLAY=$display xwininfo -root >/dev/null 2>&1 && break
    sleep 0.1
done

cd "$folder" && env -u QT_QPA_PLATFORM DISPLAY="$display" "$diary" &
diary_pid=$!

for _ in $(seq 100); do
    if DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -qF "\"$caption\""; then
        echo "main window appeared: $caption"
        exit 0
    fi
    sleep 0.1
done
echo "no window captioned \"$caption\" appeared" >&2
exit 1
