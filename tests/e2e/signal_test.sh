#!/usr/bin/env bash
# Ends the game in its window by each of SIGINT, SIGTERM and SIGHUP, in each of its window's modes
# (plain, recording, playing a scenario): the game must end by itself, with status 0, as it does
# by the farewell, leaving no part of a music rendering in its cache. On a Wayland desktop the
# window opens on X11 first.
# Usage: signal_test.sh PATH_TO_ZUBRIX. Exit 77 when Xvfb or xdotool is not installed.
set -u

game=$(realpath "$1")
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

printf 'wait 600000\n' >"$work/long.scn"
modes=("" "--record $work/recorded.scn" "--play $work/long.scn")
for signal in INT TERM HUP; do
    for mode in "${modes[@]}"; do
        # shellcheck disable=SC2086  # the mode's words are split on purpose
        start_game $mode
        window '^Введите имя:$' 20 >/dev/null || fail "zubrix $mode: no start window"
        kill -s "$signal" "$game_pid"
        ends_by_itself "zubrix $mode on SIG$signal"
        parts=$(find "$work/cache" -name '*.part' 2>/dev/null)
        [ -z "$parts" ] || fail "zubrix $mode left on SIG$signal: $parts"
    done
done

# On a Wayland desktop whose compositor does not answer the window opens on X11 (XWayland) all
# the same.
XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=zubrix-no-compositor start_game
window '^Введите имя:$' 20 >/dev/null || fail "on a Wayland desktop the window did not open on X11"
kill -TERM "$game_pid"
wait "$game_pid"
game_pid=
! grep -qi wayland "$work/game.log" || fail "Wayland was tried before X11: $(cat "$work/game.log")"

echo "ok: every mode of the window ends cleanly on SIGINT, SIGTERM and SIGHUP; X11 comes first"
