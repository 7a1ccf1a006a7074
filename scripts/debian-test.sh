#!/usr/bin/env bash
# The Debian packages, checked (a step of: bash scripts/zorvanta.sh test):
#  - built twice, from copies of the source in two different folders, with the
#    same SOURCE_DATE_EPOCH but another time zone, locale and umask: every
#    .deb must be byte-identical;
#  - lintian (pedantic, info and experimental tags too): no tag at all
#    besides those overridden in debian/*lintian-overrides with a reason;
#  - the executable is hardened (PIE, stack protector, fortified functions,
#    read-only relocations bound at start, no executable stack), and no file
#    of any package holds the build's folder;
#  - zorvanta and zorvanta-data share no file, the data lies in zorvanta-data;
#  - the version is the same in debian/changelog, CMake, the metainfo's
#    newest release and the manual page;
#  - zorvanta-data installs over the single package 1.0 (which held the data);
#  - the two packages unpacked together play the README's winning replay and
#    keep the progress in the user's folder, and the game's --version names
#    the changelog's version and the tree's commit.
# Leaves the packages of the first build in OUT_DIR (default build/csomag).
#
#   bash scripts/debian-test.sh [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=${1:-build/csomag}

tmp=$(mktemp -d /tmp/zv_debian.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -STimestamp)
export SOURCE_DATE_EPOCH
version=$(dpkg-parsechangelog -SVersion)
a="$tmp/a"
b="$tmp/masik/egy/melyebb/mappa"
echo "building twice: $a and $b (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH)"
TZ=UTC LC_ALL=C.UTF-8 bash scripts/deb.sh "$a" "$tmp/ki_a"
(umask 0002 && TZ=Asia/Kolkata LC_ALL=C LANG=C bash scripts/deb.sh "$b" "$tmp/ki_b")

# ---- byte for byte the same --------------------------------------------------
debs=(zorvanta_"${version}"_amd64.deb zorvanta-data_"${version}"_all.deb zorvanta-dbgsym_"${version}"_amd64.deb)
for f in "${debs[@]}"; do
    if [[ ! -f $tmp/ki_a/$f || ! -f $tmp/ki_b/$f ]]; then
        fail "$f was not built"
    elif cmp -s "$tmp/ki_a/$f" "$tmp/ki_b/$f"; then
        echo "identical: $f ($(sha256sum <"$tmp/ki_a/$f" | cut -c1-16))"
    else
        fail "$f differs between the two builds"
        if [[ $f == *.deb ]]; then
            dpkg-deb -R "$tmp/ki_a/$f" "$tmp/diff_a" && dpkg-deb -R "$tmp/ki_b/$f" "$tmp/diff_b"
            diff -rq "$tmp/diff_a" "$tmp/diff_b" || true
            rm -rf "$tmp/diff_a" "$tmp/diff_b"
        fi
    fi
done

# ---- lintian -----------------------------------------------------------------
# Every tag is shown, the overridden ones as O: with their reason; any other
# tag, of whatever level, fails.
echo "lintian:"
lintian --pedantic --display-info --display-experimental --show-overrides \
    "$tmp/ki_a/zorvanta_${version}_amd64.changes" >"$tmp/lintian.txt" \
    2> >(grep -v "running with root privileges" >&2) || true
cat "$tmp/lintian.txt"
if grep -q '^[EWIPX]: ' "$tmp/lintian.txt"; then
    fail "lintian reports a tag that no override explains"
elif ! grep -q '^O: ' "$tmp/lintian.txt"; then
    fail "lintian did not run (no overridden tag shown)"
fi

# ---- the unpacked packages ----------------------------------------------------
mkdir -p "$tmp/x"
for f in "${debs[@]}"; do
    [[ -f $tmp/ki_a/$f ]] || continue
    dpkg-deb -x "$tmp/ki_a/$f" "$tmp/x/${f%%_*}"
    dpkg-deb -x "$tmp/ki_a/$f" "$tmp/gyoker"
