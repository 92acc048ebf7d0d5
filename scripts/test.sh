#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages "${build_packages[@]}" xvfb x11-utils xauth poppler-utils
build "$project_root/build"

cd "$project_root/build"
ctest --output-on-failure --timeout 600

# The benchmarks are built in a Release build of their own and run briefly on
# the smaller diaries, so that they keep working; the full run is in the README.
install_packages libbenchmark-dev
cmake -S "$project_root" -B "$project_root/build-bench" -DCMAKE_BUILD_TYPE=Release \
    -DDIARY_BENCHMARKS=ON >/dev/null
cmake --build "$project_root/build-bench" --parallel "$(nproc)" --target diary_bench
QT_QPA_PLATFORM=offscreen "$project_root/build-bench/bench/diary_bench" --quick \
    --benchmark_min_time=0.01
