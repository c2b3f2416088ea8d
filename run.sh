#!/usr/bin/env bash
# Installs what building and playing need, builds the game (build-run/: Release, no tests,
# warnings not errors) and starts it.
# Arguments go to the game: ./run.sh --headless FILE plays a scenario. The game runs in the
# folder run.sh was started from, so relative paths in the arguments keep their meaning. Only the
# game writes to standard output (a scenario's transcript); the set-up and the build write to
# standard error.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    scripts/setup.sh >&2
    cmake --preset run >/dev/null
    cmake --build --preset run >&2
)
exec "$root/build-run/zubrix" "$@"
