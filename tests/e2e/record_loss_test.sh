#!/usr/bin/env bash
# A recording that can no longer be written, in the middle of a game in a virtual X server: the
# file may grow to 1 KiB only (ulimit -f, its signal ignored, as a full disk refuses a write).
# - the first write that fails is said once on standard error and in an error box;
# - the game goes on: the box answered, the player starts the game;
# - the game ended by SIGTERM exits with status 1 (the recording was lost), its file cut at the
#   bound.
# Usage: record_loss_test.sh PATH_TO_ZUBRIX PATH_TO_XPING. Exit 77 when Xvfb or xdotool is not
# installed.
set -u

game=$(realpath "$1")
xping=$(realpath "$2")
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

cd "$work" || exit 1
# No cache folder to be had (a file stands where it would be made): no file of the game but the
# recording meets the bound.
: >"$work/no-cache"
(
    trap '' XFSZ
    ulimit -f 1
    SDL_AUDIODRIVER=dummy XDG_CACHE_HOME="$work/no-cache" exec "$game" --record "$work/lost.scn"
) >/dev/null 2>"$work/game.log" &
game_pid=$!
start=$(reach_start_window) || exit 1
for _ in $(seq 8); do  # every letter typed is written
    click "$start" 90 50
    xdotool key --clearmodifiers ctrl+a
    xdotool type zorvikzorvikzorvikzorvik
done
box=$(window '^Error$' 15) || fail "no box says that the recording has stopped"
press "$box" Return
gone '^Error$' 5 || fail "the box did not close"
click "$start" 4 35     # "x": agree at once
click "$start" 219 49   # "Начать..."
window '^ZIZAV-' 10 >/dev/null || fail "the game did not go on after the box"
kill -TERM "$game_pid"
wait "$game_pid"
status=$?
game_pid=
[ "$status" -eq 1 ] || fail "a lost recording ended with status $status"
said=$(grep -c 'recording .*lost.scn has stopped: it cannot be written (File too large)' "$work/game.log")
[ "$said" -eq 1 ] || fail "standard error says it $said times: $(cat "$work/game.log")"
size=$(stat -c %s "$work/lost.scn")
[ "$size" -le 1024 ] || fail "the recording grew to $size bytes"
echo "ok: the recording stopped at $size bytes, said once; the game went on"
