#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and benchmarking the game need.
# Only what is missing is installed, so a second run asks no network and takes a moment.
#   scripts/setup.sh          build and test
#   scripts/setup.sh --lint   the same, plus clang-format and clang-tidy for scripts/lint.sh
set -euo pipefail

packages=(
    build-essential     # g++ and make
    clang               # the second compiler test.sh builds with
    cmake
    ninja-build         # the presets' generator
    pkg-config          # finds SDL2_mixer and FluidSynth where they ship no CMake package
    qt6-base-dev        # Qt 6 Widgets, with the xcb and offscreen platform plugins
    qt6-l10n-tools      # lrelease, which compiles the window's English texts
    libsdl2-mixer-dev   # sound and music (MIDI through FluidSynth)
    libfluidsynth-dev   # the music's own synthesiser
    timgm6mb-soundfont  # a small General MIDI sound font for the music
    libgtest-dev        # the unit tests
    fonts-liberation    # a font for the window's texts on a machine without a desktop
    fonts-wine          # Tahoma, the stand-in for the windows' "MS Sans Serif"
    qt6-translations-l10n  # Qt's own texts (dialog buttons, the file dialog) in Russian
    xvfb                # an X server for the end-to-end window test and the window benchmark
    xdotool             # drives the real window in the end-to-end test
    openbox             # a window manager for the end-to-end test of windows kept above others
    x11-utils           # xprop: the end-to-end tests read the window manager's stacking order
    libx11-dev          # the window benchmark watches the X server
    desktop-file-utils  # desktop-file-validate checks the desktop entry
    appstream           # appstreamcli checks the metainfo
    man-db              # man --warnings checks the manual page
    dpkg-dev            # dpkg-shlibdeps, which cpack asks for the package's library dependencies
    file                # cpack tells the executables of the package by it
    lintian             # checks the package
    libclang-rt-14-dev  # clang's libFuzzer and sanitizer runtimes, for the fuzzing build
    emscripten          # the web build: the game compiled to WebAssembly
    node-acorn          # emscripten's link step parses the JavaScript it writes with it
    chromium            # the browser the web page's end-to-end test drives
    vorbis-tools        # oggenc compresses the web page's music
)
# npm installs the pinned DevTools protocol client (puppeteer-core) for the page's test. A
# Node.js from elsewhere brings its own npm, which Debian's npm package would conflict with.
if ! command -v npm >/dev/null; then
    packages+=(npm)
fi
if [[ "${1:-}" == "--lint" ]]; then
    packages+=(clang-format clang-tidy)
fi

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
