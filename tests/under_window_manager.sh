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

source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb "$folder" || exit 1

HOME=$folder openbox --sm-disable >/dev/null 2>&1 &
manager=$!
# The manager has taken the screen once it has made its own window.
for _ in $(seq 50); do
    [ "$(xwininfo -root -children 2>/dev/null | grep -c '"')" -gt 0 ] && break
    sleep 0.1
done
sleep 0.3

QT_QPA_PLATFORM=xcb "$@"
