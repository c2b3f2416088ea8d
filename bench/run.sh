#!/usr/bin/env bash
# Builds the benchmarks (Release, build-bench/ or BUILD_DIR) and prints each figure beside its
# target: min / median / max of interleaved rounds, and the ratio to its yardstick measured in the
# same run (paired by round). The window figures run the real window on a virtual display of
# their own (Xvfb on a free display number, no window manager) with SDL's dummy sound device
# unless SDL_AUDIODRIVER says otherwise, and a music cache of their own. Takes about four minutes.
# Ends with status 1 when `zubrix --bench` plays another game than bench/signature.txt says.
#   bench/run.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(realpath -m "${1:-build-bench}")
rounds=7

scripts/setup.sh --test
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
row() { printf '%-40s %-26s %-40s %-9s %s\n' "$@"; }

row "figure" "zubrix" "yardstick" "target" ""
row "------" "------" "---------" "------" ""

# --- The headless game: `zubrix --bench` (499 s at the boss job), against a bare timer loop ------
signature_file=$root/bench/signature.txt
game_rate=() loop_rate=() rate_ratio=() whole=()
for _ in $(seq "$rounds"); do
    start=$(date +%s%N)
    out=$("$build/zubrix" --bench)
    whole+=($(( ($(date +%s%N) - start) / 1000000 )))
    if [[ "$out" != "$(cat "$signature_file") "* ]]; then
        echo "$out" >&2
        echo "zubrix --bench played another game than bench/signature.txt" >&2
        exit 1
    fi
    game_rate+=("$(field events_per_second "$out")")
    events=$(field events "$out") signature=$(field transcript "$out")
    loop=$("$build/bench/tight_loop" 499000 3)
    loop_rate+=("$(field events_per_second "$loop")")
    rate_ratio+=("$(calc %.3f "${game_rate[-1]} / ${loop_rate[-1]}")")
done
mega() { for v in "$@"; do calc %.1f "$v / 1e6"; echo; done; }
row "zubrix --bench, 499 s at the boss job" "$events events, hash $signature" "" "" ""
row "  events per second (M/s)" "$(mega "${game_rate[@]}" | spread)" \
    "tight loop $(mega "${loop_rate[@]}" | spread)" ">= 0.9x" ""
r=$(printf '%s\n' "${rate_ratio[@]}" | median)
row "  ratio to the tight loop" "$(printf '%s\n' "${rate_ratio[@]}" | spread)" "" ">= 0.9x" \
    "$(verdict "$r" '>=' 0.9)"
row "  whole process, three games (ms)" "$(printf '%s\n' "${whole[@]}" | spread)" "" "" ""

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
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/cache
cd "$build"

# The first start renders the music into the cache (started again until the rendering is whole);
# the others play it from there.
for _ in 1 2 3 4 5; do
    out=$(bench/window_watch "Введите имя:" 3000 ./zubrix)
    first_kb=${first_kb:-$(field vmhwm_kb "$out")}
    compgen -G "$XDG_CACHE_HOME/zubrix/music-*.pcm" >/dev/null && break
done

game_ms=() bare_ms=() game_kb=() sound_kb=() label_kb=() start_ratio=() memory_ratio=()
for _ in $(seq "$rounds"); do
    out=$(bench/window_watch "Введите имя:" 1000 ./zubrix)
    game_ms+=("$(field startup_ms "$out")") game_kb+=("$(field vmhwm_kb "$out")")
    out=$(bench/window_watch bare 1000 bench/bare_label)
    bare_ms+=("$(field startup_ms "$out")") label_kb+=("$(field vmhwm_kb "$out")")
    out=$(bench/window_watch "bare sound" 1000 bench/bare_sound)
    sound_kb+=("$(field vmhwm_kb "$out")")
    start_ratio+=("$(calc %.3f "${game_ms[-1]} / ${bare_ms[-1]}")")
    memory_ratio+=("$(calc %.3f "${game_kb[-1]} / ${sound_kb[-1]}")")
done
mib() { for v in "$@"; do calc %.1f "$v / 1024"; echo; done; }
list() { printf '%s\n' "$@"; }
r=$(list "${start_ratio[@]}" | median)
row "start-up to the first window (ms)" "$(list "${game_ms[@]}" | spread)" \
    "bare label $(list "${bare_ms[@]}" | spread)" "" ""
row "  ratio, paired by round" "$(list "${start_ratio[@]}" | spread)" "" "<= 1.1x" \
    "$(verdict "$r" '<=' 1.1)"
r=$(list "${memory_ratio[@]}" | median)
row "peak memory VmHWM 1 s after (MiB)" "$(mib "${game_kb[@]}" | spread)" \
    "Qt+SDL2_mixer $(mib "${sound_kb[@]}" | spread)" "" ""
row "  ratio, paired by round" "$(list "${memory_ratio[@]}" | spread)" \
    "bare label $(mib "${label_kb[@]}" | spread)" "<= 1.1x" "$(verdict "$r" '<=' 1.1)"
row "  the first start (renders the music)" "$(mib "$first_kb") MiB" "" "" ""

# Idle: three games with the quiet schedule timer, three with a plain one and three moving labels
# (the yardstick: a label moved every 90 ms, as the running line is), side by side, each
# measuring its own CPU over the same spans.
idle_pids=()
for i in 1 2 3; do
    bench/window_bench idle >"$work/idle$i" &
    idle_pids+=($!)
    bench/window_bench idle plain >"$work/plain$i" &
    idle_pids+=($!)
    bench/moving_label >"$work/label$i" &
    idle_pids+=($!)
