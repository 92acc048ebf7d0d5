#!/usr/bin/env bash
# Installs what the diary needs, builds it, installs it into the user's own
# prefix (~/.local) and starts it from there.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages "${build_packages[@]}"
# The program alone: the test command builds the tests. The build's progress
# is kept out of sight; a failed build shows all of it.
echo "diary: building in $project_root/build (the first build takes a few minutes)"
log=$(mktemp)
if ! { cmake -S "$project_root" -B "$project_root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
    cmake --build "$project_root/build" --parallel "$(nproc)" --target diary; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "diary: the build failed (its whole output is above)" >&2
    exit 1
fi
rm -f "$log"

# The same install rules as the package's: the installed diary keeps its
# entries in the user's data folder, where no rebuild or clean of the
# checkout reaches them, and the desktop's menu offers it.
prefix=$HOME/.local
cmake --install "$project_root/build" --prefix "$prefix" >/dev/null
echo "diary: installed as $prefix/bin/diary, in the desktop's menu; entries are kept in ${XDG_DATA_HOME:-$HOME/.local/share}/Tallowmere/diary"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "diary: no display available (DISPLAY is not set); start it from a desktop session or under xvfb-run." >&2
    exit 1
fi
exec "$prefix/bin/diary"
