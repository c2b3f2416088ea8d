#!/usr/bin/env bash
# Records a game played in a virtual X server and replays it without a display:
# - the administrator buys a "Server", a hard disk and a modem, installs an anti-virus, takes the
#   boss job (a dollar a millisecond) for ten seconds, deposits money, dials up and downloads,
#   types 90 into the running line's speed and takes the 0 back with BackSpace, pauses the music
#   with the media player's own button, saves the game in the home folder and loads it, and
#   leaves with the farewell, in more than a minute;
# - `--record` has written the game (the edit as one change, the pause, the saved game by the
#   home folder, never the home folder's own path); `--headless --check` replays it to the
#   recorded end state (the boss's money to the dollar) in another home folder and another working
#   folder, and `--play` plays it there to its farewell with no action refused; neither changes
#   a file of the folders they may see;
# - the same recording with one action changed (a smaller deposit: its last typed digit) fails
#   the check, naming the field; with the job window's opening cut out it fails naming the line
#   where the replay went another way;
# - a game recorded on a machine whose sound device cannot be opened, ended by SIGTERM, still
#   closes its recording with the end state, and replays with the same failure boxes.
# Usage: record_test.sh PATH_TO_ZUBRIX PATH_TO_CLOSE_WINDOW PATH_TO_XPING. Exit 77 when Xvfb or
# xdotool is not installed.
set -u

game=$(realpath "$1")
close_window=$(realpath "$2")
xping=$(realpath "$3")
# A slow start (a sanitized build on a busy machine) is no failure here.
START_TRIES=200
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

# Closes a window with the close control of its frame, as the player does.
close() {
    "$close_window" "$1"
    settled "$1"
}

# Every file below the work folder with its bytes, and every folder: what a replay must not change
# (the music's cache and the tests' own output aside).
snapshot() {
    (cd "$work" && find . \( -path ./cache -o -path ./out \) -prune -o -print | sort |
        while read -r entry; do
            if [ -f "$entry" ]; then echo "$entry $(sha256sum <"$entry")"; else echo "$entry/"; fi
        done)
}

mkdir -p "$work/home1" "$work/home2" "$work/elsewhere" "$work/out"
export HOME="$work/home1"
unset XDG_DATA_HOME
began=$SECONDS
enter_as zorvik ZIZAV-administrator --record "$work/game.scn"

for item in "93 78" "340 30" "285 190"; do  # a "Server", a "Quantum 1.0" disk, the modem "TS"
    click "$main" 50 100                        # "ЖЕЛЕЗО"
    shop=$(window '^ПОКУПКА ЖЕЛЕЗА$' 10) || fail "no hardware shop"
    # shellcheck disable=SC2086
    click "$shop" $item
    gone '^ПОКУПКА ЖЕЛЕЗА$' 5 || fail "the purchase at $item did not close the shop"
done

click "$main" 50 132    # "СОФТ"
soft=$(window '^soft$' 10) || fail "no software shop"
click "$soft" 191 85    # the anti-virus "AVP", installed under a progress window
window '^setup$' 5 >/dev/null || fail "no installation of the anti-virus"
gone '^setup$' 10 || fail "the installation did not end"
close "$soft"
gone '^soft$' 5 || fail "the software shop did not close"

click "$main" 50 68     # "РАБОТА"
jobs=$(window '^ПОИСК РАБОТЫ$' 10) || fail "no job window"
click "$jobs" 71 222    # "Босс 500$/час"
click "$jobs" 77 263    # "OK"
gone '^ПОИСК РАБОТЫ$' 5 || fail "the job window did not close"
sleep 10                # the boss earns a dollar a millisecond

click "$main" 50 226    # "БАНК"
bank=$(window '^Банк$' 10) || fail "no bank"
click "$bank" 40 95     # the deposit's amount
xdotool type 1000
click "$bank" 60 127    # "Положить"
close "$bank"
gone '^Банк$' 5 || fail "the bank did not close"

click "$main" 50 164    # "ИНТЕРНЕТ": connects in three seconds
net=$(window '^internet$' 10) || fail "no internet window"
answer '^Information$'
click "$net" 17 67      # "Inet_soft"
click "$net" 153 141    # "Качать"
window '^Downloading$' 10 >/dev/null || fail "no download"
answer '^Information$'  # the download is complete
click "$net" 17 141     # "Disconnect"
gone '^internet$' 5 || fail "the internet window did not close"

click "$main" 133 7     # the menu "Строка"
click "$main" 162 44    # "Скорость"
speed=$(window '^скорость$' 10) || fail "no speed window"
click "$speed" 120 102  # the interval's edit
xdotool type 90
press "$speed" BackSpace
close "$speed"
gone '^скорость$' 5 || fail "the speed window did not close"

click "$main" 184 7     # the menu "Музыка"
click "$main" 219 44    # "управление": the media player's buttons show
click "$main" 223 246   # its pause
# Without a sound font the music never opened: its pause says so in a box.
box=$(window '^zubrix$' 1) && press "$box" Return

press "$main" ctrl+s
saving=$(window '^Сохранение игры$' 10) || fail "no save dialog"
press "$saving" ctrl+a
xdotool type "$HOME/game.sav"
press "$saving" Return
gone '^Сохранение игры$' 5 || fail "the save dialog did not close"
for _ in $(seq 20); do
    [ -s "$HOME/game.sav" ] && break
    sleep 0.2
