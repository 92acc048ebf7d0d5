#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test: the
# suite in the normal build, the Debian package as a user installs and runs
# it, the same suite once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzz target for a bounded time.
# Warnings are errors here (DIARY_WERROR).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Noto's fonts show every script the translations use (Arabic, Hebrew,
# Chinese, Japanese, Korean, ...), so the texts are measured in real letters.
install_packages "${build_packages[@]}" xvfb x11-utils xauth poppler-utils openbox \
    clang libbenchmark-dev libxcb1-dev \
    dpkg-dev file desktop-file-utils appstream shared-mime-info groff-base xdotool qt6ct unzip \
    libenchant-2-dev hunspell-en-us hunspell-de-de hunspell-fr hunspell-es strace \
    fonts-noto-core fonts-noto-cjk syncthing
# The sanitizer and fuzzer runtime of the clang that is installed.
install_packages "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"

# The folders of src/ depend on each other one way only.
bash "$project_root/scripts/check_includes.sh"

# The spelling is tested with real dictionaries, so Enchant must be found.
build "$project_root/build" -DDIARY_WERROR=ON -DDIARY_SPELLING=ON

# The core, the exchange library and their tests live on Qt Core alone.
for core_test in "$project_root"/build/tests/tst_diary "$project_root"/build/tests/tst_diaryfile \
    "$project_root"/build/tests/tst_exchange; do
    if ldd "$core_test" | grep -q 'libQt6\(Gui\|Widgets\)'; then
        echo "test.sh: $(basename "$core_test") links Qt Gui or Widgets" >&2
        exit 1
    fi
done

cd "$project_root/build"
ctest --output-on-failure --timeout 600

# The Debian package, installed into a scratch root and run by an ordinary user.
bash "$project_root/scripts/check_package.sh"

# Leaks are not looked for: Qt keeps some of its own allocations to the end of
# the process on purpose. Every other finding stops the test that made it.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
build "$project_root/build-sanitize" -DDIARY_SANITIZE=ON -DDIARY_WERROR=ON
cd "$project_root/build-sanitize"
ctest --output-on-failure --timeout 900

# The benchmarks are built in a Release build of their own and run briefly on
# the smaller diaries, so that they keep working; the full run is in the README.
cmake -S "$project_root" -B "$project_root/build-bench" -DCMAKE_BUILD_TYPE=Release \
    -DDIARY_BENCHMARKS=ON -DDIARY_WERROR=ON >/dev/null
cmake --build "$project_root/build-bench" --parallel "$(nproc)" --target diary_bench
QT_QPA_PLATFORM=offscreen "$project_root/build-bench/bench/diary_bench" --quick \
    --benchmark_min_time=0.01

# The fuzz targets, about half a minute each; a crash or a broken invariant
# fails the run, and the input that did it is left in build-fuzz/findings/.
# What a target found interesting stays in its corpus for the next run.
CC=clang CXX=clang++ build "$project_root/build-fuzz" -DDIARY_FUZZ=ON -DDIARY_WERROR=ON
cd "$project_root/build-fuzz"
export QT_QPA_PLATFORM=offscreen
passed=0
failed=()
for target in fuzz_diaryfile fuzz_entrytext fuzz_privatediary; do
    mkdir -p "corpus/$target" findings
    echo "Fuzzing $target"
    if "fuzz/$target" -max_total_time=30 -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="findings/$target-" \
        "corpus/$target" "$project_root/fuzz/corpus/$target"; then
        passed=$((passed + 1))
    else
        failed+=("$target")
    fi
done
echo "fuzz: $passed passed, ${#failed[@]} failed${failed:+ (${failed[*]})}"
[ ${#failed[@]} -eq 0 ]
