#!/usr/bin/env bash
# Plays the start of a game in a virtual X server: agrees with "x", starts as Anonymous, waits for
# the main window "ZIZAV-Anonymous", leaves with Ctrl+E, answers the farewell with Enter and
# expects the game to end by itself with status 0.
# Usage: window_test.sh PATH_TO_ZUBRIX. Exit 77 when Xvfb or xdotool is not installed.
set -u

game=$(realpath "$1")
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
    echo "skipped: Xvfb and xdotool are needed"
    exit 77
}

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null
        sleep 0.5
        kill -9 "$game_pid" 2>/dev/null
    fi
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    echo "--- the windows on the screen:"
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        echo "$(xdotool getwindowname "$id") $(xdotool getwindowgeometry "$id" | tr -s '\n ' ' ')"
    done
    echo "--- the game's output:"
    cat "$work/game.log" 2>/dev/null
    exit 1
}

# The server takes a display number nobody uses and tells which.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(head -1 "$work/display")"
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start"

# The first visible window whose title matches, waited for up to $2 seconds.
window() {
    local deadline=$((SECONDS + $2)) id
    while [ $SECONDS -le $deadline ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
    done
    return 1
}

press() {  # window, keys
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool key --clearmodifiers "$2"
}

cd "$work" || exit 1
SDL_AUDIODRIVER=dummy "$game" >"$work/game.log" 2>&1 &
game_pid=$!

# Before the start window a message box may come up (no sound device): answer each with Enter.
start=
for _ in $(seq 60); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its start window"
    start=$(window '^Введите имя:$' 0) && break
    other=$(xdotool search --onlyvisible --name . 2>/dev/null | head -1)
    [ -n "$other" ] && press "$other" Return
    sleep 0.3
done
[ -n "$start" ] || fail "no start window"

xdotool mousemove --window "$start" 4 35 click 1      # "x": agree at once
sleep 0.5
xdotool mousemove --window "$start" 219 49 click 1    # "Начать..."
main=$(window '^ZIZAV-Anonymous$' 10) || fail "no main window titled ZIZAV-Anonymous"

press "$main" ctrl+e
farewell=$(window '^Information$' 10) || fail "no farewell message after Ctrl+E"
press "$farewell" Return

for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end after the farewell"
wait "$game_pid"
status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "ok: started, played and left through the farewell"
