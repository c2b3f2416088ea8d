#!/usr/bin/env bash
# Builds the Debian package of the build (cpack -G DEB), unpacks it into a scratch root (dpkg -x),
# checks its files and dependencies, plays a scenario with the unpacked game and its unpacked data
# from an unrelated folder, and runs lintian on it when lintian is installed (no errors allowed).
# Usage: deb_test.sh BUILD_DIR. Exit 77 when dpkg-deb or dpkg-shlibdeps is missing.
set -u

build=$(realpath "$1")
if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
    echo "skipped: dpkg-deb and dpkg-shlibdeps are needed"
    exit 77
fi
# shellcheck source=../checks.sh
. "$(dirname "$0")/../checks.sh"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
dpkg -x "$deb" "$work/root"

id=org.zubrix.Zubrix
for f in bin/zubrix games/zubrix share/zubrix/news.txt share/zubrix/help.txt \
    share/zubrix/news.en.txt share/zubrix/help.en.txt share/zubrix/zubrix_en.qm \
    share/zubrix/intro.wav share/zubrix/Utekay.mid share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
    share/man/man6/zubrix.6.gz share/doc/zubrix/copyright share/doc/zubrix/changelog.gz; do
    [[ -e "$work/root/usr/$f" ]] || fail "the package has no /usr/$f"
done
for size in 16 24 32 48 64 128 256; do
    [[ -f "$work/root/usr/share/icons/hicolor/${size}x$size/apps/$id.png" ]] ||
        fail "the package has no ${size}x$size icon"
done

# What the game opens at run time, which dpkg-shlibdeps cannot see, and one library it does see.
depends=$(dpkg-deb -f "$deb" Depends)
for want in libsdl2-mixer-2.0-0 libfluidsynth3 "timgm6mb-soundfont | fluid-soundfont-gm" \
    fonts-wine fonts-liberation qt6-translations-l10n xdg-utils libqt6widgets6; do
    [[ ", $depends," == *", $want"[\ ,]* ]] || fail "Depends has no $want: $depends"
done

mkdir "$work/elsewhere"
printf 'click form1.SpeedButton1\nprint help.Memo1\n' >"$work/help.scn"
(cd "$work/elsewhere" && XDG_DATA_DIRS=/nonexistent "$work/root/usr/games/zubrix" \
    --headless "$work/help.scn") >"$work/out.txt" 2>&1 || fail "the game failed: $(cat "$work/out.txt")"
grep -qF "help.Memo1 caption=\"$(head -1 "$work/root/usr/share/zubrix/help.txt")" "$work/out.txt" ||
    fail "the unpacked game did not show its help: $(cat "$work/out.txt")"

if command -v lintian >/dev/null; then
    lintian --allow-root "$deb" >"$work/lintian.txt" 2>&1
    cat "$work/lintian.txt"
    ! grep -q '^E:' "$work/lintian.txt" || fail "lintian reports errors"
fi

finish "the package installs and plays: $(basename "$deb")"
