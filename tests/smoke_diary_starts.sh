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

source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb "$folder" || exit 1
display=$DISPLAY

# The diary itself takes the subshell's place, so that its own process is
# the one ended at the end.
(cd "$folder" && exec env -u QT_QPA_PLATFORM DISPLAY="$display" "$diary") &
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
