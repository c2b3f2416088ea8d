#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests in six configurations at once, warnings
# as errors: build/ (the default, with the benchmarks), build-asan/ (ASan+UBSan), build-release/
# (Release with GCC, as a packager builds it), build-clang/ (Release with clang) and build-web/
# (WebAssembly with emscripten: the scenarios under Node.js, the page in headless Chromium), and
# beside them the fuzzing harnesses (build-fuzz/, clang) and the sound's and event loop's tests
# under ThreadSanitizer (build-tsan/). Runs every build's tests with ctest, the end-to-end and
# long ones (labels e2e, long) in the sanitizer build alone; then scripts/lint.sh and
# fuzz/run.sh, which fuzzes each harness for 30 seconds. A build that fails shows the end of
# its log, and the other builds' tests still run. Exits non-zero on any failure.
# No display is needed: the renderer's tests draw off screen and the end-to-end tests start an X
# server of their own (Xvfb).
set -euo pipefail
cd "$(dirname "$0")"
# The window titles are Russian: the X tools the tests use match them only in a UTF-8 locale.
export LC_ALL=C.UTF-8
scripts/setup.sh --lint

presets=(default asan release clang tsan web)
# The end-to-end and long tests run only here, where a fault shows best.
e2e_preset=asan
builds=("${presets[@]}")
command -v clang++ >/dev/null && builds+=(fuzz)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# The builds run at the same time and share the cores: together they keep every core busy
# without running out of memory (seven builds at half the cores each would run some fifty
# compilers at once).
# ZUBRIX_JOBS sets another count (a machine shared with other builds).
jobs=${ZUBRIX_JOBS:-$((($(nproc) + ${#builds[@]} - 1) / ${#builds[@]} + 1))}
pids=()
for preset in "${builds[@]}"; do
    (cmake --preset "$preset" && cmake --build --preset "$preset" -j "$jobs") \
        >"$logs/$preset.log" 2>&1 &
    pids+=($!)
done
failed=()
built=()
for i in "${!builds[@]}"; do
    if wait "${pids[$i]}"; then
        built+=("${builds[$i]}")
    else
        echo "== the build ${builds[$i]} failed; the end of its log:" >&2
        tail -n 60 "$logs/${builds[$i]}.log" >&2
        failed+=("${builds[$i]} (build)")
    fi
done
is_built() { [[ " ${built[*]} " == *" $1 "* ]]; }

for preset in "${presets[@]}"; do
    is_built "$preset" || continue
    echo "== ctest --preset $preset"
    labels=()
    [[ "$preset" == "$e2e_preset" ]] || labels=(-LE 'e2e|long')
    ctest --preset "$preset" -j "$(nproc)" "${labels[@]}" || failed+=("$preset")
done
if is_built default; then
    echo "== scripts/lint.sh"
    scripts/lint.sh build || failed+=(lint)
fi
# The fuzzing harnesses: their corpus replayed, then each fuzzed for a bounded time.
if is_built fuzz || ! command -v clang++ >/dev/null; then
    echo "== fuzz/run.sh"
    fuzz/run.sh || failed+=(fuzz)
fi
if ((${#failed[@]} > 0)); then
    echo "test.sh: failed: ${failed[*]}" >&2
    exit 1
fi
echo "test.sh: all tests passed in: ${presets[*]}, lint and fuzz"
