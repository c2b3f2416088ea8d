#!/usr/bin/env bash
# The game under a window manager (openbox), driven as a player drives it:
# - with stay-on-top on (Ctrl+T), the hardware shop stays above every window; a purchase the
#   money does not cover brings the no-money notice, which must stand above the shop: a click on
#   its OK button at that spot of the screen answers it;
# - in the mail window's letter box Tab moves the focus on to the first letter option: Space
#   there sends a letter ("Письмо отправлено");
# - a window opened again has the keyboard focus where it was when it closed by its frame's close
#   control (the button pressed last takes a Space), and a window opened for the first time on its
#   first control in tab order (digits typed reach the bank's first edit): the recording shows it.
# Usage: wm_test.sh PATH_TO_ZUBRIX PATH_TO_XPING PATH_TO_CLOSE_WINDOW. Exit 77 when Xvfb, xdotool
# or openbox is not installed.
set -u

game=$(realpath "$1")
xping=$(realpath "$2")
close_window=$(realpath "$3")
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
kill "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=

# The focus of a window opened again. The bank's first edit has it at first; a button pressed
# last keeps it when the frame's close control closes the window.
enter_as Anonymous ZIZAV-Anonymous --record "$work/focus.scn"
click "$main" 50 227    # "БАНК"
bank=$(window '^Банк$' 10) || fail "no bank"
xdotool type 1
click "$bank" 75 131    # "Положить"
"$close_window" "$bank"
gone '^Банк$' 5 || fail "the frame's close control did not close the bank"
click "$main" 50 227
bank=$(window '^Банк$' 10) || fail "the bank did not open again"
press "$bank" space
sleep 0.5
kill -INT "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=
grep -q '^type bank.Edit1 1$' "$work/focus.scn" ||
    fail "digits typed into the bank opened at first went nowhere: $(grep bank "$work/focus.scn")"
[ "$(grep -c '^click bank.Button1$\|^press bank.Button1$' "$work/focus.scn")" -eq 2 ] ||
    fail "the bank opened again has lost its focus: $(grep bank "$work/focus.scn")"
# The messenger's place. With 350 dollars in hand the messenger's long note comes; the window grows
# for its two lines and shrinks again once the note is read.
place() {
    xdotool getwindowgeometry "$1" | grep Position | awk '{print $2}'
}
messenger() {  # the messenger opened from the main window's "icq" button; prints its place
    local id
    click "$main" 23 35
    id=$(window '^Аська$' 10) || fail "no messenger"
    sleep 0.3
    place "$id"
    "$close_window" "$id"
    gone '^Аська$' 5 || fail "the messenger did not close"
}
enter_as zorvik ZIZAV-administrator
first=$(messenger)
click "$main" 50 227    # "БАНК"
bank=$(window '^Банк$' 10) || fail "no bank"
xdotool type 99650
click "$bank" 75 131    # "Положить": 350 dollars left
"$close_window" "$bank"
gone '^Банк$' 5 || fail "the bank did not close"
sleep 1
for reading in note read again; do
    [ "$(messenger)" = "$first" ] || fail "the messenger opened elsewhere ($reading) than at $first"
done

echo "ok: the notice stands above the stay-on-top shop and takes a click; Tab leaves the letter box;"
echo "ok: a window opened again keeps its focus, one opened at first has it on its first control;"
echo "ok: the messenger opens again at its place after a long note"
