#!/usr/bin/env bash
# Builds the benchmarks (Release, build-bench/ or BUILD_DIR) and prints each figure beside its
# target. The window figures run the real window on a virtual display of their own (Xvfb, no
# window manager) with SDL's dummy sound device unless SDL_AUDIODRIVER says otherwise.
#   bench/run.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(realpath -m "${1:-build-bench}")
rounds=7

scripts/setup.sh
cmake --preset bench -B "$build" >/dev/null
log=$(mktemp)
if ! cmake --build "$build" >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work" "$log"
}
trap cleanup EXIT

field() { sed -n "s/.*\<$1=\([^ ]*\).*/\1/p" <<<"$2"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# min / median / max of the numbers on standard input
spread() { sort -g | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print v[1] " / " m " / " v[NR] }'; }
calc() { awk "BEGIN { printf \"$1\", $2 }"; }
# verdict VALUE >=|<= TARGET
verdict() { awk -v v="$1" -v t="$3" -v op="$2" 'BEGIN { print ((op == ">=") ? v >= t : v <= t) ? "ok" : "MISSED" }'; }
row() { printf '%-40s %-30s %-24s %-10s %s\n' "$@"; }

row "figure" "zubrix" "yardstick" "target" ""
row "------" "------" "---------" "------" ""

# --- The headless game: 499 s at the boss job, against a bare timer loop of its shape -----------
scenario=$root/bench/scenarios/boss_499s.scn
game_rate=() loop_rate=() rate_ratio=()
for _ in $(seq "$rounds"); do
    if ! out=$("$build/bench/headless_bench" "$scenario" 3 "${scenario%.scn}.sig"); then
        echo "$out" >&2
        echo "the headless benchmark played another game than bench/scenarios/boss_499s.sig" >&2
        exit 1
    fi
    game_rate+=("$(field events_per_second "$out")")
    events=$(field events "$out") signature=$(field transcript "$out")
    loop=$("$build/bench/tight_loop" 499000 3)
    loop_rate+=("$(field events_per_second "$loop")")
    rate_ratio+=("$(calc %.3f "${game_rate[-1]} / ${loop_rate[-1]}")")
done
whole=()
for _ in $(seq "$rounds"); do
    start=$(date +%s%N)
    (cd "$work" && "$build/zubrix" --headless "$scenario" >/dev/null)
    whole+=($(( ($(date +%s%N) - start) / 1000000 )))
done
mega() { for v in "$@"; do calc %.1f "$v / 1e6"; echo; done; }
row "headless, 499 s at the boss job" "$events events, hash $signature" "" "" ""
row "  events per second (M/s)" "$(mega "${game_rate[@]}" | spread)" \
    "tight loop $(mega "${loop_rate[@]}" | spread)" ">= 0.9x" ""
r=$(printf '%s\n' "${rate_ratio[@]}" | median)
row "  ratio to the tight loop" "$(printf '%s\n' "${rate_ratio[@]}" | spread)" "" ">= 0.9x" \
    "$(verdict "$r" '>=' 0.9)"
row "  zubrix --headless, whole process (ms)" "$(printf '%s\n' "${whole[@]}" | spread)" "" "" ""

# --- The real window ----------------------------------------------------------------------------
if [[ ! -x "$build/bench/window_bench" ]]; then
    echo "(the window figures need the Qt front end: $build/bench/window_bench is not built)"
    exit 0
fi
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export XDG_RUNTIME_DIR=$work
cd "$build"

game_ms=() bare_ms=() game_kb=() bare_kb=()
for _ in $(seq "$rounds"); do
    out=$(bench/window_watch "Введите имя:" 1000 ./zubrix)
    game_ms+=("$(field startup_ms "$out")") game_kb+=("$(field vmhwm_kb "$out")")
    out=$(bench/window_watch bare 1000 bench/bare_label)
    bare_ms+=("$(field startup_ms "$out")") bare_kb+=("$(field vmhwm_kb "$out")")
done
g=$(printf '%s\n' "${game_ms[@]}" | median) b=$(printf '%s\n' "${bare_ms[@]}" | median)
ratio=$(calc %.2f "$g / $b")
row "start-up to the start window (median)" "$g ms (${ratio}x)" "bare Qt label $b ms" "<= 1.2x" \
    "$(verdict "$ratio" '<=' 1.2)"
g=$(printf '%s\n' "${game_kb[@]}" | median) b=$(printf '%s\n' "${bare_kb[@]}" | median)
ratio=$(calc %.2f "$g / $b")
row "peak memory VmHWM, 1 s after (median)" "$((g / 1024)) MiB (${ratio}x)" \
    "bare Qt label $((b / 1024)) MiB" "<= 1.2x" "$(verdict "$ratio" '<=' 1.2)"

out=$(bench/window_bench idle)
bare=$(bench/bare_timer)
cpu=$(field cpu_percent "$out")
row "idle CPU, main window, no job, 10 s" "$(calc %.2f "$cpu") % of a core" \
    "1 ms Qt timer $(calc %.2f "$(field cpu_percent "$bare")") %" "<= 0.5 %" \
    "$(verdict "$cpu" '<=' 0.5)"
row "  of it the main thread" "$(calc %.2f "$(field main_thread_percent "$out")") %" \
    "$(calc %.2f "$(field main_thread_percent "$bare")") %" "" ""

out=$(bench/audio_bench)
row "sound alone: start sound and music" "" "" "" ""
row "  opened and started, game's thread" "$(field start_ms "$out") ms" "" "" ""
row "  loaded, on the sound's own thread" "$(field ready_ms "$out") ms" "" "" ""
row "  CPU while the music plays, 10 s" "$(calc %.2f "$(field cpu_percent "$out")") % of a core" \
    "" "" ""

out=$(bench/window_bench wage)
ticks=$(field ticks_per_second "$out")
row "wage ticks per second, 1 ms wage timer" "$(calc %.1f "$ticks")" "" ">= 980" \
    "$(verdict "$ticks" '>=' 980)"
