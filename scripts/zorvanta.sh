#!/usr/bin/env bash
# Builds the game and starts it (play), builds and runs every test (test), or
# builds the Debian packages (deb).
# Installs what is missing first (Debian 12, as root); quiet when all is there.
set -euo pipefail
cd "$(dirname "$0")/.."

# What building and playing need, and no more: play installs only these.
PLAY_DEPS=(cmake g++ ninja-build
           libsdl2-dev libsdl2-mixer-dev libgl-dev libgl1-mesa-dri libglx-mesa0
           libfreetype-dev fonts-dejavu-core libpng-dev)
# The Debian packages, besides.
DEB_DEPS=(build-essential debhelper dpkg-dev)
# The tests, the sanitizer build, the Windows build under Wine, the checks of
# the package and of the desktop files, besides.
# mmdebstrap and zstd: the Debian 13 chroot, kept in ~/.cache/zorvanta.
TEST_DEPS=(clang libclang-rt-14-dev googletest libgtest-dev libbenchmark-dev
           desktop-file-utils appstream lintian librsvg2-bin
           g++-mingw-w64-x86-64 wine wine64 xvfb xauth python3 openbox x11-utils nsis icoutils
           mmdebstrap zstd)

source scripts/csomagok.sh

jobs=$(nproc)

build() {  # build DIR [cmake options...]
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

case "${1:-}" in
play)
    shift
    DEPS=("${PLAY_DEPS[@]}")
    install_missing
    # Only the game and its data. A new build tree leaves the tests out, since
    # play does not install what they need; one that has them keeps them.
    opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    [[ -f build/CMakeCache.txt ]] || opts+=(-DZV_TESTS=OFF)
    cmake -S . -B build -G Ninja "${opts[@]}" >/dev/null
    cmake --build build -j "$jobs" --target zorvanta
    # Scaled unless the settings file (or Alt+Enter, which writes it) chose
    # otherwise: a screen without a 1024 x 768 mode still plays.
    exec ./build/zorvanta --data build/data --prefer-scaled "$@"
    ;;
test)
    DEPS=("${PLAY_DEPS[@]}" "${DEB_DEPS[@]}" "${TEST_DEPS[@]}")
    install_missing
    # Warnings are errors in our own builds (the package build turns that off).
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_TESTS=ON -DZV_WERROR=ON
    build build-san -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
          -DZV_SANITIZE=ON -DZV_TESTS=ON -DZV_WERROR=ON
    # Built, not tested again: -O3 finds warnings the other two builds never see,
    # and its tests would only repeat the normal build's.
    build build-rel -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=ON -DZV_WERROR=ON
    status=0
    # The packages first, so that the run ends with CTest's summary.
    echo "== the Debian packages: built twice and compared, lintian, contents"
    bash scripts/debian-test.sh build/csomag || status=1
    echo "== the source package on Debian 13: built in a chroot, its tests and its autopkgtest"
    bash scripts/debian13-test.sh build/csomag build/csomag-trixie || status=1
    echo "== tests, normal build"
    ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600 || status=1
    echo "== tests, AddressSanitizer + UndefinedBehaviorSanitizer build"
    ctest --test-dir build-san -j "$jobs" --output-on-failure --timeout 600 || status=1
    exit $status
    ;;
deb)
    DEPS=("${PLAY_DEPS[@]}" "${DEB_DEPS[@]}")
    install_missing
    rm -f build/csomag/zorvanta*
    bash scripts/deb.sh build/deb build/csomag
    ls build/csomag/*.deb
    ;;
*)
    echo "usage: $0 play [game options] | test | deb" >&2
    exit 2
    ;;
esac
