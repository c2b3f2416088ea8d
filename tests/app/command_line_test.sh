#!/usr/bin/env bash
# Runs the game's executable with each command line of the table below, with no display at all,
# and checks its exit status and where the usage went: none of these may open the window or abort.
# Usage: command_line_test.sh PATH_TO_ZUBRIX [window]   (window: the build has the window)
set -u

game=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/folder"
mkfifo "$work/fifo"
printf 'wait 10\n' >"$work/ok.scn"
cd "$work" || exit 1

failures=0
# arguments | exit status | the stream that holds the usage (out, err or none) | text expected there
cases=(
    "--help|0|out|--headless FILE|-"
    "--version|0|none|zubrix "
    "--bogus|2|err|unknown option --bogus"
    "-x|2|err|unknown option -x"
    "stray|2|err|unexpected argument stray"
    "--headless|2|err|--headless needs"
    "--headless folder|2|none|zubrix: cannot open scenario folder: not a regular file"
    "--headless missing.scn|2|none|zubrix: cannot open scenario missing.scn: No such file or directory"
    "--headless ok.scn|0|none|show form1"
    "--lang en --headless ok.scn|0|none|show form1"
    "--lang fr|2|err|--lang needs ru or en"
    "--headless /dev/zero|2|none|zubrix: cannot open scenario /dev/zero: not a regular file"
    "--headless fifo|2|none|zubrix: cannot open scenario fifo: not a regular file"
    "--headless --check folder|2|none|zubrix: cannot open scenario folder: not a regular file"
)
# A scenario the window cannot play, or a recording it cannot write, is refused before the window
# opens (there is no display).
if [[ ${2:-} == window ]]; then
    cases+=(
        "--play folder|2|none|zubrix: cannot open scenario folder: not a regular file"
        "--play /dev/zero|2|none|zubrix: cannot open scenario /dev/zero: not a regular file"
        "--play fifo|2|none|zubrix: cannot open scenario fifo: not a regular file"
        "--record /dev/full|2|none|cannot write the recording /dev/full: not a regular file or a terminal"
        "--record fifo|2|none|cannot write the recording fifo: not a regular file or a terminal"
        "--record folder|2|none|cannot write the recording folder: not a regular file"
        "--record missing/x.scn|2|none|cannot write the recording missing/x.scn: No such file"
    )
fi
for row in "${cases[@]}"; do
    IFS='|' read -r args want where text <<<"$row"
    text=${row#*|*|*|}
    # shellcheck disable=SC2086  # the arguments are split on purpose
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM SDL_AUDIODRIVER=dummy \
        "$game" $args >out.txt 2>err.txt </dev/null
    status=$?
    both=$(cat out.txt err.txt)
    problem=
    [[ $status == "$want" ]] || problem="exit status $status, expected $want"
    [[ $both == *"$text"* ]] || problem+=" no \"$text\" in the output"
    case $where in
    out) grep -q '^usage: ' out.txt && ! grep -q '^usage: ' err.txt || problem+=" usage not on stdout only" ;;
    err) grep -q '^usage: ' err.txt && ! grep -q '^usage: ' out.txt || problem+=" usage not on stderr only" ;;
    none) ! grep -q '^usage: ' out.txt err.txt || problem+=" usage printed" ;;
    esac
    if [[ -n $problem ]]; then
        echo "FAIL: zubrix $args: $problem"
        echo "--- stdout:"; cat out.txt
        echo "--- stderr:"; cat err.txt
        failures=$((failures + 1))
    fi
done

# Without a display the window's modes end with one line that says so, and status 1: with
# DISPLAY unset, and naming a display that no server holds.
free=1000
while [[ -e /tmp/.X11-unix/X$free || -e /tmp/.X$free-lock ]]; do free=$((free + 1)); done
displays=()
[[ ${2:-} == window ]] && displays=("" ":$free")
for display in "${displays[@]}"; do
    for args in "" "--record game.scn"; do
        # shellcheck disable=SC2086  # the arguments are split on purpose
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM SDL_AUDIODRIVER=dummy \
            ${display:+DISPLAY=$display} "$game" $args >out.txt 2>err.txt </dev/null
        status=$?
        named=${display:+\"$display\"}
        want="zubrix: cannot open the display ${named:-(DISPLAY is not set)}; zubrix --headless FILE plays without one"
        if [[ $status != 1 || -s out.txt || "$(cat err.txt)" != "$want" ]]; then
            echo "FAIL: DISPLAY=$display zubrix $args: exit status $status, expected 1 and only: $want"
            echo "--- stdout:"; cat out.txt
            echo "--- stderr:"; cat err.txt
            failures=$((failures + 1))
        fi
    done
done

((failures == 0)) && echo "all ${#cases[@]} command lines behave, and none opens a window without a display"
((failures == 0))
