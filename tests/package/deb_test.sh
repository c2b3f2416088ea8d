#!/usr/bin/env bash
# The Debian package as a distribution would take it. Builds it (cpack -G DEB) from the build and
# from two scratch builds of the same configuration with CMAKE_INSTALL_BINDIR=games, in two
# folders; the two builds of one tree must give the same bytes. Unpacks each into a scratch root (dpkg -x), checks
# its files and dependencies, plays a scenario with the unpacked game and its unpacked data from an
# unrelated folder, and runs lintian (no tag but those overridden with a reason) and
# hardening-check on it when they are installed.
# Usage: deb_test.sh BUILD_DIR. Exit 77 when dpkg-deb or dpkg-shlibdeps is missing.
set -u

build=$(realpath "$1")
if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
    echo "skipped: dpkg-deb and dpkg-shlibdeps are needed"
    exit 77
fi
# shellcheck source=../checks.sh
. "$(dirname "$0")/../checks.sh"

# Whoever builds the package is its Maintainer; its time is the last commit's (the default).
export DEBFULLNAME="Zubrix package test" DEBEMAIL=package-test@example.com
unset SOURCE_DATE_EPOCH

pack() {  # build folder, output folder
    cpack --config "$1/CPackConfig.cmake" -G DEB -B "$2" >"$2.log" 2>&1 ||
        { cat "$2.log"; fail "cpack failed in $1"; return 1; }
    ls "$2"/*.deb
}

# The same configuration, installing the executable to games/ instead of bin/.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
games_build() {  # its folder
    cmake -S "$(cached CMAKE_HOME_DIRECTORY)" -B "$1" -G "$(cached CMAKE_GENERATOR)" \
        -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)" \
        -DCMAKE_CXX_COMPILER="$(cached CMAKE_CXX_COMPILER)" \
        -DZUBRIX_HARDENING="$(cached ZUBRIX_HARDENING)" -DCMAKE_INSTALL_BINDIR=games \
        -DBUILD_TESTING=OFF >"$1.log" 2>&1 &&
        cmake --build "$1" -j "${ZUBRIX_JOBS:-4}" >>"$1.log" 2>&1 || { cat "$1.log"; exit 1; }
}
# The two builds at once; the second a second later (the files' times, were they the time of
# building, would differ).
games_build "$work/games-build" &
first=$!
sleep 1
games_build "$work/games-build-2" &
second=$!
wait "$first"
built_first=$?
wait "$second"
((built_first == 0 && $? == 0)) || exit 1

deb=$(pack "$build" "$work/out") || exit 1
games_deb=$(pack "$work/games-build" "$work/games-out") || exit 1
again=$(pack "$work/games-build-2" "$work/games-again") || exit 1
cmp -s "$games_deb" "$again" ||
    fail "two builds of one tree in two folders differ: $(cmp "$games_deb" "$again")"

id=org.zubrix.Zubrix
check_package() {  # the .deb, its scratch root
    local root=$2 f
    dpkg -x "$1" "$root"
    # Debian's games: the executable in /usr/games alone, a real file, without the compiler's notes.
    [[ -f "$root/usr/games/zubrix" && ! -L "$root/usr/games/zubrix" && -x "$root/usr/games/zubrix" ]] ||
        fail "$1: /usr/games/zubrix is no executable file"
    [[ ! -e "$root/usr/bin" ]] || fail "$1: the package has /usr/bin: $(ls "$root/usr/bin")"
    ! readelf -S "$root/usr/games/zubrix" | grep -q '\.comment' ||
        fail "$1: the executable keeps its .comment section"
    for f in share/zubrix/news.txt share/zubrix/help.txt share/zubrix/news.en.txt \
        share/zubrix/help.en.txt share/zubrix/zubrix_en.qm share/zubrix/intro.wav \
        share/zubrix/Utekay.mid share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
        share/icons/hicolor/scalable/apps/$id.svg share/man/man6/zubrix.6.gz \
        share/doc/zubrix/copyright share/doc/zubrix/changelog.gz share/lintian/overrides/zubrix; do
        [[ -e "$root/usr/$f" ]] || fail "$1: the package has no /usr/$f"
    done
    for size in 16 24 32 48 64 128 256; do
        [[ -f "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png" ]] ||
            fail "$1: the package has no ${size}x$size icon"
    done
    # The licence once, in the machine-readable copyright; the changelog signed by the Maintainer.
    [[ ! -e "$root/usr/share/doc/zubrix/LICENSE" ]] || fail "$1: LICENSE is shipped beside copyright"
    head -1 "$root/usr/share/doc/zubrix/copyright" | grep -q '^Format: .*copyright-format/1.0/' ||
        fail "$1: the copyright is not machine-readable"
    grep -q '^License: Expat$' "$root/usr/share/doc/zubrix/copyright" ||
        fail "$1: the copyright names no licence"
    zcat "$root/usr/share/doc/zubrix/changelog.gz" | grep -qF -- "-- $DEBFULLNAME <$DEBEMAIL>  " ||
        fail "$1: the changelog is not signed by the Maintainer"
    # The desktop entry starts the game found on the PATH, where Debian puts /usr/games.
    grep -qx 'TryExec=zubrix' "$root/usr/share/applications/$id.desktop" ||
        fail "$1: the desktop entry has no TryExec=zubrix"

    mkdir -p "$root/elsewhere"
    printf 'click form1.SpeedButton1\nprint help.Memo1\n' >"$work/help.scn"
    (cd "$root/elsewhere" && XDG_DATA_DIRS=/nonexistent "$root/usr/games/zubrix" \
        --headless "$work/help.scn") >"$work/play.txt" 2>&1 ||
        fail "$1: the game failed: $(cat "$work/play.txt")"
    grep -qF "help.Memo1 caption=\"$(head -1 "$root/usr/share/zubrix/help.txt")" "$work/play.txt" ||
        fail "$1: the unpacked game did not show its help: $(cat "$work/play.txt")"
}
check_package "$deb" "$work/root"
check_package "$games_deb" "$work/games-root"

# What the game opens at run time, which dpkg-shlibdeps cannot see, and one library it does see.
depends=$(dpkg-deb -f "$deb" Depends)
for want in libsdl2-mixer-2.0-0 libfluidsynth3 "timgm6mb-soundfont | fluid-soundfont-gm" \
    fonts-wine fonts-liberation qt6-translations-l10n xdg-utils libqt6widgets6; do
    [[ ", $depends," == *", $want"[\ ,]* ]] || fail "Depends has no $want: $depends"
done
[[ "$(dpkg-deb -f "$deb" Recommends)" == *qt6-wayland* ]] ||
    fail "the package does not recommend Qt's Wayland platform plugin"
[[ "$(dpkg-deb -f "$deb" Maintainer)" == "$DEBFULLNAME <$DEBEMAIL>" ]] ||
    fail "the Maintainer is not the builder: $(dpkg-deb -f "$deb" Maintainer)"
! dpkg-deb -I "$deb" | grep -qi 'example\.org' || fail "the package names a placeholder address"

# Debian 12's own start files carry no control flow protection marks, so no executable linked
# here can have them (Debian 12's own executables have none either): that check is left out.
# clang proves each of the game's fortifiable calls safe and calls the plain function, leaving
# no fortified one to be seen: of a clang build the fortification is not checked (Debian builds
# with GCC, whose builds are).
unchecked=(--nocfprotection)
suppressed=()
if [[ "$(basename "$(cached CMAKE_CXX_COMPILER)")" == clang* ]]; then
    unchecked+=(--nofortify)
    suppressed=(--suppress-tags hardening-no-fortify-functions)
fi
if command -v lintian >/dev/null; then
    lintian --allow-root --display-info --fail-on error,warning,info "${suppressed[@]}" "$deb" \
        >"$work/lintian.txt" 2>&1 || fail "lintian: $(cat "$work/lintian.txt")"
fi
if command -v hardening-check >/dev/null && [[ "$(cached ZUBRIX_HARDENING)" == ON ]]; then
    hardening-check "${unchecked[@]}" "$work/root/usr/games/zubrix" >"$work/hardening.txt" 2>&1 ||
        fail "hardening-check: $(cat "$work/hardening.txt")"
fi

finish "the package installs and plays in both layouts: $(basename "$deb"), $(stat -c %s "$deb") bytes," \
    "$(dpkg-deb -f "$deb" Installed-Size) KiB installed"
