#!/usr/bin/env bash
# A monkey in front of the real window: for a bounded time it clicks at random spots of the
# game's visible windows, presses random keys (Enter, Esc, Tab, Space, letters, digits, the
# game's shortcuts) and answers the file dialogs with names of damaged saves, a folder, a pipe,
# a device, a missing folder and a very long name. A game that ends by its own rules is started
# again. Fails when the game crashes, a sanitizer reports, or a window stops answering the ping.
# Usage: monkey_test.sh PATH_TO_ZUBRIX PATH_TO_XPING [SECONDS] [SEED]  (SECONDS defaults to 60;
# ZUBRIX_MONKEY_SECONDS sets it too, for a longer run). Exit 77 when Xvfb or xdotool is missing.
set -u

game=$(realpath "$1")
xping=$(realpath "$2")
seconds=${3:-${ZUBRIX_MONKEY_SECONDS:-60}}
seed=${4:-$$}
RANDOM=$seed
echo "monkey: seed $seed, $seconds s (monkey_test.sh GAME XPING $seconds $seed repeats it)"
fixtures="$(cd "$(dirname "$0")/../../fuzz/corpus/SavedGame" && pwd)"
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

mkdir -p "$work/saves" "$work/folder.sav"
cp "$fixtures"/* "$work/saves/"
mkfifo "$work/pipe.sav"
long=$(printf 'ж%.0s' $(seq 127)).
names=("$work/saves/"* "$work/folder.sav" "$work/pipe.sav" /dev/zero "$work/missing/x.sav"
       "$work/saves/new.sav" "$work/$long" "$work/saves")
keys=(Return Return Return Escape Escape Tab space a z 1 5 0 minus BackSpace ctrl+s ctrl+s ctrl+l ctrl+l ctrl+p
      ctrl+t ctrl+e F1 alt+F4 Up Down)

pick() {  # one of the arguments at random
    local all=("$@")
    echo "${all[RANDOM % ${#all[@]}]}"
}

# The game must be alive, silent on sanitizers, and answer the ping on its windows.
check() {
    grep -qE 'ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer' "$work/game.log" &&
        fail "a sanitizer report (games played: $games)"
    local id status
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null | head -3); do
        # A loaded machine may be slow to answer: a window stops answering when it leaves two
        # pings of 20 seconds each unanswered.
        "$xping" "$id" 20 || "$xping" "$id" 20
        status=$?
        # 2: the window has gone meanwhile; a game that has ended is looked at by the caller.
        if ((status == 1)) && kill -0 "$game_pid" 2>/dev/null; then
            fail "window $(xdotool getwindowname "$id" 2>/dev/null) stops answering"
        fi
    done
}

# A game that has ended: by its rules (status 0) it is started again; anything else fails.
restart_if_ended() {
    kill -0 "$game_pid" 2>/dev/null && return 0
    wait "$game_pid"
    local status=$?
    check
    [ "$status" -eq 0 ] || fail "the game ended with status $status (games played: $games)"
    games=$((games + 1))
    mv "$work/game.log" "$work/game-$games.log"
    start_game
    sleep 1
}

act() {
    local ids id name geometry w h
    # By the game's process: its popup menus have no title.
    ids=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null) || return 0
    id=$(pick $ids)
    name=$(xdotool getwindowname "$id" 2>/dev/null) || return 0
    seen[$name]=1
    case "$name" in
        "Сохранение игры" | Загрузка* | Открыть* | Open* | Save*)
            xdotool windowfocus --sync "$id" 2>/dev/null
            dialogs=$((dialogs + 1))
            if ((RANDOM % 4 == 0)); then
                xdotool key --clearmodifiers Escape
            else
                xdotool key --clearmodifiers ctrl+a
                xdotool type --delay 0 "$(pick "${names[@]}")"
                xdotool key --clearmodifiers Return
            fi
            return 0
            ;;
        "Введите имя:")
            # Half the time the way in, as a player takes it: agree ("x"), then start.
            if ((RANDOM % 2 == 0)); then
                xdotool mousemove --window "$id" 4 35 click 1 2>/dev/null
                sleep 0.2
                xdotool mousemove --window "$id" 219 49 click 1 2>/dev/null
                return 0
            fi
            ;;
    esac
    if ((RANDOM % 3 == 0)); then
        press "$id" "$(pick "${keys[@]}")"
    else
        geometry=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || return 0
        w=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
        h=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
        ((w > 0 && h > 0)) || return 0
        # One click in four goes to the top strip, where a main window has its menu bar.
        ((RANDOM % 4 == 0 && h > 20)) && h=20
        xdotool mousemove --window "$id" $((RANDOM % w)) $((RANDOM % h)) click 1 2>/dev/null
    fi
}

games=0
actions=0
dialogs=0
declare -A seen=()
start_game
sleep 1
end=$((SECONDS + seconds))
next_check=$((SECONDS + 5))
while ((SECONDS < end)); do
    restart_if_ended
    act
    actions=$((actions + 1))
    sleep 0.05
    if ((SECONDS >= next_check)); then
        check
        next_check=$((SECONDS + 5))
    fi
done
restart_if_ended
check
echo "monkey: $actions actions, $dialogs file dialogs answered, $games games ended by their rules" \
    "and the last one still running; ${#seen[@]} windows seen:"
printf '  %s\n' "${!seen[@]}"
