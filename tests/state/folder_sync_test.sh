#!/usr/bin/env bash
# A save whose folder cannot be synced to the disk after the new file has replaced the old one
# (a shim makes every folder's fsync fail): the new file is whole and in place, so the game
# reports the save as done (the status, no error box) and only warns on standard error that a
# crash may lose it.
# Usage: folder_sync_test.sh PATH_TO_ZUBRIX PATH_TO_THE_SHIM
set -u

game=$(realpath "$1")
shim=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
printf 'old\r\n' >game.sav
printf 'click form1.Button2\nclick form1.Button1\nwait 1\nmenu main.N11\nfile game.sav\nprint main.StatusBar1\n' >save.scn
# A sanitized game takes the shim before its runtime all the same.
LD_PRELOAD=$shim ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
    "$game" --headless save.scn >out.txt 2>err.txt
status=$?
failures=0
check() {  # what, then the command that must succeed
    local what=$1
    shift
    "$@" || {
        echo "FAIL: $what"
        failures=$((failures + 1))
    }
}
check "the run ends with status 0 (it had $status)" test "$status" -eq 0
check "no error box" bash -c '! grep -q "^t=[0-9]* message error" out.txt'
check "the status says the game is saved" grep -q 'panel0="сохранена' out.txt
check "standard error warns of the folder" grep -q 'game.sav is saved, but its folder could not be synced' err.txt
check "the new file is in place" grep -q '^Memo1' game.sav
check "no temporary file is left" test "$(ls -A | grep -c '^\.zubrix-save')" -eq 0
if ((failures > 0)); then
    echo "--- transcript:"; cat out.txt
    echo "--- standard error:"; cat err.txt
    exit 1
fi
echo "ok: saved, reported as saved, the folder's sync failure warned of"
