#!/usr/bin/env bash
# zubrix.js under Node.js saves a game twice under one name: both saves succeed and the file gets
# the permissions of the process's file mask, as a native run's file does (the engine's own mask
# would leave a file nobody may write, which the second save then refuses).
# Usage: save_test.sh NODE ZUBRIX_JS
set -u
node=$1
game=$(realpath "$2")
# shellcheck source=../checks.sh
. "$(dirname "$0")/../checks.sh"

cd "$work" || exit 1
cat >save.scn <<'SCN'
click form1.Button2
click form1.Button1
wait 1
menu main.N19
file game.sav
print main.StatusBar1
wait 1
menu main.N19
file game.sav
print main.StatusBar1
SCN
umask 022
"$node" "$game" --headless save.scn >transcript 2>errors || fail "exit status $?: $(cat errors)"
saved=$(grep -c '^main.StatusBar1 .*panel0="сохранена"' transcript)
((saved == 2)) || fail "$saved of the 2 saves reported as saved: $(grep StatusBar1 transcript)"
mode=$(stat -c %a game.sav)
[ "$mode" = 644 ] || fail "the saved file has mode $mode, not 644 (umask 022)"
finish "ok: a save replaces its file under Node.js with the process's permissions"
