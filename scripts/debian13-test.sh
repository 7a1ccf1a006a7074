#!/usr/bin/env bash
# The source package on Debian 13 (trixie), a step of: bash scripts/zorvanta.sh test.
#  - a Debian 13 build chroot, made with mmdebstrap with the Build-Depends of
#    debian/control and the Depends of debian/tests/control, kept as a tarball
#    in a cache folder outside the tree (a second run only unpacks it; a new
#    one is made when those lists change, or after a week);
#  - in a copy of it, without network (only a loopback of its own): the .dsc
#    unpacked and built with dpkg-buildpackage, which runs the logic tests
#    (debian/rules); the packages installed; the autopkgtest of
#    debian/tests/control run on the installed game from the unpacked source,
#    as autopkgtest runs it.
# The packages it builds land in OUT_DIR. Needs root (chroot, mounts).
#
#   bash scripts/debian13-test.sh SOURCE_DIR [OUT_DIR]
# SOURCE_DIR holds zorvanta_VERSION.dsc and its tarball (scripts/debian-test.sh
# leaves them in build/csomag). ZV_CHROOT_CACHE: the cache folder (default
# ~/.cache/zorvanta); ZV_DEBIAN_MIRROR: the mirror (default: the Debian
# archive apt uses here, else deb.debian.org).
set -euo pipefail
cd "$(dirname "$0")/.."

