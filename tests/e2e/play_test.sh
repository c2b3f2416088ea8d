#!/usr/bin/env bash
# Plays repository scenarios (each with a `state` command) in the window of a virtual X server
# with `--play` (twice as fast as real time; the first also with a sound driver that does not
# exist) and expects each to end in the same state as its headless run: the answers of
# its `print` and `state` commands and its refusals are the same.
# Usage: play_test.sh PATH_TO_ZUBRIX SCENARIO_DIR NAME... Exit 77 when Xvfb or xdotool is not
# installed.
set -u

game=$(realpath "$1")
scenarios=$(realpath "$2")
shift 2
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

# The scenario's files in an empty folder, as the scenario tests run it.
fresh() {
    rm -rf "$work/run"
    mkdir "$work/run"
    [ -d "$scenarios/$1.files" ] && cp -r "$scenarios/$1.files/." "$work/run/"
    cd "$work/run" || exit 1
}

# Plays the scenario headless and in the window with the given sound driver and compares.
compare() {  # name, driver
    local name=$1 driver=$2
    fresh "$name"
    "$game" --headless "$scenarios/$name.scn" >"$work/headless.out" ||
        fail "$name: the headless run failed"
    fresh "$name"
    SDL_AUDIODRIVER=$driver XDG_CACHE_HOME="$work/cache" timeout 120 "$game" --play "$scenarios/$name.scn" --speed 2 \
        >"$work/play.out" 2>"$work/play.err" || fail "$name: --play with $driver sound ended with status $?"
    grep -v '^t=' "$work/headless.out" >"$work/headless.answers"
    grep '^t=[0-9]* refused ' "$work/headless.out" >>"$work/headless.answers"
    grep -v '^t=' "$work/play.out" >"$work/play.answers"
    grep '^t=[0-9]* refused ' "$work/play.err" >>"$work/play.answers"
    grep -q '^main.money=' "$work/play.answers" || fail "$name: no state from the window"
    diff "$work/headless.answers" "$work/play.answers" >&2 ||
        fail "$name: the window with $driver sound ended elsewhere than the headless run"
}

for name in "$@"; do
    compare "$name" dummy
done
# A machine without sound (a driver that does not exist) plays as one with it: the window's own
# sound failures open no box that the scenario would have to answer.
compare "$1" no-such-driver
echo "ok: $* played in the window end as they do headless, also without sound"