done
[ -s "$HOME/game.sav" ] || fail "no saved game"
press "$main" ctrl+l
loading=$(window '^Загрузка игры' 10) || fail "no load dialog"
press "$loading" ctrl+a
xdotool type "$HOME/game.sav"
press "$loading" Return
gone '^Загрузка игры' 5 || fail "the load dialog did not close"

while [ $((SECONDS - began)) -lt 62 ]; do sleep 1; done
press "$main" ctrl+e
answer '^Information$'  # the farewell
ends_by_itself

recording="$work/game.scn"
grep -q '^state$' "$recording" || fail "the recording has no end state: $(cat "$recording")"
for action in 'click hard.BitBtn8' 'click soft.Button11' 'click Form4.RadioButton8' \
    'click bank.Button1' 'click internet.Button5' 'menu main.N11' 'menu main.N14' \
    'menu main.N15'; do
    grep -q "^$action" "$recording" || fail "the recording lacks '$action': $(cat "$recording")"
done
grep -q '^# file wrote "~/game.sav" fnv1a64=' "$recording" || fail "the saved game is not noted"
grep -q '^file ~/game.sav$' "$recording" || fail "the saved game's path is not by the home folder"
grep -qF "$work/home1" "$recording" && fail "the recording shows the home folder: $(cat "$recording")"
grep -q '^edit speed.Edit1 "9"$' "$recording" || fail "the BackSpace is not one edit"
grep -q '^media main.MediaPlayer1 pause$' "$recording" || fail "the media player's pause is missing"
money=$(sed -n 's/^# main.money="\([0-9]*\)"$/\1/p' "$recording")
[ "${money:-0}" -gt 9000 ] || fail "the boss job earned too little: ${money:-none}"

# The receiver: another home folder, another working folder, the recorder's saved game gone.
rm "$work/home1/game.sav"
before=$(snapshot)
cd "$work/elsewhere" || exit 1
HOME="$work/home2" "$game" --headless --check "$recording" >"$work/out/replay.out" \
    2>"$work/out/replay.err" || fail "the replay differs: $(cat "$work/out/replay.err")"
grep -q "files differ" "$work/out/replay.err" && fail "the replay's files differ: $(cat "$work/out/replay.err")"
[ "$(snapshot)" = "$before" ] || fail "the check changed files: $(diff <(echo "$before") <(snapshot))"
HOME="$work/home2" SDL_AUDIODRIVER=dummy XDG_CACHE_HOME="$work/cache" timeout 120 \
    "$game" --play "$recording" --speed 8 >"$work/out/play.out" 2>"$work/out/play.err" ||
    fail "--play of the recording ended with status $?: $(cat "$work/out/play.err")"
[ "$(snapshot)" = "$before" ] || fail "--play changed files: $(diff <(echo "$before") <(snapshot))"
# The game ends with its farewell before the recording's `state`: every action was done as recorded.
grep ' refused ' "$work/out/play.err" >&2 && fail "--play refused actions the recording did"
cd "$work" || exit 1

tac "$recording" | sed '0,/^type bank.Edit1 0$/s//type bank.Edit1 1/' | tac >"$work/changed.scn"
cmp -s "$recording" "$work/changed.scn" && fail "no deposit digit to change: $(cat "$recording")"
"$game" --headless --check "$work/changed.scn" >/dev/null 2>"$work/changed.err"
status=$?
[ "$status" -eq 1 ] || fail "a changed deposit was not found (status $status)"
grep -q 'check: the final state differs: main.money: recorded' "$work/changed.err" ||
    fail "the check does not name the deposit: $(cat "$work/changed.err")"
awk 'cut || $0 != "click main.Button1" { print; next } { cut = 1 }' "$recording" >"$work/cut.scn"
cmp -s "$recording" "$work/cut.scn" && fail "no job window's opening to cut: $(cat "$recording")"
"$game" --headless --check "$work/cut.scn" >/dev/null 2>"$work/cut.err"
status=$?
[ "$status" -eq 1 ] || fail "a recording with its middle cut was not found (status $status)"
grep -q '^check: line [0-9]* ([a-z]* Form4\.[A-Za-z0-9]*) was done in the recording, refused on replay' \
    "$work/cut.err" || fail "the check does not name the line: $(cat "$work/cut.err")"
played=$((SECONDS - began))
SOUND_DRIVER=no-such-driver enter_as "" ZIZAV-Anonymous --record "$work/stopped.scn"
kill -TERM "$game_pid"
wait "$game_pid"
game_pid=
grep -q '^state$' "$work/stopped.scn" || fail "a stopped game left no end state: $(cat "$work/stopped.scn")"
grep -q '^platform media form1.MediaPlayer1 open "' "$work/stopped.scn" ||
    fail "the failed sound device is not recorded: $(cat "$work/stopped.scn")"
"$game" --headless --check "$work/stopped.scn" >/dev/null 2>"$work/stopped.err" ||
    fail "the stopped game's replay differs: $(cat "$work/stopped.err")"

echo "ok: $played s in the window, recorded, replayed elsewhere to $money dollars, played too," \
    "no file changed; a changed deposit and a cut fail; a failed sound device replays"
