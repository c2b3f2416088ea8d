# The game's end-to-end tests share this: source it after setting `game` (and `xping`, the ping
# tool, for the helpers that wait for the game to take an input in). It makes a work folder,
# starts an X server of its own (and, with WM=openbox, that window manager), and offers the
# steps below. Exits 77 when Xvfb or xdotool (or the window manager asked for) is missing.
# Everything started here is ended when the script exits.

# The window titles are Russian: xdotool matches them only in a UTF-8 locale, whatever the
# caller's locale is.
export LC_ALL=C.UTF-8

command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
    echo "skipped: Xvfb and xdotool are needed"
    exit 77
}
if [ -n "${WM:-}" ] && ! command -v "$WM" >/dev/null; then
    echo "skipped: the window manager $WM is needed"
    exit 77
fi

work=$(mktemp -d)
xvfb_pid=
wm_pid=
game_pid=
cleanup() {
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null
        sleep 0.5
        kill -9 "$game_pid" 2>/dev/null
    fi
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Also from within a helper whose output is captured: everything goes to standard error.
fail() {
    {
        echo "FAIL: $*"
        [ -n "${SHOT:-}" ] && import -window root "$SHOT"
        echo "--- the windows on the screen:"
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            echo "$(xdotool getwindowname "$id") $(xdotool getwindowgeometry "$id" | tr -s '\n ' ' ')"
        done
        echo "--- the game's output:"
        cat "$work/game.log" 2>/dev/null
    } >&2
    exit 1
}

# The server takes a display number nobody uses and tells which. Without -noreset it would reset
# when the probe below disconnects, refusing the game's connection for a moment.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(head -1 "$work/display")"
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start"
if [ -n "${WM:-}" ]; then
    # Its own empty configuration: the window manager's defaults, whatever the machine has.
    XDG_CONFIG_HOME="$work/config" "$WM" >"$work/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
fi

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

# Waits up to $2 seconds until no visible window has a title matching $1.
gone() {
    local deadline=$((SECONDS + $2))
    while [ $SECONDS -le $deadline ]; do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}

# Waits until the game has taken in what was sent to window $1 so far: its loop answers a ping
# once the input has reached its widgets and a second one once the game's action for it has run
# (or a box it opened waits). A window that has gone meanwhile has taken it in too.
settled() {
    [ -n "${xping:-}" ] || fail "the test sets no ping tool (xping)"
    "$xping" "$1" 20 >/dev/null 2>&1 && "$xping" "$1" 20 >/dev/null 2>&1
    return 0
}

press() {  # window, keys
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool key --clearmodifiers "$2"
    settled "$1"
}

click() {  # window, x, y within its client area
    xdotool mousemove --window "$1" "$2" "$3" click 1
    settled "$1"
}

# Answers the message box titled $1 with Enter, waited for up to 15 seconds.
answer() {
    local box
    box=$(window "$1" 15) || fail "no message box $1"
    press "$box" Return
    gone "$1" 5 || fail "the message box $1 did not close"
}

# Starts the game in the work folder, without a sound device (SOUND_DRIVER, `dummy` unless set),
# its music's cache in the folder too; the arguments go to the game.
start_game() {
    cd "$work" || exit 1
    SDL_AUDIODRIVER=${SOUND_DRIVER:-dummy} XDG_CACHE_HOME="$work/cache" "$game" "$@" \
        >"$work/game.log" 2>&1 &
    game_pid=$!
}

# Starts the game (the arguments after the first two go to it) and plays its start window as the
# player $1 (empty: the name is left as it is): agrees to the terms at once and starts; the
# administrator's welcome is answered. Sets `main` to the main window, titled $2.
enter_as() {
    local name=$1 title=$2 start
    shift 2
    start_game "$@"
    start=$(reach_start_window) || exit 1
    if [ -n "$name" ]; then
        click "$start" 90 50
        xdotool key --clearmodifiers ctrl+a
        xdotool type "$name"
    fi
    click "$start" 4 35     # "x": agree at once
    click "$start" 219 49   # "Начать..."
    [ "$name" = zorvik ] && answer '^Information$'
    main=$(window "^$title\$" 10) || fail "no main window titled $title"
}

# Waits for the game to end by itself (up to ten seconds) and fails unless its status is 0; the
# failure names the game as told ("the game" unless told).
ends_by_itself() {
    local status what=${1:-the game}
    for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "$what did not end by itself"
    wait "$game_pid"
    status=$?
    game_pid=
    [ "$status" -eq 0 ] || fail "$what ended with status $status"
}

# Answers with Enter every box that comes before the start window, or over it (no sound device,
# the terms), and prints the start window's id. It looks START_TRIES times (60), 0.3 s apart, for
# the title START_TITLE (the Russian one unless told).
reach_start_window() {
    local id start
    for _ in $(seq "${START_TRIES:-60}"); do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its start window"
        start=
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            if [ "$(xdotool getwindowname "$id")" = "${START_TITLE:-Введите имя:}" ]; then
                start=$id
            else
                press "$id" Return
                start=
                break
            fi
        done
        [ -n "$start" ] && { echo "$start"; return 0; }
        sleep 0.3
    done
    fail "no start window"
}
