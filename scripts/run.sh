#!/usr/bin/env bash
# Installs what the diary needs, builds it and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages "${build_packages[@]}"
build "$project_root/build"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "diary: no display available (DISPLAY is not set); start it from a desktop session or under xvfb-run." >&2
    exit 1
fi
exec "$project_root/build/src/diary"
