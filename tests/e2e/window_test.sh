#!/usr/bin/env bash
# Plays the start of a game in a virtual X server: agrees with "x", starts as Anonymous, waits for
# the main window "ZIZAV-Anonymous", leaves with Ctrl+E, answers the farewell with Enter and
# expects the game to end by itself with status 0. The window's class is its desktop entry's.
# Usage: window_test.sh PATH_TO_ZUBRIX PATH_TO_XPING. Exit 77 when Xvfb or xdotool is not
# installed.
set -u

game=$(realpath "$1")
xping=$(realpath "$2")
entry=$(realpath "$(dirname "$0")/../../packaging/org.zubrix.Zubrix.desktop")
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

enter_as "" ZIZAV-Anonymous

# Every window carries the game's icon: the main window and the farewell box are looked at.
has_icon() {
    for _ in $(seq 20); do
        xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -q 'Icon (' && return 0
        sleep 0.1
    done
    return 1
}
if command -v xprop >/dev/null; then
    has_icon "$main" || fail "the main window has no icon"
    # Docks and task bars match the window to its desktop entry by the class of its WM_CLASS.
    wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [[ "$(xprop -id "$main" WM_CLASS)" == *", \"$wm_class\"" ]] ||
        fail "the window's $(xprop -id "$main" WM_CLASS) has not the entry's class \"$wm_class\""
fi

press "$main" ctrl+e
farewell=$(window '^Information$' 10) || fail "no farewell message after Ctrl+E"
if command -v xprop >/dev/null; then
    has_icon "$farewell" || fail "the farewell box has no icon"
fi
press "$farewell" Return
ends_by_itself
echo "ok: started, played and left through the farewell"
