#!/usr/bin/env bash
# Installs what is missing, builds the game (build/) and starts it.
# Arguments go to the game: ./run.sh --headless FILE plays a scenario. The game runs in the
# folder run.sh was started from, so relative paths in the arguments keep their meaning.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    scripts/setup.sh
    cmake --preset default >/dev/null
    cmake --build --preset default >&2
)
exec "$root/build/zubrix" "$@"
