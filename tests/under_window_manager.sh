#!/usr/bin/env bash
# Runs a command on a virtual X server with a window manager, so that windows
# get real frames as on a user's desktop. Exits with 77 (skipped) when Xvfb or
# openbox is missing.
set -u

for tool in Xvfb openbox xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is missing (packages xvfb, openbox, x11-utils)"
        exit 77
    fi
done

folder=$(mktemp -d)
manager=""
cleanup() { kill $manager "$xvfb" 2>/dev/null; rm -rf "$folder"; }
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
export DISPLAY=:$(head -n1 "$folder/display")
for _ in $(seq 50); do
    xwininfo -root >/dev/null 2>&1 && break
    sleep 0.1
done

HOME=$folder openbox --sm-disable >/dev/null 2>&1 &
manager=$!
# The manager has taken the screen once it has made its own window.
for _ in $(seq 50); do
    [ "$(xwininfo -root -children 2>/dev/null | grep -c '"')" -gt 0 ] && break
    sleep 0.1
done
sleep 0.3

QT_QPA_PLATFORM=xcb "$@"
