#!/usr/bin/env bash
# The game's window frames under a window manager (openbox), as a player meets them:
# - no window can be dragged to another size or maximised: the start window, the main window, the
#   hardware shop, its no-money notice, the save dialog and an error box each have a minimum size
#   equal to their maximum, and the window manager allows neither resizing nor maximising them;
# - minimising a modal window (the notice over the shop, the save dialog) leaves a window on the
#   task bar (one that is not a transient, not marked to skip the task bar) whose activation
#   brings the modal window back, focused.
# Usage: frames_test.sh PATH_TO_ZUBRIX PATH_TO_XPING. Exit 77 when Xvfb, xdotool or openbox is
# not installed.
set -u

game=$(realpath "$1")
xping=$(realpath "$2")
WM=openbox
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

# Window $1, named $2, keeps the size the game gives it.
fixed() {
    local actions hints min max
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    case "$actions" in
        *_NET_WM_ACTION_RESIZE* | *_NET_WM_ACTION_MAXIMIZE*)
            fail "$2 can be resized or maximised: $actions" ;;
    esac
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    min=$(sed -n 's/.*minimum size: //p' <<<"$hints")
    max=$(sed -n 's/.*maximum size: //p' <<<"$hints")
    if [ -z "$min" ] || [ "$min" != "$max" ]; then
        fail "$2 has no fixed size: $hints"
    fi
}

# The windows a task bar lists: managed, not transient for another, not skipping it.
task_bar() {
    local w
    for w in $(xprop -root _NET_CLIENT_LIST | tr -d ',' | cut -d'#' -f2); do
        xprop -id "$w" WM_TRANSIENT_FOR | grep -q 'window id' && continue
        xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR && continue
        echo "$w"
    done
}

# Whether the command holds within five seconds.
soon() {
    local deadline=$((SECONDS + 5))
    while [ $SECONDS -le $deadline ]; do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

in_state() {  # window, Iconic or Normal
    xprop -id "$1" WM_STATE | grep -q "window state: $2"
}

focused() {  # window
    [ $(($(xdotool getactivewindow 2>/dev/null || echo 0))) -eq $(($1)) ]
}

# Minimises window $1, named $2, and brings it back through the task bar.
way_back() {
    local entry
    xdotool windowminimize "$1"
    soon in_state "$1" Iconic || fail "$2 was not minimised"
    entry=$(task_bar | head -1)
    [ -n "$entry" ] || fail "minimising $2 left nothing on the task bar"
    xdotool windowactivate "$entry" 2>/dev/null
    soon in_state "$1" Normal || fail "$2 did not come back from the task bar"
    soon focused "$1" || fail "$2 came back without the focus"
}

start_game
start=$(reach_start_window) || exit 1
fixed "$start" "the start window"
click "$start" 4 35     # "x": agree at once
click "$start" 219 49   # "Начать..."
main=$(window '^ZIZAV-Anonymous$' 10) || fail "no main window"
fixed "$main" "the main window"

click "$main" 50 100    # "ЖЕЛЕЗО"
shop=$(window '^ПОКУПКА ЖЕЛЕЗА$' 10) || fail "no hardware shop"
fixed "$shop" "the hardware shop"
click "$shop" 110 30    # "Pentium", 150 dollars: more than the money
notice=$(window '^nomoney$' 5) || fail "no no-money notice"
fixed "$notice" "the no-money notice"
way_back "$notice" "the no-money notice"
press "$notice" Return
gone '^nomoney$' 5 || fail "the notice did not close"
press "$shop" alt+F4
gone '^ПОКУПКА ЖЕЛЕЗА$' 5 || fail "the shop did not close"

press "$main" ctrl+s
save=$(window '^Сохранение игры$' 10) || fail "no save dialog"
fixed "$save" "the save dialog"
way_back "$save" "the save dialog"
xdotool type "$work/no-folder/game.sav"
xdotool key Return
error=$(window '^[Zz]ubrix$' 5) || fail "no error box for a save into a missing folder"
fixed "$error" "the error box"
echo "ok: every window keeps its size and comes back from the task bar when minimised"
