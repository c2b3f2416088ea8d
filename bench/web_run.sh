#!/usr/bin/env bash
# The web page's figures (bench/web/bench.cjs) beside their yardstick, in headless Chromium:
# builds the web preset (build-web/), installs the pinned DevTools protocol client there, and
# prints min / median / max of interleaved rounds. Takes about a minute and a half.
#   bench/web_run.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
npm_dir=build-web/tests/web/npm
npm ci --prefix "$npm_dir" --no-audit --no-fund --ignore-scripts --loglevel=error >/dev/null
NODE_PATH=$PWD/$npm_dir/node_modules node bench/web/bench.cjs build-web/web "${1:-5}"
