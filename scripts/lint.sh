#!/usr/bin/env bash
# The project's lint: clang-format (the layout of .clang-format) over src/, tests/ and bench/,
# and clang-tidy (the checks of .clang-tidy) over src/ with the build's compile_commands.json.
# Changes no file. Prints what it finds and a count; exits 1 when it found anything.
#   scripts/lint.sh [BUILD_DIR]    (default build/, configured and built when it is missing)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --lint

build=${1:-build}
if [[ ! -f "$build/compile_commands.json" ]]; then
    cmake --preset default -B "$build" >/dev/null
fi
# Generated sources (the Qt meta-object code) must exist for clang-tidy to parse the Qt files.
cmake --build "$build" >/dev/null

# The project's files that match the patterns: git's list (the tracked ones and the new ones it
# does not ignore) in a checkout, every file below the patterns' folders elsewhere (an unpacked
# source tarball).
project_files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard "$@"
    else
        local pattern
        for pattern in "$@"; do find "${pattern%%/*}" -path "$pattern" -type f; done | sort -u
    fi
}

mapfile -t format_files < <(project_files \
    'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
unformatted=0
for f in "${format_files[@]}"; do
    if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then
        echo "clang-format: $f"
        unformatted=$((unformatted + 1))
    fi
done

if [[ ! -f build-web/compile_commands.json ]]; then
    cmake --preset web >/dev/null
fi
# The files each build compiles, by its compile commands: the web platform's only with emscripten.
compiled() {
    python3 -c 'import json, os, sys
for entry in json.load(open(sys.argv[1])):
    print(os.path.relpath(entry["file"]))' "$1/compile_commands.json" | sort -u
}
mapfile -t sources < <(project_files 'src/*.cpp' | sort)
mapfile -t web_files < <(comm -12 <(printf '%s\n' "${sources[@]}") \
    <(comm -23 <(compiled build-web) <(compiled "$build")))
mapfile -t tidy_files < <(comm -23 <(printf '%s\n' "${sources[@]}") \
    <(printf '%s\n' "${web_files[@]}"))
tidy_log=$(mktemp)
trap 'rm -f "$tidy_log"' EXIT
printf '%s\n' "${tidy_files[@]}" |
    xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet \
        --extra-arg=-Wno-unknown-warning-option >"$tidy_log" 2>/dev/null || true
# The web platform's files are checked with the web build's compile commands, for emscripten's
# target and system headers. Only their own warnings count (the headers they share are checked
# by the native build's run above).
sysroot=$(em-config CACHE)/sysroot
own=$(printf '%s\n' "${web_files[@]/#/$PWD/}" | paste -sd '|')
printf '%s\n' "${web_files[@]}" |
    xargs -P "$(nproc)" -n 1 clang-tidy -p build-web --quiet \
        --extra-arg=--target=wasm32-unknown-emscripten --extra-arg=--sysroot="$sysroot" \
        --extra-arg=-Xclang --extra-arg=-iwithsysroot/include/compat \
        --extra-arg=-D__EMSCRIPTEN__ --extra-arg=-Wno-unknown-warning-option 2>/dev/null |
    grep -E "^($own):" >>"$tidy_log" || true
tidy_files+=("${web_files[@]}")
# A header's warning is reported by every file that includes it: count each place once.
warnings=$(grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error):' "$tidy_log" | sort -u || true)
if [[ -n "$warnings" ]]; then
    echo "$warnings"
fi
warning_count=$(grep -c . <<<"$warnings" || true)
warned_files=$(cut -d: -f1 <<<"$warnings" | sort -u | grep -c . || true)

echo "lint: ${#format_files[@]} files checked by clang-format, $unformatted not formatted;" \
    "${#tidy_files[@]} files checked by clang-tidy, $warning_count warnings in $warned_files files"
((unformatted == 0 && warning_count == 0))
