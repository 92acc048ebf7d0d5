#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages "${build_packages[@]}" xvfb x11-utils xauth poppler-utils
build "$project_root/build"

cd "$project_root/build"
ctest --output-on-failure --timeout 600
