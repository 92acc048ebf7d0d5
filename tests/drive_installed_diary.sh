#!/usr/bin/env bash
# Drives a diary as its user would, on a virtual X server: writes an entry
# through the real window and finds its text in ENTRIES, saves the diary,
# opens it again as "diary FILE", and has a name that is no diary refused.
# FOLDER is one of the user's for the diary files. ENTRIES is the user's data
# folder unless given (for a copy of the program kept in a folder of its own,
# that folder). Needs Xvfb and xdotool.
#   drive_installed_diary.sh DIARY FOLDER [ENTRIES]
set -euo pipefail
diary=$1
folder=$2
user_data=${XDG_DATA_HOME:-$HOME/.local/share}/Tallowmere/diary
data=${3:-$user_data}
prefix="Tallowmere Information Technology Diary - "
subject="installed check"
text="Written through the window."

fail() {
    echo "installed diary: $*" >&2
    [ -s "${scratch:-}/diary.log" ] && sed 's/^/diary: /' "$scratch/diary.log" >&2
    exit 1
}

# --help and --version are answered on the terminal, with no display at all.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$diary" --version) || fail "--version failed"
[[ $version =~ ^diary\ [0-9]+\.[0-9]+ ]] || fail "--version printed \"$version\""
env -u DISPLAY -u WAYLAND_DISPLAY "$diary" --help | grep -q -- "--version" ||
    fail "--help does not list --version"

scratch=$(mktemp -d)
xvfb=""
diary_pid=""
cleanup() {
    [ -n "$diary_pid" ] && kill "$diary_pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# Started here rather than through tests/xvfb.sh, since this script runs
# alone from a scratch folder as another user. -noreset: the server would
# otherwise reset, refusing connections for a
# moment, each time the diary of one step has ended.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$scratch/display")

# Waits for a visible window of exactly this name and gives it the keyboard.
# A window that closes while the search looks at it makes xdotool fail, so
# the search is simply made again.
window() {
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
        if [ -n "$id" ] && xdotool windowfocus --sync "$id" 2>/dev/null; then
            sleep 0.3
            return 0
        fi
        sleep 0.1
    done
    fail "no window \"$1\" appeared"
}

# Waits until the diary has ended, so that the next one starts afresh.
ended() {
    for _ in $(seq 100); do
        kill -0 "$diary_pid" 2>/dev/null || { diary_pid=""; return 0; }
        sleep 0.1
    done
    fail "the diary did not end after File Exit"
}

# Starts the diary in FOLDER, as from a terminal there.
start() {
    (cd "$folder" && QT_QPA_PLATFORM=xcb exec "$diary" "$@" >>"$scratch/diary.log" 2>&1) &
    diary_pid=$!
}

exit_diary() {
    xdotool key alt+f
    sleep 0.3
    xdotool key x
    ended
}

# An entry written and added through the entry dialog of the real window.
start
window "${prefix}Untitled"
xdotool key ctrl+n
window "Dairy"
xdotool type --delay 30 "$subject"
xdotool key Tab
xdotool type --delay 30 "$text"
xdotool key alt+a
entry=""
for _ in $(seq 200); do
    entry=$(find "$data" -maxdepth 1 -name "$subject *.txt" -print -quit 2>/dev/null)
    [ -n "$entry" ] && break
    sleep 0.1
done
[ -n "$entry" ] || fail "no entry text file \"$subject <date>.txt\" in $data"
[ "$(cat "$entry")" = "$text"$'\r' ] || fail "$entry holds \"$(cat "$entry")\""
if [ "$data" = "$user_data" ]; then
    [ "$(stat -c %a "$data")" = 700 ] || fail "$data is not readable by its owner alone"
else
    [ ! -e "$user_data" ] || [ -z "$(find "$user_data" -name '*.txt')" ] ||
        fail "a copy in a folder of its own wrote entries into $user_data"
fi
[ "$(stat -c %a "$entry")" = 600 ] || fail "$entry is not readable by its owner alone"
echo "entry saved through the window: $entry"

# The diary saved through the save dialog, then File Exit.
window "${prefix}Untitled"
xdotool key ctrl+s
window "Save As"
xdotool type --delay 20 "$folder/week.dry"
xdotool key Return
window "$prefix$folder/week.dry"
[ "$(stat -c %s "$folder/week.dry")" = 190 ] || fail "week.dry does not hold two records"
exit_diary

# "diary FILE" opens the file named, a relative name as its full path.
start week.dry
window "$prefix$folder/week.dry"
exit_diary
echo "diary week.dry opened $folder/week.dry"

# A name that Open would refuse is told instead, in a box over the window.
start "$folder/notes.txt"
window "Diary"
xdotool key Return
window "${prefix}Untitled"
exit_diary
echo "diary notes.txt was refused with a message"
