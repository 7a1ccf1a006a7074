#!/usr/bin/env bash
# Builds the game and starts it (play), builds and runs every test (test), or
# builds the Debian package (deb).
# Installs what is missing first (Debian 12, as root); quiet when all is there.
set -euo pipefail
cd "$(dirname "$0")/.."

DEPS=(cmake g++ clang libclang-rt-14-dev ninja-build pkg-config
      libsdl2-dev libsdl2-mixer-dev libgl-dev libgl1-mesa-dri libglx-mesa0
      libfreetype-dev fonts-dejavu-core libpng-dev
      googletest libgtest-dev libbenchmark-dev
      desktop-file-utils appstream lintian dpkg-dev
      g++-mingw-w64-x86-64 wine wine64 xvfb xauth python3)

source scripts/csomagok.sh

jobs=$(nproc)

build() {  # build DIR [cmake options...]
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

package() {  # the .deb of the normal build, checked by lintian (errors fail, warnings do not)
    rm -f build/csomag/zorvanta_*.deb
    (cd build && cpack -G DEB >/dev/null)
    local deb
    deb=$(ls build/csomag/zorvanta_*.deb)
    lintian --fail-on error "$deb" 2> >(grep -v "running with root privileges" >&2)
    echo "$deb"
}

case "${1:-}" in
play)
    shift
    install_missing
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    exec ./build/zorvanta --data build/data "$@"
    ;;
test)
    install_missing
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    build build-san -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZV_SANITIZE=ON
    # Built, not tested again: -O3 finds warnings the other two builds never see,
    # and its tests would only repeat the normal build's.
    build build-rel -DCMAKE_BUILD_TYPE=Release
    status=0
    # The package first, so that the run ends with CTest's summary.
    echo "== the Debian package and lintian"
    package || status=1
    echo "== tests, normal build"
    ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600 || status=1
    echo "== tests, AddressSanitizer + UndefinedBehaviorSanitizer build"
    ctest --test-dir build-san -j "$jobs" --output-on-failure --timeout 600 || status=1
    exit $status
    ;;
deb)
    install_missing
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    package
    ;;
*)
    echo "usage: $0 play [game options] | test | deb" >&2
    exit 2
    ;;
esac