done
game="$tmp/x/zorvanta/usr/games/zorvanta"
if [[ -f $game ]]; then
    [[ $(readelf -h "$game" | awk '/Type:/ {print $2}') == DYN ]] || fail "the game is not a PIE"
    readelf -d "$game" | grep -Eq 'BIND_NOW|FLAGS_1.*NOW' || fail "the game's relocations are not bound at start"
    readelf -lW "$game" | grep -q GNU_RELRO || fail "the game has no read-only relocations"
    readelf -lW "$game" | awk '/GNU_STACK/ {print $7}' | grep -qv E || fail "the game's stack is executable"
    syms=$(readelf --dyn-syms -W "$game")
    grep -q __stack_chk_fail <<<"$syms" || fail "the game is built without the stack protector"
    grep -Eq '__[a-z_]+_chk(@| )' <<<"$syms" || fail "the game uses no fortified function"
    echo "hardened: $(grep -Eo '__[a-z_]+_chk' <<<"$syms" | sort -u | tr '\n' ' ')"
else
    fail "no usr/games/zorvanta in zorvanta"
fi

# No build folder in any file: the executable, its debug symbols (whose
# sections are compressed), the compressed documents, the data.
leaks=0
while IFS= read -r -d '' f; do
    case $f in
    *.gz) text=$(zcat "$f" | strings -a) ;;
    *)
        if [[ $(head -c 4 "$f" | od -An -c | tr -d ' ') == 177ELF ]]; then
            objcopy --decompress-debug-sections "$f" "$tmp/elf"
            text=$(strings -a "$tmp/elf")
        else
            text=$(strings -a "$f")
        fi
        ;;
    esac
    for p in "$tmp" "$root"; do
        if grep -qF "$p" <<<"$text"; then
            fail "${f#"$tmp"/x/} names the build folder $p"
            leaks=1
        fi
    done
done < <(find "$tmp/x" -type f -print0)
((leaks)) || echo "no build folder named in any installed file"

# The split: no file in both, the data only in zorvanta-data, and the rest of
# what the game installs in zorvanta.
files() { (cd "$tmp/x/$1" && find . -type f | sed 's|^\./||' | sort); }
both=$(comm -12 <(files zorvanta) <(files zorvanta-data))
[[ -z $both ]] || fail "in both packages: $both"
grep -v -e '^usr/share/games/zorvanta/' -e '^usr/share/doc/zorvanta-data/' \
    -e '^usr/share/lintian/overrides/zorvanta-data$' < <(files zorvanta-data) &&
    fail "zorvanta-data holds more than the data (above)"
grep '^usr/share/games/' < <(files zorvanta) && fail "zorvanta holds data (above)"
for f in usr/share/games/zorvanta/textura/t1.tga usr/share/games/zorvanta/menu.txt \
    usr/share/games/zorvanta/palya/p1.tga usr/share/games/zorvanta/multi_palya/p1.tga; do
    [[ -f $tmp/x/zorvanta-data/$f ]] || fail "zorvanta-data lacks $f"
done
for f in usr/games/zorvanta usr/share/applications/io.github.zorvanta.zorvanta.desktop \
    usr/share/metainfo/io.github.zorvanta.zorvanta.metainfo.xml usr/share/man/man6/zorvanta.6.gz \
    usr/share/icons/hicolor/scalable/apps/zorvanta.svg usr/share/doc/zorvanta/copyright; do
    [[ -f $tmp/x/zorvanta/$f ]] || fail "zorvanta lacks $f"
done
deps=$(dpkg-deb -f "$tmp/ki_a/zorvanta_${version}_amd64.deb" Depends)
for d in "zorvanta-data (= $version)" libgl1 libsdl2-2.0-0; do
    [[ $deps == *"$d"* ]] || fail "zorvanta does not depend on $d: $deps"
done

