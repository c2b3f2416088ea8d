#!/usr/bin/env bash
# Installs what is missing, builds the game (build/) and starts it.
# Arguments go to the game: ./run.sh --headless FILE plays a scenario.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec build/zubrix "$@"
