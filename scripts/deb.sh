#!/usr/bin/env bash
# Builds the Debian packages (zorvanta, zorvanta-data, zorvanta-dbgsym and the
# source package) with dpkg-buildpackage, in a copy of the source tree, so
# that the tree stays clean and the results land where asked:
#
#   bash scripts/deb.sh WORK_DIR OUT_DIR
#
# WORK_DIR (made anew) gets the copy, WORK_DIR/zorvanta-VERSION, and the
# build's log; OUT_DIR the .deb, .dsc, .tar.xz, .buildinfo and .changes files.
# The copy holds the tree's files, committed or not, less what git ignores
# (the build trees). Needs the Build-Depends of debian/control and debhelper.
set -euo pipefail
cd "$(dirname "$0")/.."

if (($# != 2)); then
    echo "usage: $0 WORK_DIR OUT_DIR" >&2
    exit 2
fi
work=$1
out=$2
version=$(dpkg-parsechangelog -SVersion)
src="$work/zorvanta-$version"

rm -rf "$work"
mkdir -p "$src" "$out"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do
            # A file deleted but not yet committed is still listed.
            if [[ -e $f || -L $f ]]; then printf '%s\0' "$f"; fi
        done |
        tar --null -T - -cf - | tar -xf - -C "$src"
    # The copy has no git: the commit --version names goes along in a file.
    git describe --always --abbrev=12 --exclude='*' --dirty >"$src/.zorvanta-commit"
else
    tar --exclude='./build*' -cf - . | tar -xf - -C "$src"
fi

if [[ ${DEB_BUILD_OPTIONS:-} != *parallel=* ]]; then
    export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)"
fi
log="$work/dpkg-buildpackage.log"
if ! (cd "$src" && dpkg-buildpackage -us -uc) >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "deb.sh: dpkg-buildpackage failed; the whole log is $log" >&2
    exit 1
fi
find "$work" -maxdepth 1 -type f \
    \( -name '*.deb' -o -name '*.dsc' -o -name '*.tar.*' -o -name '*.buildinfo' -o -name '*.changes' \) \
    -exec cp -t "$out" {} +