done
wait "${idle_pids[@]}"
phase() {  # FILE... -> the cpu_percent of phase $phase in each
    for f in "$@"; do sed -n "s/^phase=$phase .*cpu_percent=\([^ ]*\).*/\1/p" "$f"; done
}
# The goal holds once the music has played its first ten seconds: the start's work is not idle.
declare -A goal=([first]="" [steady]=1.2 [after]=1.2)
declare -A title=([first]="first 10 s, music playing" [steady]="17-59 s, music playing"
                  [after]="after the music has ended")
for phase in first steady after; do
    quiet=$(phase "$work"/idle? | spread) plain=$(phase "$work"/plain? | spread)
    label=$(phase "$work"/label? | spread)
    r=$(calc %.3f "$(phase "$work"/idle? | median) / $(phase "$work"/label? | median)")
    row "idle CPU %, ${title[$phase]}" "$quiet" "moving label $label" "" ""
    if [[ -n "${goal[$phase]}" ]]; then
        row "  ratio of the medians" "$r" "" "<= ${goal[$phase]}x" \
            "$(verdict "$r" '<=' "${goal[$phase]}")"
    else
        row "  ratio of the medians" "$r" "" "" ""
    fi
    row "  with a plain schedule timer" "$plain" "" "" ""
done
for f in "$work"/idle?; do
    sed -n 's/^phase=after .*main_thread_percent=\([^ ]*\).*/\1/p' "$f"
done >"$work/after_main"
row "  after the end: of it the main thread" "$(spread <"$work/after_main")" "" "" ""

# The 1 ms job against a label counting at a bare 1 ms Qt timer, in rounds.
wage_ticks=() wage_cpu=() bare_ticks=() bare_cpu=() wage_ratio=()
for _ in 1 2 3; do
    out=$(bench/window_bench wage)
    wage_ticks+=("$(field ticks_per_second "$out")") wage_cpu+=("$(field cpu_percent "$out")")
    out=$(bench/ticking_label)
    bare_ticks+=("$(field ticks_per_second "$out")") bare_cpu+=("$(field cpu_percent "$out")")
    wage_ratio+=("$(calc %.3f "${wage_cpu[-1]} / ${bare_cpu[-1]}")")
done
r=$(list "${wage_ticks[@]}" | median)
row "wage ticks per second, the 1 ms job" "$(list "${wage_ticks[@]}" | spread)" \
    "ticking label $(list "${bare_ticks[@]}" | spread)" ">= 990" "$(verdict "$r" '>=' 990)"
r=$(list "${wage_cpu[@]}" | median)
row "  its CPU % of a core" "$(list "${wage_cpu[@]}" | spread)" \
    "ticking label $(list "${bare_cpu[@]}" | spread)" "<= 3" "$(verdict "$r" '<=' 3)"
row "  ratio, paired by round" "$(list "${wage_ratio[@]}" | spread)" "" "" ""

# The running line of a news.txt of 1 MiB (the normal one over and over, cut at a line's end)
# against the normal one, side by side in rounds: the idle CPU and the peak memory.
mkdir -p "$work/news" "$work/bignews"
cp "$build/bench/news.txt" "$work/news/news.txt"
news_bytes=$(stat -c %s "$work/news/news.txt")
for _ in $(seq $((1048576 / news_bytes))); do cat "$work/news/news.txt"; done >"$work/bignews/news.txt"
head -c $((1048576 - $(stat -c %s "$work/bignews/news.txt"))) "$work/news/news.txt" | sed '$d' \
    >>"$work/bignews/news.txt"
line_cpu=() normal_cpu=() line_kb=() normal_kb=() cpu_ratio=() kb_ratio=()
for _ in 1 2 3; do
    big=$(cd "$work/bignews" && "$build/bench/window_bench" line)
    normal=$(cd "$work/news" && "$build/bench/window_bench" line)
    line_cpu+=("$(field cpu_percent "$big")") normal_cpu+=("$(field cpu_percent "$normal")")
    line_kb+=("$(field vmhwm_kb "$big")") normal_kb+=("$(field vmhwm_kb "$normal")")
    cpu_ratio+=("$(calc %.3f "${line_cpu[-1]} / ${normal_cpu[-1]}")")
    kb_ratio+=("$(calc %.3f "${line_kb[-1]} / ${normal_kb[-1]}")")
done
row "running line of a 1 MiB news.txt" "" "" "" ""
row "  idle CPU %, 2-12 s" "$(list "${line_cpu[@]}" | spread)" \
    "normal news $(list "${normal_cpu[@]}" | spread)" "" ""
r=$(list "${cpu_ratio[@]}" | median)
row "  ratio, paired by round" "$(list "${cpu_ratio[@]}" | spread)" "" "<= 1.5x" \
    "$(verdict "$r" '<=' 1.5)"
row "  peak memory VmHWM (MiB)" "$(mib "${line_kb[@]}" | spread)" \
    "normal news $(mib "${normal_kb[@]}" | spread)" "" ""
r=$(list "${kb_ratio[@]}" | median)
row "  ratio, paired by round" "$(list "${kb_ratio[@]}" | spread)" "" "<= 1.5x" \
    "$(verdict "$r" '<=' 1.5)"

out=$(bench/audio_bench)
row "sound alone: start sound and music" "" "" "" ""
row "  opened and started, libraries too" "$(field start_ms "$out") ms" "" "" ""
row "  loaded, on the sound's own thread" "$(field ready_ms "$out") ms" "" "" ""
row "  CPU % while the music plays, 10 s" "$(calc %.2f "$(field cpu_percent "$out")")" "" "" ""
