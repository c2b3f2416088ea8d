#!/usr/bin/env bash
# Installs the Debian 12 packages that the game and its checks need, by purpose:
#   scripts/setup.sh          building and playing the game (run.sh)
#   scripts/setup.sh --test   that, plus what the tests, the fuzzing, the package checks and the
#                             benchmarks add (bench/run.sh)
#   scripts/setup.sh --lint   that, plus clang-format and clang-tidy (test.sh, scripts/lint.sh)
# Only what is missing is installed, so a second run asks no network and takes a moment.
set -euo pipefail

# Building the game and playing it in its window, with its sound and its fonts.
play=(
    g++
    cmake
    ninja-build         # the presets' generator
    pkg-config          # finds SDL2_mixer and FluidSynth where they ship no CMake package
    qt6-base-dev        # Qt 6 Widgets, with the xcb and offscreen platform plugins
    qt6-l10n-tools      # lrelease, which compiles the window's English texts
    libsdl2-mixer-dev   # sound and music (MIDI through FluidSynth)
    libfluidsynth-dev   # the music's own synthesiser
    timgm6mb-soundfont  # a small General MIDI sound font for the music
    fonts-liberation    # a font for the window's texts on a machine without a desktop
    fonts-wine          # Tahoma, the stand-in for the windows' "MS Sans Serif"
    qt6-translations-l10n  # Qt's own texts (dialog buttons, the file dialog) in Russian
    xdg-utils           # xdg-open, which opens the game's web addresses
)
# The tests, the fuzzing, the package's checks and the benchmarks.
tests=(
    build-essential     # make and the rest of Debian's build tools, as a packager builds
    clang               # the second compiler test.sh builds with
    libclang-rt-14-dev  # clang's libFuzzer and sanitizer runtimes, for the fuzzing build
    libgtest-dev        # the unit tests
    libx11-dev          # the end-to-end tests' and the window benchmark's X clients
    xvfb                # an X server for the end-to-end window test and the window benchmark
    xdotool             # drives the real window in the end-to-end test
    openbox             # a window manager for the end-to-end test of windows kept above others
    x11-utils           # xprop: the end-to-end tests read the window manager's stacking order
    desktop-file-utils  # desktop-file-validate checks the desktop entry
    appstream           # appstreamcli checks the metainfo
    man-db              # man --warnings checks the manual page
    dpkg-dev            # dpkg-shlibdeps, which cpack asks for the package's library dependencies
    file                # cpack tells the executables of the package by it
    lintian             # checks the package
    devscripts          # hardening-check checks the packaged executable
    python3             # remakes the committed pictures and sounds (tools/) to compare them
)
# The web build, which test.sh builds and tests beside the others.
web=(
    emscripten          # the web build: the game compiled to WebAssembly
    node-acorn          # emscripten's link step parses the JavaScript it writes with it
    chromium            # the browser the web page's end-to-end test drives
    vorbis-tools        # oggenc compresses the web page's music
)
# npm installs the pinned DevTools protocol client (puppeteer-core) for the page's test. A
# Node.js from elsewhere brings its own npm, which Debian's npm package would conflict with.
if ! command -v npm >/dev/null; then
    web+=(npm)
fi
lint=(clang-format clang-tidy)

packages=("${play[@]}")
case "${1:-}" in
    "") ;;
    --test) packages+=("${tests[@]}" "${web[@]}") ;;
    --lint) packages+=("${tests[@]}" "${web[@]}" "${lint[@]}") ;;
    *)
        echo "usage: scripts/setup.sh [--test | --lint]" >&2
        exit 2
        ;;
esac

installed() {
    [[ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null)" == ii* ]]
}

missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "setup: installing ${missing[*]}" >&2
as_root=()
if ((EUID != 0)); then
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Wait for another apt run (a second build on the same machine) instead of failing at once.
lock=(-o DPkg::Lock::Timeout=600)
"${as_root[@]}" apt-get "${lock[@]}" update -q
"${as_root[@]}" apt-get "${lock[@]}" install -y -q --no-install-recommends "${missing[@]}"
