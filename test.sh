#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests in four configurations, warnings as
# errors: build/ (the default, with the benchmarks), build-asan/ (ASan+UBSan), build-release/
# (Release with GCC, as a packager builds it) and build-clang/ (Release with clang), and runs
# every test of each with ctest; then fuzz/run.sh fuzzes each harness for 30 seconds in a
# clang build (build-fuzz/). Exits non-zero on any failure.
# No display is needed: the renderer's tests draw off screen and the end-to-end window test
# starts an X server of its own (Xvfb).
set -euo pipefail
cd "$(dirname "$0")"
# The window titles are Russian: the X tools the tests use match them only in a UTF-8 locale.
export LC_ALL=C.UTF-8
scripts/setup.sh

presets=(default asan release clang)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# The builds run at the same time, each with half the cores: together they keep every core busy
# without running out of memory. ZUBRIX_JOBS sets another count (a machine shared with other
# builds).
jobs=${ZUBRIX_JOBS:-$((($(nproc) + 1) / 2))}
pids=()
for preset in "${presets[@]}"; do
    (cmake --preset "$preset" && cmake --build --preset "$preset" -j "$jobs") \
        >"$logs/$preset.log" 2>&1 &
    pids+=($!)
done
failed=()
for i in "${!presets[@]}"; do
    if ! wait "${pids[$i]}"; then
        cat "$logs/${presets[$i]}.log" >&2
        failed+=("${presets[$i]} (build)")
    fi
done
if ((${#failed[@]} > 0)); then
    echo "test.sh: builds failed: ${failed[*]}" >&2
    exit 1
fi

for preset in "${presets[@]}"; do
    echo "== ctest --preset $preset"
    ctest --preset "$preset" -j "$(nproc)" || failed+=("$preset")
done
# The fuzzing harnesses: a clang build of their own, each fuzzed for a bounded time.
echo "== fuzz/run.sh"
fuzz/run.sh || failed+=(fuzz)
if ((${#failed[@]} > 0)); then
    echo "test.sh: tests failed in: ${failed[*]}" >&2
    exit 1
fi
echo "test.sh: all tests passed in: ${presets[*]}"
