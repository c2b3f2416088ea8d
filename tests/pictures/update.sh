#!/usr/bin/env bash
# Draws every reference picture of the picture test anew (tests/pictures/reference/), at one and
# two device pixels a pixel, with the renderer of a build (default build/, built first). Commit the
# new pictures that changed, with the reason in the commit's message.
#   tests/pictures/update.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake --preset default -B "$build" >/dev/null
fi
cmake --build "$build" --target zubrix_picture_tests zubrix_translations >/dev/null
for scale in 1 2; do
    # In the C locale: the pictures that follow the player's languages are Russian.
    LC_ALL=C LANGUAGE= QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale ZUBRIX_PICTURE_SCALE=$scale \
        ZUBRIX_UPDATE_PICTURES=1 "$build/tests/pictures/zubrix_picture_tests" --gtest_brief=1
done
git status --short tests/pictures/reference
