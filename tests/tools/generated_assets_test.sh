#!/usr/bin/env bash
# The committed pictures and sounds are what tools/make_icon.py and tools/make_sounds.py make:
# each script runs on a copy of itself in a scratch tree, and every file it writes must be
# byte for byte the committed one. Usage: generated_assets_test.sh SOURCE_DIR.
# Exit 77 when there is no python3.
set -u

source_dir=$(realpath "$1")
if ! command -v python3 >/dev/null; then
    echo "skipped: python3 is needed"
    exit 77
fi
# shellcheck source=../checks.sh
. "$(dirname "$0")/../checks.sh"

for script in make_icon.py make_sounds.py; do
    tree="$work/${script%.py}"
    mkdir -p "$tree/tools"
    cp "$source_dir/tools/$script" "$tree/tools/"
    python3 "$tree/tools/$script" >"$work/$script.log" 2>&1 ||
        { fail "$script failed: $(cat "$work/$script.log")"; continue; }
    made=$(cd "$tree" && find assets -type f | sort)
    [[ -n "$made" ]] || fail "$script wrote no file"
    for f in $made; do
        cmp -s "$tree/$f" "$source_dir/$f" ||
            fail "$f differs from what tools/$script makes (rerun it and commit the result)"
    done
done

finish "the committed pictures and sounds are what the tools make"
