#!/usr/bin/env bash
# Installs the build under a prefix of its own and as a staged DESTDIR moved elsewhere, checks the
# installed files, and plays a scenario with each installed game from an unrelated, empty folder:
# the help and the news must come from the installed data folder. A copy of the executable alone
# must find the data through $XDG_DATA_DIRS.
# Usage: install_test.sh BUILD_DIR
set -u

build=$(realpath "$1")
# shellcheck source=../checks.sh
. "$(dirname "$0")/../checks.sh"

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; exit 1; }
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/stage.log" 2>&1 ||
    { cat "$work/stage.log"; exit 1; }
mv "$work/stage/usr" "$work/moved"
mkdir -p "$work/lonely/bin" "$work/elsewhere"
cp "$work/prefix/bin/zubrix" "$work/lonely/bin/"

id=org.zubrix.Zubrix
installed=(
    bin/zubrix
    share/zubrix/news.txt share/zubrix/help.txt share/zubrix/intro.wav share/zubrix/Utekay.mid
    share/zubrix/news.en.txt share/zubrix/help.en.txt
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" share/man/man6/zubrix.6.gz
    "share/icons/hicolor/scalable/apps/$id.svg" share/doc/zubrix/LICENSE
)
# The window's English texts come with the window.
grep -q '^ZUBRIX_QT:BOOL=ON$' "$build/CMakeCache.txt" && installed+=(share/zubrix/zubrix_en.qm)
for size in 16 24 32 48 64 128 256; do
    installed+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
for tree in prefix moved; do
    for f in "${installed[@]}"; do
        [[ -f "$work/$tree/$f" ]] || fail "$tree: $f is not installed"
    done
done

# The validators of the desktop entry, the metainfo and the manual page, where installed.
share=$work/prefix/share
validate() {  # tool, command...
    if command -v "$1" >/dev/null; then
        "${@:2}" >"$work/validate.log" 2>&1 || fail "$(cat "$work/validate.log")"
    else
        echo "skipped: $1 is not installed"
    fi
}
validate desktop-file-validate desktop-file-validate "$share/applications/$id.desktop"
validate appstreamcli appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
man_warnings() { ! man --warnings -l "$1" 2>&1 >/dev/null | grep .; }
validate man man_warnings "$share/man/man6/zubrix.6.gz"
# The manual page names every option the program's usage lists, and their short forms.
usage=$("$work/prefix/bin/zubrix" --help)
for option in $(sed -n 's/^  \(-[a-zA-Z]\)\?[, ]*\(--[a-z-]*\).*/\1 \2/p' <<<"$usage"); do
    gzip -dc "$share/man/man6/zubrix.6.gz" | grep -qF -- "${option//-/\\-}" ||
        fail "the manual page does not name $option"
done

# The usage lists each data folder once, and not the installed executable's folder, which holds
# no data.
folders=$(XDG_DATA_DIRS="$work/prefix/share:/usr/share" "$work/prefix/bin/zubrix" --help |
    sed -n '/^The data files/,$p' | tail -n +2)
[[ -z "$(sort <<<"$folders" | uniq -d)" ]] || fail "the usage lists a folder twice: $folders"
! grep -qx "  $work/prefix/bin" <<<"$folders" || fail "the usage lists the executable's folder: $folders"
grep -qx "  $work/prefix/share/zubrix" <<<"$folders" || fail "the usage lacks the data folder: $folders"

# ... and, in its ENVIRONMENT, every variable that chooses a folder or the display the game uses.
environment=$(gzip -dc "$share/man/man6/zubrix.6.gz" | sed -n '/^\.SH ENVIRONMENT/,/^\.SH /p')
for variable in XDG_DATA_DIRS XDG_DATA_HOME XDG_CACHE_HOME DISPLAY WAYLAND_DISPLAY; do
    grep -qE "^\.BR? (.*[^A-Z_])?$variable([^A-Z_]|\$)" <<<"$environment" ||
        fail "the manual page's ENVIRONMENT does not name $variable"
done

cat >"$work/data.scn" <<'SCN'
click form1.SpeedButton1
print help.Memo1
close help
click form1.Button2
click form1.Button1
wait 100
print main.Label20
SCN
help_line=$(head -1 "$build/help.txt")
news_text=$(head -c 40 "$build/news.txt")
play() {  # label, executable, XDG_DATA_DIRS
    (cd "$work/elsewhere" && XDG_DATA_DIRS=$3 "$2" --headless "$work/data.scn") \
        >"$work/out.txt" 2>"$work/err.txt"
    local status=$?
    ((status == 0)) || fail "$1: exit status $status: $(cat "$work/err.txt")"
    ! grep -q ' message ' "$work/out.txt" || fail "$1: $(grep ' message ' "$work/out.txt")"
    grep -qF "help.Memo1 caption=\"$help_line" "$work/out.txt" || fail "$1: no help text"
    grep -qF "main.Label20 caption=\"$news_text" "$work/out.txt" || fail "$1: no news line"
}
# A folder that does not exist stands for $XDG_DATA_DIRS, so an installed game elsewhere on the
# machine cannot help.
play "--prefix" "$work/prefix/bin/zubrix" /nonexistent
play "staged DESTDIR moved" "$work/moved/bin/zubrix" /nonexistent
play "XDG_DATA_DIRS" "$work/lonely/bin/zubrix" "/nonexistent:$work/prefix/share"
[[ -z "$(ls -A "$work/elsewhere")" ]] || fail "the game wrote into the current folder"

finish "installed game finds its data from every place"