if (($# < 1)); then
    echo "usage: $0 SOURCE_DIR [OUT_DIR]" >&2
    exit 2
fi
src_dir=$(realpath "$1")
out=$(realpath -m "${2:-build/csomag-trixie}")
suite=trixie
version=$(dpkg-parsechangelog -SVersion)
dsc="$src_dir/zorvanta_${version}.dsc"
[[ -f $dsc ]] || { echo "FAIL: no $dsc (build the source package first)"; exit 1; }
jobs=$(nproc)

# ---- what the chroot holds ---------------------------------------------------
# Every Build-Depends (those of the tests too), the autopkgtest's Depends but
# the game itself; debhelper-compat is debhelper's.
packages=$(perl -MDpkg::Control::Info -MDpkg::Deps -e '
    my %p;
    my $info = Dpkg::Control::Info->new("debian/control");
    my $bd = deps_parse($info->get_source->{"Build-Depends"}, build_dep => 1,
                        reduce_restrictions => 1, build_profiles => []);
    deps_iterate($bd, sub { $p{$_[0]->{package}} = 1; 1 });
    open(my $t, "<", "debian/tests/control") or die "debian/tests/control: $!";
    local $/; my $text = <$t>;
    while ($text =~ /^Depends:\s*((?:.*\n?)(?:[ \t].*\n?)*)/mg) {
        deps_iterate(deps_parse($1), sub { $p{$_[0]->{package}} = 1; 1 });
    }
    delete $p{zorvanta}; delete $p{"zorvanta-data"};
    if (delete $p{"debhelper-compat"}) { $p{debhelper} = 1 }
    print join(",", sort keys %p), "\n";')

mirror=${ZV_DEBIAN_MIRROR:-}
if [[ -z $mirror ]]; then
    # The Debian archive this machine's apt reaches (a local mirror or a proxy's).
    mirror=$(apt-get indextargets --format '$(REPO_URI) $(ORIGIN) $(LABEL)' 2>/dev/null |
        awk '$2 == "Debian" && $3 == "Debian" {print $1; exit}')
    mirror=${mirror:-http://deb.debian.org/debian}
fi
# apt's own settings that decide whether the mirror is reached at all.
aptopts=(--aptopt='Acquire::Retries "2"' --aptopt='Acquire::http::Timeout "30"'
         --aptopt='Acquire::https::Timeout "30"')
for k in Acquire::http::Proxy Acquire::https::Proxy Acquire::Check-Valid-Until; do
    v=$(apt-config dump "$k" 2>/dev/null | sed -n "s|^$k \"\(.*\)\";\$|\1|p" | head -n 1)
    [[ -n $v ]] && aptopts+=(--aptopt="$k \"$v\"")
done

cache=${ZV_CHROOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zorvanta}
key=$(printf '%s\n' "$suite" "$mirror" "$packages" "${aptopts[@]}" | sha256sum | cut -c1-16)
tarball="$cache/$suite-$key.tar.zst"
mkdir -p "$cache"
exec 9>"$cache/lock"
# Another run making the same chroot: wait for it, but not for ever.
flock -w 1800 9 || { echo "FAIL: the chroot cache $cache stayed locked for 30 minutes"; exit 1; }
if [[ -f $tarball ]] && [[ -n $(find "$tarball" -mtime +7) ]]; then
    echo "the Debian 13 chroot is more than a week old: making it anew"
    rm -f "$tarball"
fi
if [[ ! -f $tarball ]]; then
    rm -f "$cache/$suite"-*.tar.zst "$cache/$suite".tmp.*
    echo "making the Debian 13 chroot from $mirror into $tarball (once; kept for the next runs)"
    echo "  with: $packages"
    log="$cache/$suite-mmdebstrap.log"
    t0=$SECONDS
    # Bounded: an unreachable mirror is an error, not a wait.
    if ! timeout --kill-after=30 1200 mmdebstrap --mode=root --variant=buildd "${aptopts[@]}" \
            --include="$packages" "$suite" "$cache/$suite.tmp.$$.tar.zst" "$mirror" \
            </dev/null >"$log" 2>&1; then
        tail -n 15 "$log"
        rm -f "$cache/$suite.tmp.$$.tar.zst"
        echo "FAIL: could not make the Debian 13 chroot from $mirror (the whole log is $log):" \
             "is the mirror reachable? ZV_DEBIAN_MIRROR names another"
        exit 1
    fi
    mv "$cache/$suite.tmp.$$.tar.zst" "$tarball"
    echo "the chroot is made ($((SECONDS - t0)) s, $(du -h "$tarball" | cut -f1))"
else
    echo "the Debian 13 chroot from the cache: $tarball"
fi

# ---- a copy of it, and the build inside ----------------------------------------
work=$(mktemp -d /tmp/zv_trixie.XXXXXX)
# ZV_CHROOT_KEEP=1 keeps it, to look into a failure.
if [[ -n ${ZV_CHROOT_KEEP:-} ]]; then
    echo "the chroot's copy stays in $work"
else
    trap 'rm -rf --one-file-system "$work"' EXIT
fi
root="$work/root"
mkdir -p "$root"
tar --zstd -xf "$tarball" -C "$root"
exec 9>&-
mkdir -p "$root/build/src"
cp "$dsc" "$root/build/src/"
for f in $(awk '/^Files:/ {on = 1; next} /^[^ ]/ {on = 0} on {print $3}' "$dsc"); do
    cp "$src_dir/$f" "$root/build/src/"
done

# What runs inside: as a Debian 13 builder and an autopkgtest would.
cat >"$root/build/run.sh" <<EOF
#!/bin/sh
set -eu
cd /build/src
dpkg-source -x zorvanta_${version}.dsc zorvanta-${version} >/dev/null
cd zorvanta-${version}
echo "== dpkg-buildpackage on \$(. /etc/os-release && echo "\$PRETTY_NAME"), \$(gcc -dumpfullversion -dumpversion | head -n 1 | sed 's/^/GCC /'), SDL2_mixer \$(dpkg-query -W -f '\${Version}' libsdl2-mixer-dev)"
if ! DEB_BUILD_OPTIONS="parallel=${jobs}" dpkg-buildpackage -us -uc -b >/build/build.log 2>&1; then
    tail -n 60 /build/build.log
    echo "FAIL: the package does not build on Debian 13 (the log: build.log)"
    exit 1
fi
grep -E '^(100% tests passed|[0-9]+% tests passed)|tests failed out of' /build/build.log || true
echo "== the packages installed"
dpkg -i ../zorvanta_${version}_amd64.deb ../zorvanta-data_${version}_all.deb >/build/dpkg.log 2>&1 ||
    { cat /build/dpkg.log; echo "FAIL: the packages do not install on Debian 13"; exit 1; }
echo "== the autopkgtest, on the installed game"
mkdir -p /tmp/autopkgtest
for t in \$(sed -n 's/^Tests: *//p' debian/tests/control); do
    if AUTOPKGTEST_TMP=/tmp/autopkgtest/\$t sh -c "mkdir -p /tmp/autopkgtest/\$t && exec debian/tests/\$t"; then
        echo "autopkgtest \$t: PASS"
    else
        echo "FAIL: autopkgtest \$t"
        exit 1
    fi
done
EOF
chmod +x "$root/build/run.sh"

# A mount namespace of its own (the mounts go with it), its own process
# numbers, and a network namespace with only a loopback: the build may not
# reach anything.
status=0
t0=$SECONDS
unshare --mount --pid --net --fork --kill-child --propagation private sh -c '
    set -e
    r=$1
    ip link set lo up
    mount --rbind /dev "$r/dev"
    mount -t proc proc "$r/proc"
    mount -t tmpfs tmpfs "$r/dev/shm"
    exec chroot "$r" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 HOME=/build /build/run.sh
' sh "$root" </dev/null || status=$?
echo "Debian 13 build, tests and autopkgtest: $((SECONDS - t0)) s"
if ((status != 0)); then
    echo "FAIL: Debian 13: see above"
    [[ -f $root/build/build.log ]] && mkdir -p "$out" && cp "$root/build/build.log" "$out/"
    exit 1
fi
mkdir -p "$out"
rm -f "$out"/zorvanta*
find "$root/build/src" -maxdepth 1 -type f \( -name '*.deb' -o -name '*.buildinfo' -o -name '*.changes' \) \
    -exec cp -t "$out" {} +
cp "$root/build/build.log" "$out/"
echo "debian 13: the source package builds, its logic tests and its autopkgtest pass; the packages are in $out"
