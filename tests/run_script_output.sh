#!/usr/bin/env bash
# What scripts/run.sh tells its user, with cmake and dpkg-query standing in
# for the real ones: where the program went, and no build progress; a build
# that fails is shown in full. Nothing is built or installed.
#   run_script_output.sh RUN_SH
set -u
run_sh=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/bin"

# Every package is there already; the build prints a line per file.
printf '#!/bin/sh\necho "install ok installed"\n' >"$folder/bin/dpkg-query"
cat >"$folder/bin/cmake" <<'EOF'
#!/bin/sh
case "$*" in
*--build*)
    for i in $(seq 80); do echo "[ $i%] Building CXX object src/file$i.cpp.o"; done
    [ -z "${BREAK_BUILD:-}" ] || { echo "monthcalendar.cpp:12: error: expected ';'"; exit 2; }
    ;;
*--install*) ;;
*) echo "-- Configuring done" ;;
esac
EOF
chmod +x "$folder/bin/"*

run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$folder" \
        PATH="$folder/bin:$PATH" "$@" bash "$run_sh" 2>&1
}
fail() {
    echo "run.sh: $1"
    echo "$2" | sed 's/^/  | /'
    exit 1
}

shown=$(run env)
lines=$(echo "$shown" | wc -l)
[ "$lines" -le 4 ] || fail "a build that works prints $lines lines" "$shown"
echo "$shown" | grep -q "Building CXX" && fail "the build's progress shows" "$shown"
echo "$shown" | grep -qF "$folder/.local/bin/diary" || fail "where the program went is not said" "$shown"

shown=$(run env BREAK_BUILD=1)
echo "$shown" | grep -qF "monthcalendar.cpp:12: error: expected ';'" ||
    fail "a failed build's error is not shown" "$shown"
[ "$(echo "$shown" | grep -c "Building CXX")" -eq 80 ] || fail "a failed build is not shown in full" "$shown"
echo "run.sh tells what a user needs"
