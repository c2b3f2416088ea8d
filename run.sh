#!/usr/bin/env bash
# Installs what building and playing need, builds the game (build-run/: Release, no tests,
# warnings not errors) and starts it.
# Arguments go to the game: ./run.sh --headless FILE plays a scenario. The game runs in the
# folder run.sh was started from, so relative paths in the arguments keep their meaning.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    scripts/setup.sh
    cmake --preset run >/dev/null
    cmake --build --preset run >&2
)
exec "$root/build-run/zubrix" "$@"
