#!/usr/bin/env bash
# Installs what is missing, builds the normal (build/) and the ASan+UBSan (build-asan/) builds,
# warnings as errors, and runs every test of both with ctest. Exits non-zero on any failure.
# No display is needed: the renderer's tests draw off screen and the end-to-end window test
# starts an X server of its own (Xvfb).
set -euo pipefail
cd "$(dirname "$0")"
# The window titles are Russian: the X tools the tests use match them only in a UTF-8 locale.
export LC_ALL=C.UTF-8
scripts/setup.sh

presets=(default asan)
for preset in "${presets[@]}"; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
done

failed=()
for preset in "${presets[@]}"; do
    echo "== ctest --preset $preset"
    ctest --preset "$preset" -j "$(nproc)" || failed+=("$preset")
done
if ((${#failed[@]} > 0)); then
    echo "test.sh: tests failed in: ${failed[*]}" >&2
    exit 1
fi
echo "test.sh: all tests passed in: ${presets[*]}"
