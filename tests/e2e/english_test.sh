#!/usr/bin/env bash
# The game in English in a virtual X server:
# - the player's language list chooses the window's language (LANGUAGE, LC_ALL, LC_MESSAGES,
#   LANG), English only where it prefers English to Russian, the C locale Russian; `--lang`
#   overrides it;
# - a game played with `--lang en --record` (a name typed, a "Server" bought, the boss job, a
#   deposit typed in the bank, the farewell) holds the game's Russian texts in its recording, not
#   the English ones drawn, and `--headless --check` replays it to the recorded end state.
# Usage: english_test.sh PATH_TO_ZUBRIX PATH_TO_CLOSE_WINDOW PATH_TO_XPING. Exit 77 when Xvfb or
# xdotool is not installed.
set -u

game=$(realpath "$1")
close_window=$(realpath "$2")
xping=$(realpath "$3")
START_TRIES=200
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

# The start window's title with the environment and the arguments given, the caller's locale
# left out.
start_title() {  # title, then NAME=VALUE... and arguments for the game
    local title=$1
    shift
    cd "$work" || exit 1
    env -u LC_ALL -u LANGUAGE -u LC_MESSAGES -u LANG SDL_AUDIODRIVER=dummy \
        XDG_CACHE_HOME="$work/cache" "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
    START_TITLE=$title reach_start_window >/dev/null || fail "no start window \"$title\" for $*"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null
    game_pid=
}

russian='Введите имя:'
english='Enter your name:'
start_title "$english" LANG=en_US.UTF-8 "$game"
start_title "$english" LANG=ru_RU.UTF-8 LANGUAGE=en:ru "$game"
start_title "$english" LANG=ru_RU.UTF-8 LC_MESSAGES=en_GB.UTF-8 "$game"
start_title "$russian" LANG=en_US.UTF-8 LANGUAGE=ru:en "$game"
start_title "$russian" LANG=de_DE.UTF-8 "$game"
start_title "$russian" LC_ALL=C "$game"
start_title "$russian" LANG=en_US.UTF-8 "$game" --lang ru
start_title "$english" LC_ALL=C "$game" --lang en

began=$SECONDS
START_TITLE=$english enter_as zorvik ZIZAV-administrator --lang en \
    --record "$work/game.scn"

click "$main" 50 100    # "HARDWARE"
shop=$(window '^BUYING HARDWARE$' 10) || fail "no hardware shop in English"
click "$shop" 93 78     # a "Server"
gone '^BUYING HARDWARE$' 5 || fail "the purchase did not close the shop"

click "$main" 50 68     # "JOB"
jobs=$(window '^JOB SEARCH$' 10) || fail "no job window in English"
click "$jobs" 71 222    # "Boss 500$/hr"
click "$jobs" 77 263    # "OK"
gone '^JOB SEARCH$' 5 || fail "the job window did not close"
sleep 3

click "$main" 50 226    # "BANK"
bank=$(window '^Bank$' 10) || fail "no bank in English"
click "$bank" 40 95     # the deposit's amount
xdotool type 1000
click "$bank" 60 127    # "Deposit"
"$close_window" "$bank"
gone '^Bank$' 5 || fail "the bank did not close"

press "$main" ctrl+e
answer '^Information$'  # the farewell
ends_by_itself

recording="$work/game.scn"
grep -q '^state$' "$recording" || fail "the recording has no end state: $(cat "$recording")"
for line in 'click hard.BitBtn8' 'click Form4.RadioButton8' 'type bank.Edit1 0' \
    'click bank.Button1' 'menu main.N15' '# main.work="Босс 500$/час"' '# main.comp="Server"'; do
    grep -qF "$line" "$recording" || fail "the recording lacks '$line': $(cat "$recording")"
done
grep -qE 'Boss|BUYING|Deposit' "$recording" && fail "English reached the recording: $(cat "$recording")"
"$game" --headless --check "$recording" >"$work/replay.out" 2>"$work/replay.err" ||
    fail "the replay differs: $(cat "$work/replay.err")"
echo "ok: the language lists chose their languages; $((SECONDS - began)) s played in English," \
    "recorded and replayed to $(sed -n 's/^# main.money="\([0-9]*\)"$/\1/p' "$recording") dollars"