# The two packages together, as installed: the game finds its data beside it
# and keeps its progress in the user's folder.
export SDL_VIDEODRIVER=offscreen ZORVANTA_NO_DIALOGS=1
unset ZORVANTA_DATA
if XDG_DATA_HOME="$tmp/xdg" "$tmp/gyoker/usr/games/zorvanta" --window --play docs/gyozelem.zvs \
        >"$tmp/game.log" 2>&1; then
    if [[ $(od -An -tx1 "$tmp/xdg/zorvanta/kod.dat" 2>/dev/null | tr -d ' \n') == 0100000001000000 ]]; then
        echo "the unpacked packages play docs/gyozelem.zvs and record level 1"
    else
        fail "the unpacked packages played docs/gyozelem.zvs without recording level 1"
    fi
else
    cat "$tmp/game.log"
    fail "the unpacked packages could not play docs/gyozelem.zvs"
fi

want="zorvanta $version (commit $(git describe --always --abbrev=12 --exclude='*' --dirty))"
got=$("$tmp/gyoker/usr/games/zorvanta" --version 2>&1 || true)
if [[ $got == "$want" ]]; then
    echo "the packaged game says: $got"
else
    fail "the packaged game's --version says '$got', not '$want'"
fi

# ---- one version everywhere ----------------------------------------------------
cmake_version=$(sed -n 's/^project(zorvanta VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
meta_version=$(grep -o '<release version="[^"]*"' dist/io.github.zorvanta.zorvanta.metainfo.xml |
    head -n 1 | cut -d'"' -f2)
man_version=$(sed -n 's/^\.TH ZORVANTA 6 "[^"]*" "zorvanta \([^"]*\)".*/\1/p' dist/zorvanta.6)
for v in "CMake $cmake_version" "metainfo $meta_version" "manual $man_version"; do
    [[ ${v#* } == "$version" ]] || fail "debian/changelog says $version, the ${v% *} ${v#* }"
done

# ---- an upgrade from 1.0 ------------------------------------------------------
# 1.0 was one package, zorvanta, with the data in it: zorvanta-data takes its
# files over (Replaces; Breaks makes dpkg unpack it as apt does, with
# --auto-deconfigure), into a dpkg database of its own here.
r="$tmp/dpkg_gyoker"
old="$tmp/regi"
mkdir -p "$r/var/lib/dpkg/updates" "$r/var/lib/dpkg/info" "$old/DEBIAN" \
    "$old/usr/games" "$old/usr/share/games/zorvanta/palya"
touch "$r/var/lib/dpkg/status"
echo regi >"$old/usr/games/zorvanta"
echo regi >"$old/usr/share/games/zorvanta/menu.txt"
echo regi >"$old/usr/share/games/zorvanta/palya/p1.tga"
printf '%s\n' "Package: zorvanta" "Version: 1.0" "Architecture: amd64" \
    "Maintainer: Zorvanta developers <zorvanta@users.noreply.github.com>" \
    "Description: the single package of 1.0" >"$old/DEBIAN/control"
dpkg-deb -b --root-owner-group "$old" "$tmp/regi.deb" >/dev/null
if dpkg --root="$r" --log=/dev/null -i "$tmp/regi.deb" >"$tmp/dpkg.log" 2>&1 &&
    dpkg --root="$r" --log=/dev/null --force-depends --auto-deconfigure -i "$tmp/ki_a/zorvanta-data_${version}_all.deb" \
        "$tmp/ki_a/zorvanta_${version}_amd64.deb" >>"$tmp/dpkg.log" 2>&1 &&
    [[ $(dpkg-query --admindir="$r/var/lib/dpkg" -S /usr/share/games/zorvanta/menu.txt) == zorvanta-data:* ]] &&
    cmp -s "$r/usr/share/games/zorvanta/menu.txt" "$tmp/x/zorvanta-data/usr/share/games/zorvanta/menu.txt"; then
    echo "zorvanta-data $version installs over zorvanta 1.0 and owns the data"
else
    cat "$tmp/dpkg.log"
    fail "the packages do not install over zorvanta 1.0"
fi

mkdir -p "$out"
rm -f "$out"/zorvanta*
cp "$tmp"/ki_a/* "$out"/
if ((status == 0)); then
    echo "debian packages: every check passed; the packages are in $out"
fi
exit $status
