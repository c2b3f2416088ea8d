#!/usr/bin/env bash
# The game under a window manager (openbox), driven as a player drives it:
# - with stay-on-top on (Ctrl+T), the hardware shop stays above every window; a purchase the
#   money does not cover brings the no-money notice, which must stand above the shop: a click on
#   its OK button at that spot of the screen answers it;
# - in the mail window's letter box Tab moves the focus on to the first letter option: Space
#   there sends a letter ("Письмо отправлено").
# Usage: wm_test.sh PATH_TO_ZUBRIX PATH_TO_XPING. Exit 77 when Xvfb, xdotool or openbox is not
# installed.
set -u

game=$(realpath "$1")
xping=$(realpath "$2")
WM=openbox
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

# Whether window $1 is above window $2 in the window manager's stacking order.
above() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | cut -d'#' -f2)
    local a b i=0 w
    for w in $order; do
        i=$((i + 1))
        [ $((w)) -eq "$1" ] && a=$i
        [ $((w)) -eq "$2" ] && b=$i
    done
    [ -n "${a:-}" ] && [ -n "${b:-}" ] && [ "$a" -gt "$b" ]
}

# The shop above everything, and the notice above the shop: 100 dollars do not buy a "Pentium".
enter_as Anonymous ZIZAV-Anonymous
press "$main" ctrl+t
main=$(window '^ZIZAV-Anonymous$' 5) || fail "the main window went away with stay-on-top"
click "$main" 50 100    # "ЖЕЛЕЗО"
shop=$(window '^ПОКУПКА ЖЕЛЕЗА$' 10) || fail "no hardware shop"
xprop -id "$shop" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the shop is not on top"
click "$shop" 110 30    # "Pentium", 150 dollars
notice=$(window '^nomoney$' 5) || fail "no no-money notice"
xprop -id "$notice" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$shop")" ||
    fail "the notice does not belong to the shop"
above "$notice" "$shop" || fail "the notice is beneath the shop"
# The pointer to the notice's "OK"; the click goes to whichever window is on top there.
xdotool mousemove --window "$notice" 57 46 click 1
gone '^nomoney$' 5 || fail "a click on the notice's OK did not reach it"
kill "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=

# Tab leaves the letter box. The administrator has money enough for the modem "TS".
enter_as zorvik ZIZAV-administrator
click "$main" 50 100    # "ЖЕЛЕЗО"
shop=$(window '^ПОКУПКА ЖЕЛЕЗА$' 10) || fail "no hardware shop"
click "$shop" 285 190   # the modem "TS": bought, the shop closes
gone '^ПОКУПКА ЖЕЛЕЗА$' 5 || fail "the modem purchase did not close the shop"
click "$main" 50 164    # "ИНТЕРНЕТ": connects in three seconds
net=$(window '^internet$' 10) || fail "no internet window"
connected=$(window '^Information$' 15) || fail "no connection"
press "$connected" Return
gone '^Information$' 5 || fail "the connection message did not close"
click "$net" 43 120     # "Мыло"
mail=$(window '^електронная почта$' 10) || fail "no mailbox"
click "$mail" 43 52     # "Исходящие"
letters=$(window '^отправка почты$' 10) || fail "no letter window"
click "$letters" 240 60 # into the letter box
press "$letters" Tab
press "$letters" space
window '^Information$' 5 >/dev/null || fail "Tab stayed in the letter box: Space sent no letter"
echo "ok: the notice stands above the stay-on-top shop and takes a click; Tab leaves the letter box"
