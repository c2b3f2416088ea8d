#!/usr/bin/env bash
# Plays one scenario with the web build's zubrix.js under Node.js, in an empty folder holding the
# scenario's files (NAME.files), and compares its transcript and exit status with the expected
# ones (NAME.out, status 0), as the native scenario test does.
# Usage: scenario_test.sh NODE ZUBRIX_JS SCENARIO
set -u
node=$1
game=$(realpath "$2")
scenario=$(realpath "$3")
name=${scenario%.scn}
# shellcheck source=../checks.sh
. "$(dirname "$0")/../checks.sh"

[ -d "$name.files" ] && cp -r "$name.files/." "$work/"
cd "$work" || exit 1
"$node" "$game" --headless "$scenario" >"$work/transcript" 2>"$work/errors"
status=$?
((status == 0)) || fail "$(basename "$name"): exit status $status: $(head -c 300 "$work/errors")"
cmp -s "$work/transcript" "$name.out" || {
    diff "$name.out" "$work/transcript" | head -20
    fail "$(basename "$name"): the transcript differs from the expected one"
}
finish "ok: $(basename "$name") plays under Node.js as natively"
