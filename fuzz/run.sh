#!/usr/bin/env bash
# Builds the fuzzing harnesses with clang's libFuzzer under ASan+UBSan (build-fuzz/), replays the
# committed corpus and the kept crash inputs, then fuzzes every harness at once for a bounded time.
#   fuzz/run.sh              30 seconds each (ZUBRIX_FUZZ_SECONDS=N for another time)
# What a run finds grows build-fuzz/corpus/NAME. A crash's input is written to
# fuzz/regressions/NAME/: commit it, and the replay keeps it as a regression case.
# Prints per harness the runs done and the coverage reached; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${ZUBRIX_FUZZ_SECONDS:-30}
root=$PWD
if ! command -v clang++ >/dev/null; then
    echo "fuzz: no clang++, only the corpus replays of the other builds ran" >&2
    exit 0
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
# The harnesses are those the build made (the list is fuzz/CMakeLists.txt's).
harnesses=()
for program in build-fuzz/fuzz/fuzz_*; do
    [[ -x "$program" ]] && harnesses+=("${program##*/fuzz_}")
done
pids=()
for h in "${harnesses[@]}"; do
    mkdir -p "build-fuzz/corpus/$h" "fuzz/regressions/$h"
    # The folders as absolute paths: a harness starts in the build's folder of the harnesses,
    # where the game's files are, and may work in a scratch folder of its own.
    (cd build-fuzz/fuzz && exec "./fuzz_$h" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
        -artifact_prefix="$root/fuzz/regressions/$h/" \
        "$root/build-fuzz/corpus/$h" "$root/fuzz/corpus/$h") >"build-fuzz/fuzz-$h.log" 2>&1 &
    pids+=($!)
done
failed=()
for i in "${!harnesses[@]}"; do
    h=${harnesses[$i]}
    wait "${pids[$i]}" || failed+=("$h")
    runs=$(sed -n 's/^stat::number_of_executed_units: //p' "build-fuzz/fuzz-$h.log")
    cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "build-fuzz/fuzz-$h.log" | tail -1)
    echo "fuzz: $h: ${runs:-?} runs in ${seconds} s, ${cov:-no coverage figure}"
done
# An empty regressions folder is no regression case.
rmdir fuzz/regressions/* fuzz/regressions 2>/dev/null || true
if ((${#failed[@]} > 0)); then
    for h in "${failed[@]}"; do tail -n 40 "build-fuzz/fuzz-$h.log" >&2; done
    echo "fuzz: failed: ${failed[*]} (inputs in fuzz/regressions/)" >&2
    exit 1
fi
