#!/usr/bin/env bash
# Builds the Windows zorvanta.exe with MinGW-w64 and plays it under Wine on
# Xvfb (Mesa's OpenGL through Wine's opengl32): the shell's own tests, then the
# same runs on the Linux build and on the Windows one, whose outcomes (exit
# status, the game's messages, the trace of every frame, the bytes of kod.dat,
# the picture of every frame of a replay, drawn the usual way and plainly)
# must be equal; then the Windows player's side: the resources of the exe, the
# zip and the installer in a prefix whose user is named with Ő and ű, the
# progress in the profile, a start-up failure's box, the scaled view.
# Installs what is missing first (Debian 12, as root).
#   bash scripts/windows-test.sh [--shot FILE.png]   also saves a picture of the game
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

DEPS=(cmake g++ ninja-build g++-mingw-w64-x86-64 wine wine64 xvfb xauth python3 nsis icoutils)

source scripts/csomagok.sh

shot=""
if [[ "${1:-}" == "--shot" ]]; then
    shot=$(realpath -m "$2")
    DEPS+=(imagemagick)
fi
install_missing

jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))
# ZV_HOST_BUILD, ZV_WIN_BUILD: other build directories (ctest passes its own).
host=${ZV_HOST_BUILD:-$root/build}
win=${ZV_WIN_BUILD:-$root/build-win}
cmake -S . -B "$host" -G Ninja >/dev/null
cmake --build "$host" -j "$jobs" --target zorvanta adatok zv_ablak_kep
cmake -S . -B "$win" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DZV_HOST_BUILD="$host" >/dev/null
cmake --build "$win" -j "$jobs"

dlls=$(x86_64-w64-mingw32-objdump -p "$win/zorvanta.exe" | awk '/DLL Name/ {print toupper($3)}' | sort | tr '\n' ' ')
echo "zorvanta.exe needs: $dlls"

# ---- Wine and a display ------------------------------------------------------
work=$(mktemp -d /tmp/zv-windows-test.XXXXXX)
xvfb_pids=()
cleanup() {
    WINEPREFIX=$win/wineprefix wineserver -k 2>/dev/null || true
    WINEPREFIX=$win/wineprefix-unicode wineserver -k 2>/dev/null || true
    local p
    for p in "${xvfb_pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# display NAME SIZE: a new Xvfb screen; its DISPLAY value in $work/NAME.
display() {
    Xvfb -displayfd 3 -screen 0 "$2x24" -nolisten tcp 3>"$work/$1.fd" 2>/dev/null &
    xvfb_pids+=($!)
    for _ in $(seq 300); do [[ -s "$work/$1.fd" ]] && break; sleep 0.1; done
    [[ -s "$work/$1.fd" ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
    echo ":$(cat "$work/$1.fd")" >"$work/$1"
}
# A window of 1024 x 768 with its frame needs a larger desktop, or the system
# shrinks it to fit (as Windows does on a 1024 x 768 screen); full screen wants
# a display whose mode is 1024 x 768.
display desktop 1280x1024
display fullscreen 1024x768
export DISPLAY=$(cat "$work/desktop")
# Sound on ALSA's null device, for both builds: SDL_mixer and Wine's XAudio2
# open it and play into nothing, so that no run says it had no sound.
mkdir -p "$work/home" "$work/home_quiet"
printf 'pcm.!default {\n    type null\n}\n' >"$work/home/.asoundrc"
export HOME=$work/home
export WINEPREFIX=$win/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Nobody is there to press OK: the messages go to standard error only.
export ZORVANTA_NO_DIALOGS=1
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    echo "making the Wine prefix"
    wineboot -i >/dev/null 2>&1 || true
fi
wineserver -p 60 2>/dev/null || true  # one server for every run
# Wine's server ends with SIGKILL a process still winding down half a second
# after its last thread is gone; on a busy machine the game's unwinding (its
# GL driver's threads) can take longer, and the shell would see 137 where the
# game returned its code. start /wait hands on the code Windows reports for
# it. (Not for a game that is ended by a signal: that would reach start.)
winstart=(wine start /wait /b /unix)
# The settings of the prefix's user (Wine sets APPDATA itself) and of the Linux
# runs: none, unless a run puts them there.
appdata=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')" 2>/dev/null || true)
[[ -n "$appdata" && -d "$appdata" ]] || { echo "FAIL: no APPDATA folder in the Wine prefix"; exit 1; }
rm -rf "$appdata/zorvanta"
# Wine links a new profile's Desktop, Documents, ... to $HOME, which is this
# run's temporary folder: in a prefix an earlier run made they lead nowhere,
# and without its Desktop Wine's shell opens nothing (not even a shortcut).
# Folders of their own, as on Windows.
real_folders() {
    local d
    for d in "$1"/*; do
        if [[ -L "$d" ]]; then rm "$d" && mkdir "$d"; fi
    done
}
real_folders "$(dirname "$(dirname "$appdata")")"
export XDG_CONFIG_HOME=$work/config

status=0
fail() { echo "FAIL: $*"; status=1; }
pass() { echo "ok:   $*"; }

# run KIND DIR OUT ARGS...: the game of one build in DIR; OUT.status, OUT.err
# (the game's own lines), OUT.out.
run() {
    local kind=$1 dir=$2 out=$3; shift 3
    local rc=0
    if [[ $kind == linux ]]; then
        (cd "$dir" && SDL_VIDEODRIVER=offscreen timeout -k 10 300 "$host/zorvanta" "$@") \
            >"$out.out" 2>"$out.rawerr" || rc=$?
    else
        (cd "$dir" && timeout -k 10 300 "${winstart[@]}" "$win/zorvanta.exe" "$@") \
            >"$out.out" 2>"$out.rawerr" || rc=$?
    fi
    echo "$rc" >"$out.status"
    ((rc != 124)) || echo "FAIL: the $kind game ($*) did not end within 300 s" >&2
    # Wine's own chatter is not the game's; Windows ends its text lines with CR LF.
    tr -d '\r' <"$out.rawerr" | grep -v -E '^(X connection|wine:|it looks like wine|multiarch|execute "dpkg|apt-get install wine)' \
        | grep -v '^[0-9a-f]\{4\}:' >"$out.err" || true
    tr -d '\r' <"$out.out" >"$out.tmp" && mv "$out.tmp" "$out.out"
}

same() {  # same NAME FILE...: the Linux and the Windows run left equal files
    local name=$1; shift
    local f ok=1
    for f in "$@"; do
        if ! cmp -s "$work/linux/$f" "$work/win/$f"; then
            ok=0
            echo "  $f differs:"
            diff <(cat -v "$work/linux/$f" 2>/dev/null | head -20) \
                 <(cat -v "$work/win/$f" 2>/dev/null | head -20) | sed 's/^/    /' || true
        fi
    done
    ((ok)) && pass "$name (status $(cat "$work/win/$name.status"))" || fail "$name differs between Linux and Windows"
}

# ---- the shell's tests -------------------------------------------------------
if (cd "$win" && timeout -k 10 300 wine zorvanta_win32_tests.exe >"$work/unit.log" 2>&1); then
    pass "Win32 shell tests ($(grep -o '[0-9]* tests from [0-9]* test suites' "$work/unit.log" | head -1))"
else
    cat "$work/unit.log"; fail "Win32 shell tests"
fi

# ---- the same runs on both builds ---------------------------------------------
mkdir -p "$work/linux" "$work/win"
both() {  # both NAME DATA ARGS...: DATA is "data" (a fresh copy) or "empty"
    local name=$1 data=$2; shift 2
    local k
    for k in linux win; do
        local d="$work/$k/$name.dir"
        mkdir -p "$d"
        if [[ $data == data ]]; then
            cp -r "$host/data/." "$d/"
            rm -f "$d"/kod.dat*
        fi
        run "$k" "$d" "$work/$k/$name" "${@//@DIR@/$work/$k/$name}"
        # Traces and scripts are text files: Windows ends their lines with CR LF.
        local t
        for t in "$work/$k/$name".{trace,zvs}; do
            [[ -f "$t" ]] || continue
            tr -d '\r' <"$t" >"$t.tmp" && mv "$t.tmp" "$t"
        done
        [[ -f "$d/kod.dat" ]] && cp "$d/kod.dat" "$work/$k/$name.kod" || echo none >"$work/$k/$name.kod"
    done
}

both option_unknown empty --bogus
same option_unknown option_unknown.status option_unknown.err
both option_frames_bad empty --frames 0
same option_frames_bad option_frames_bad.status option_frames_bad.err
both help empty --help
same help help.status help.out
both data_missing empty --window --data /nonexistent/zorvanta-data
same data_missing data_missing.status data_missing.err
both empty_dir empty --window --frames 30 --data .
same empty_dir empty_dir.status empty_dir.err
both window_30 data --window --frames 30
same window_30 window_30.status window_30.err window_30.kod
[[ "$(cat "$work/win/window_30.status")" == 0 ]] || fail "a window of 30 frames must end with 0"
both vsync_30 data --window --vsync --frames 30
same vsync_30 vsync_30.status vsync_30.err vsync_30.kod
both novsync_30 data --window --no-vsync --frames 30
same novsync_30 novsync_30.status novsync_30.err novsync_30.kod
# Full screen on a desktop without a 1024 x 768 mode (the Linux build has no
# display at all): the message, then status 1 on both, not a game that ran.
both display_refused data --frames 5
same display_refused display_refused.status
for k in linux win; do
    [[ "$(cat "$work/$k/display_refused.status")" == 1 ]] &&
        grep -q "^Display Error: Your system doesn't support this screen resolution" "$work/$k/display_refused.err" ||
        fail "a refused display mode on $k: status $(cat "$work/$k/display_refused.status")"
done

# A settings file on both (Notepad's line ends on Windows): its display is the
# window the game starts in, and a bad line is one report naming its line.
mkdir -p "$XDG_CONFIG_HOME/zorvanta" "$appdata/zorvanta"
printf 'display = window\nvsync = maybe\n' >"$XDG_CONFIG_HOME/zorvanta/zorvanta.conf"
printf 'display = window\r\nvsync = maybe\r\n' >"$appdata/zorvanta/zorvanta.conf"
both settings data --frames 30
same settings settings.status
for k in linux win; do
    [[ "$(cat "$work/$k/settings.status")" == 0 ]] && grep -q "zorvanta.conf:2: vsync: .*using the default, on" "$work/$k/settings.err" ||
        { fail "the settings file on $k: status $(cat "$work/$k/settings.status")"; cat "$work/$k/settings.err"; }
done
rm -rf "$XDG_CONFIG_HOME/zorvanta" "$appdata/zorvanta"

# With no pad (Wine has XInput and no controller) a live run's recording holds
# no key at all: the pads leave play as it was.
both no_pad data --window --frames 60 --record "@DIR@.zvs"
for k in linux win; do
    if [[ "$(cat "$work/$k/no_pad.status")" == 0 && -s "$work/$k/no_pad.zvs" ]] &&
       ! grep -q -E '^(down|up) ' "$work/$k/no_pad.zvs"; then
        pass "$k: no pad, no key in a live run"
    else
        fail "$k: a live run without a pad: status $(cat "$work/$k/no_pad.status")"
    fi
done

# Started elsewhere without --data, the Windows game finds the data beside it.
mkdir -p "$work/beside"
if run win "$work/beside" "$work/beside_run" --window --frames 30 &&
   [[ "$(cat "$work/beside_run.status")" == 0 && ! -s "$work/beside_run.err" ]]; then
    pass "without --data the data directory beside zorvanta.exe is used"
else
    fail "the data directory beside zorvanta.exe: status $(cat "$work/beside_run.status")"
    cat "$work/beside_run.err"
fi

# The zip unpacked elsewhere, into a folder named outside any ANSI code page,
# is a game that runs, with its README and licence for Notepad.
rm -f "$win"/zorvanta-*-win64.zip  # one of another version would be unpacked too
cmake --build "$win" --target zip >/dev/null
zipdir="$work/Játékok Ő ű"
mkdir -p "$zipdir"
(cd "$zipdir" && cmake -E tar xf "$win"/zorvanta-*-win64.zip)
rc=0
(cd "$work" && timeout -k 10 300 "${winstart[@]}" "$zipdir/zorvanta/zorvanta.exe" --window --frames 30) >/dev/null 2>"$work/zip.err" || rc=$?
if [[ $rc == 0 && -f "$zipdir/zorvanta/data/menu.txt" ]] && ! grep -q Error "$work/zip.err"; then
    pass "the zip holds zorvanta.exe and its data, and runs from a folder named Játékok Ő ű"
else
    fail "the zip (status $rc)"; cat "$work/zip.err"
fi
for f in README.txt LICENSE.txt; do
    if [[ -s "$zipdir/zorvanta/$f" ]] && ! tr -d '\r' <"$zipdir/zorvanta/$f" | cmp -s - "$zipdir/zorvanta/$f" &&
       ! grep -q -v $'\r$' "$zipdir/zorvanta/$f"; then
        pass "the zip carries $f, with Windows line ends"
    else
        fail "the zip's $f"
    fi
done
grep -q 'APPDATA%\\zorvanta\\kod.dat' "$zipdir/zorvanta/README.txt" && grep -q 'Alt+Enter' "$zipdir/zorvanta/README.txt" ||
    fail "README.txt names neither the keys nor where the progress lives"
grep -q 'MIT License' "$zipdir/zorvanta/LICENSE.txt" || fail "LICENSE.txt is not the licence"

# The scripted plays, once the game has them.
if grep -q -- '--play' "$work/win/help.out" && compgen -G "tests/e2e/*.zvs" >/dev/null; then
    for s in tests/e2e/*.zvs; do
        n=$(basename "$s" .zvs)
        both "e2e_$n" data --window --play "$root/$s" --trace "@DIR@.trace"
        same "e2e_$n" "e2e_$n.status" "e2e_$n.err" "e2e_$n.trace" "e2e_$n.kod"
    done
else
    fail "no --play in the Windows build"
fi

# With sound (--sound: XAudio2 under Wine, SDL_mixer on Linux): the same trace
# as the silent runs above, and nothing on stderr.
for n in gyozelem rajz_azonos; do
    both "sound_$n" data --window --play "$root/tests/e2e/$n.zvs" --sound --trace "@DIR@.trace"
    same "sound_$n" "sound_$n.status" "sound_$n.err" "sound_$n.trace"
    for k in linux win; do
        cmp -s "$work/$k/sound_$n.trace" "$work/$k/e2e_$n.trace" ||
            fail "sound_$n on $k: the trace differs from the run without sound"
        [[ ! -s "$work/$k/sound_$n.err" ]] || fail "sound_$n on $k: $(head -1 "$work/$k/sound_$n.err")"
    done
done
# No sound device at all: the Windows game plays silently and says so once.
rc=0
(cd "$work/win/sound_gyozelem.dir" && HOME=$work/home_quiet timeout -k 10 300 "${winstart[@]}" "$win/zorvanta.exe" --window --frames 30) \
    >/dev/null 2>"$work/quiet.rawerr" || rc=$?
tr -d '\r' <"$work/quiet.rawerr" | grep -v -E '^(ALSA lib|X connection|wine:)' | grep -v '^[0-9a-f]\{4\}:' >"$work/quiet.err" || true
if [[ $rc == 0 ]] && ! grep -v -q '^zorvanta: no sound (' "$work/quiet.err"; then
    pass "without a sound device the Windows game plays ($(head -1 "$work/quiet.err"))"
else
    fail "without a sound device: status $rc"; cat "$work/quiet.err"
fi

# Every frame of a busy replay drawn the usual way and with --plain-drawing:
# on each build the two must hash the same, frame by frame.
script=$root/tests/e2e/rajz_azonos.zvs
both hashes_usual data --window --play "$script" --hashes "@DIR@.hashes"
both hashes_plain data --window --plain-drawing --play "$script" --hashes "@DIR@.hashes"
for k in linux win; do
    for h in usual plain; do
        f=$work/$k/hashes_$h.hashes
        [[ -f "$f" ]] && tr -d '\r' <"$f" >"$f.tmp" && mv "$f.tmp" "$f"
    done
    frames=$(wc -l <"$work/$k/hashes_usual.hashes" 2>/dev/null || echo 0)
    if [[ "$(cat "$work/$k/hashes_usual.status")" == 0 && "$(cat "$work/$k/hashes_plain.status")" == 0 &&
          $frames -gt 1000 ]] && cmp -s "$work/$k/hashes_usual.hashes" "$work/$k/hashes_plain.hashes"; then
        pass "$k: all $frames frames of $(basename "$script") drawn both ways hash the same"
    else
        fail "$k: the usual and the plain drawing differ ($frames frames)"
        diff "$work/$k/hashes_usual.hashes" "$work/$k/hashes_plain.hashes" | head -5 | sed 's/^/    /' || true
    fi
done
# Both builds draw on the same Mesa here, so the pictures are the same too.
if cmp -s "$work/linux/hashes_usual.hashes" "$work/win/hashes_usual.hashes"; then
    pass "the Windows frames of $(basename "$script") hash as the Linux ones"
else
    fail "the Windows frames of $(basename "$script") differ from the Linux ones"
fi

# A replay recorded again: the same script from both recorders.
both record data --window --play "$root/tests/e2e/felvetel.zvs" --record "@DIR@.zvs"
same record record.status record.err record.zvs record.kod

# The same frame of a replay, written by libpng and by our own writer.
both shot data --window --play "$root/tests/e2e/palya1_indul.zvs" --shot "15:@DIR@.png"
same shot shot.status shot.err
for k in linux win; do
    python3 scripts/png_kepek.py "$work/$k/shot.png" >"$work/$k/shot.pixels" 2>&1 || true
done
if [[ -s "$work/win/shot.pixels" ]] && grep -q '^1024x768 ' "$work/win/shot.pixels" &&
   cmp -s "$work/linux/shot.pixels" "$work/win/shot.pixels"; then
    pass "--shot: the Windows picture has the Linux one's pixels"
else
    fail "--shot: $(cat "$work/linux/shot.pixels") / $(cat "$work/win/shot.pixels")"
fi

# ---- the exe's resources -------------------------------------------------------
exe=$win/zorvanta.exe
changelog_version=$(sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p' debian/changelog)
commit=$(wine "$exe" --version 2>/dev/null | tr -d '\r' | sed -n 's/.*(commit \(.*\))$/\1/p')
res=$(wrestool -l "$exe" 2>&1 || true)
icons=$(grep -c -- '--type=3 ' <<<"$res" || true)
sizes=$(wrestool -x --raw --type=14 "$exe" | python3 -c '
import sys, struct
d = sys.stdin.buffer.read()
n = struct.unpack_from("<H", d, 4)[0]
print(" ".join(str(d[6 + 14 * i] or 256) for i in range(n)))')
manifest=$(wrestool -x --raw --type=24 "$exe" 2>/dev/null || true)
fileversion=$(wrestool -x --raw --type=16 "$exe" | strings -el | sed -n '/^FileVersion$/{n;p}')
# Read whole, not through grep -q: an early exit would fail the pipe.
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
sections=$(x86_64-w64-mingw32-objdump -h "$exe")
symbols=$(x86_64-w64-mingw32-nm "$exe" 2>&1 || true)
echo "  resources: $icons icon(s) of $sizes pixels; FileVersion $fileversion"
if grep -q 'Resource Directory \[\.rsrc\]' <<<"$headers" &&
   grep -q 'type=group_icon' <<<"$res" && grep -q 'type=version' <<<"$res" && grep -q -- '--type=24 --name=1 ' <<<"$res" &&
   [[ $sizes == "16 22 24 32 48 64 128 256" && $fileversion == "$changelog_version ($commit)" ]] &&
   grep -q 'PerMonitorV2' <<<"$manifest" && grep -q '<activeCodePage[^>]*>UTF-8<' <<<"$manifest" &&
   grep -q 'Microsoft.Windows.Common-Controls' <<<"$manifest" && grep -q '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a' <<<"$manifest"; then
    pass "zorvanta.exe has the icon at every size, the version $fileversion and its manifest"
else
    fail "the exe's resources:"; echo "$res" | sed 's/^/    /'
fi
if grep -q 'no symbols' <<<"$symbols" && ! grep -q debug <<<"$sections"; then
    pass "the release zorvanta.exe is stripped ($(( $(stat -c %s "$exe") / 1024 )) KiB)"
else
    fail "the release zorvanta.exe is not stripped"
fi

# ---- errors on screen ----------------------------------------------------------
# A missing data folder with boxes allowed: the box (read back and closed by
# OK) says what standard error says, the status is still 2.
rc=0
(cd "$zipdir" && env -u ZORVANTA_NO_DIALOGS timeout 300 "${winstart[@]}" "$exe" --data "$zipdir/nincs") \
    >/dev/null 2>"$work/box.rawerr" &
boxgame=$!
timeout 300 wine "$win/zv_doboz_olvaso.exe" Zorvanta 120 2>"$work/box.readerr" | tr -d '\r' >"$work/box.text" || true
wait "$boxgame" || rc=$?
line=$(tr -d '\r' <"$work/box.rawerr" | sed -n 's/^zorvanta: //p' | head -1)
if [[ $rc == 2 && -n $line && "$(cat "$work/box.text")" == "$line" ]]; then
    pass "a missing data folder shows its box: $(cat "$work/box.text")"
else
    fail "the box of a missing data folder: status $rc, box '$(cat "$work/box.text")', line '$line'"
    cat "$work/box.readerr"
fi

# ---- the scaled view: the picture letterboxed on a 1280 x 1024 desktop -------
printf '%s\n' "down 13" "up 13" "down 13" "up 13" "down 13" "up 13" "dt 0" "wait 100000000" >"$work/menu.zvs"
mkdir -p "$work/scaled"
(cd "$work/scaled" && SDL_VIDEODRIVER=offscreen "$host/zorvanta" --data "$host/data" --window \
    --play "$work/menu.zvs" --shot 30:"$work/scaled/ref.png" --frames 31) >/dev/null 2>&1 || true
# exec: the signal that ends it reaches the game.
(cd "$work/scaled" && exec timeout 300 wine "$exe" --scaled --play "$work/menu.zvs") >/dev/null 2>"$work/scaled/game.err" &
scaledgame=$!
# The first lit screen may still be a logo: look again until the menu shows, for
# two minutes at most.
letterboxed() {
    local i
    for ((i = 0; i < 60; i++)); do
        "$host/tests/zv_ablak_kep" kep "$work/scaled/screen.png" --root --timeout 120 >"$work/scaled/kep.log" 2>&1 &&
            "$host/tests/zv_ablak_kep" osszevet "$work/scaled/screen.png" 0,32,1280,960 "$work/scaled/ref.png" \
                >"$work/scaled/cmp.log" 2>&1 && return 0
        kill -0 "$scaledgame" 2>/dev/null || return 1
        sleep 2
    done
    echo "waited two minutes for the menu, letterboxed" >>"$work/scaled/cmp.log"
    return 1
}
if letterboxed; then
    pass "--scaled under Wine: $(tr '\n' ' ' <"$work/scaled/cmp.log")"
else
    fail "--scaled under Wine is not letterboxed into 0,32,1280,960"
    cat "$work/scaled/kep.log" "$work/scaled/cmp.log" "$work/scaled/game.err" 2>/dev/null | head -10 | sed 's/^/    /'
fi
kill "$scaledgame" 2>/dev/null || true
wait "$scaledgame" 2>/dev/null || true

# ---- the installer, in a prefix whose user is named with Ő and ű ----------------
uuser='Őrző_ű'
uprefix=$win/wineprefix-unicode
uw() { WINEPREFIX=$uprefix USER=$uuser LOGNAME=$uuser "$@"; }
if [[ ! -f "$uprefix/system.reg" ]]; then
    echo "making the Wine prefix of $uuser"
    uw wineboot -i >/dev/null 2>&1 || true
fi
uw wineserver -p 60 2>/dev/null || true
uhome=$uprefix/drive_c/users/$uuser
profile=$uhome/AppData/Roaming/zorvanta
inst=$uhome/AppData/Local/Programs/Zorvanta
lnk="$uhome/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Zorvanta.lnk"
ukey='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvanta'
[[ -d "$uhome" ]] || fail "Wine made no user folder named $uuser"
real_folders "$uhome"
# What an earlier run left.
rm -rf "$profile" "$inst" "$lnk" "$uhome/Desktop/Zorvanta.lnk"
uw wine reg delete "$ukey" /f >/dev/null 2>&1 || true
rm -f "$win"/zorvanta-*-win64-setup.exe
cmake --build "$win" --target telepito >/dev/null
setup=$(echo "$win"/zorvanta-*-win64-setup.exe)
rc=0
(cd "$work" && uw timeout 300 wine "$setup" /S) >/dev/null 2>&1 || rc=$?
reg=$(uw wine reg query "$ukey" 2>/dev/null | tr -d '\r' || true)
if [[ $rc == 0 && -f "$inst/zorvanta.exe" && -f "$inst/data/textura/t1.tga" && -f "$inst/README.txt" &&
      -f "$inst/LICENSE.txt" && -f "$inst/uninstall.exe" && -f "$lnk" && ! -e "$uhome/Desktop/Zorvanta.lnk" ]] &&
   grep -q 'DisplayName *REG_SZ *Zorvanta$' <<<"$reg" && grep -q 'UninstallString *REG_SZ *".*\\uninstall.exe"$' <<<"$reg" &&
   grep -q "DisplayVersion *REG_SZ *$changelog_version\$" <<<"$reg"; then
    pass "the installer installs silently for $uuser, with a Start-menu entry and an Apps & features entry"
else
    fail "the silent install (status $rc)"; echo "$reg" | sed 's/^/    /'
fi
# The shortcut: the installed exe, --scaled, from its folder, its icon. Wine's
# shell follows a link by the target path kept in the ANSI code page, where
# the user's name is lost (Orzo_u), so under Wine the installer names the exe
# by its short name: that path must be plain ASCII and lead to the installed
# exe. The item list, where Wine writes one, names it in full.
exe_win="C:\\users\\$uuser\\AppData\\Local\\Programs\\Zorvanta\\zorvanta.exe"
exe_dir=${exe_win%\\zorvanta.exe}
mapfile -t link < <(python3 scripts/lnk_olvas.py "$lnk" 2>&1 || true)
ansi_target=""
[[ ${#link[@]} == 5 && -n "${link[4]}" ]] && ansi_target=$(realpath -m "$(uw winepath -u "${link[4]}" 2>/dev/null)")
if [[ ${#link[@]} == 5 && ( -z "${link[0]}" || "${link[0],,}" == "${exe_win,,}" ) &&
      "$ansi_target" == "$(realpath -m "$inst/zorvanta.exe")" ]] && ! LC_ALL=C grep -q '[^ -~]' <<<"${link[4]}" &&
   [[ "${link[1],,}" == "${exe_dir,,}" && "${link[2]}" == --scaled && "${link[3],,}" == "${exe_win,,}" ]]; then
    pass "the Start-menu shortcut: ${link[4]} ${link[2]}, in ${link[1]}, with its icon"
else
    fail "the Start-menu shortcut: ${link[*]}"
fi
# An older version's progress beside the installed data: the game started by
# the shortcut takes it into the profile, and leaves it there. The link is
# opened by Wine's start by its Windows path, as the Start menu opens it: so
# start reports a failure and ends (with /unix it lets the shell show the
# failure in a box, which waits for OK).
printf '\001\000\000\000\007\000\000\000' >"$inst/data/kod.dat"
lnk_win="C:\\users\\$uuser\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Zorvanta.lnk"
rc=0
(cd "$work" && uw timeout 120 wine start "$lnk_win") >"$work/lnk_start.out" 2>&1 || rc=$?
merged() { [[ "$(od -An -tx1 "$profile/kod.dat" 2>/dev/null | tr -d ' \n')" == 0100000007000000 ]]; }
if [[ $rc == 0 ]]; then for _ in $(seq 600); do merged && break; sleep 0.2; done; fi
if [[ $rc == 0 ]] && merged && [[ -f "$inst/data/kod.dat" ]]; then
    pass "the Start-menu shortcut starts the installed game, which merges the old kod.dat into the profile"
else
    fail "the Start-menu shortcut (start: status $rc; waited up to 120 s for the game it starts to merge the old kod.dat into $profile)"
    tr -d '\r' <"$work/lnk_start.out" | grep -v -E '^(it looks like wine|multiarch|execute "dpkg|apt-get install wine)' |
        head -5 | sed 's/^/    /'
fi
# It plays on (--scaled) until closed: the prefix's server ends it.
uw wineserver -k 2>/dev/null || true
uw wineserver -w 2>/dev/null || true
# The won level goes into the profile, after the merged one; the Linux game
# with the same old file beside its data writes the same bytes.
rc=0
(cd "$work" && uw timeout 300 "${winstart[@]}" "$inst/zorvanta.exe" --window --play "$root/docs/gyozelem.zvs") \
    >/dev/null 2>"$work/inst_win.err" || rc=$?
mkdir -p "$work/inst_linux"
cp -r "$host/data/." "$work/inst_linux/"
printf '\001\000\000\000\007\000\000\000' >"$work/inst_linux/kod.dat"
(cd "$work" && SDL_VIDEODRIVER=offscreen timeout 300 "$host/zorvanta" --data "$work/inst_linux" --window \
    --play "$root/docs/gyozelem.zvs") >/dev/null 2>&1 || true
if [[ $rc == 0 && "$(od -An -tx4 "$profile/kod.dat" | wc -w)" -ge 3 ]] && cmp -s "$profile/kod.dat" "$work/inst_linux/kod.dat"; then
    pass "docs/gyozelem.zvs played from the installed game records its win in the profile's kod.dat ($(od -An -tu4 "$profile/kod.dat" | xargs))"
else
    fail "the win in the profile: status $rc, $(od -An -tu4 "$profile/kod.dat" 2>/dev/null | xargs) / $(od -An -tu4 "$work/inst_linux/kod.dat" | xargs)"
    head -5 "$work/inst_win.err"
fi
# A profile folder that cannot be written: the same Progress Error as on Linux.
cp "$profile/kod.dat" "$work/profile_kod.dat"
mv "$profile" "$profile.kept"
echo x >"$profile"
rc=0
(cd "$work" && uw timeout 300 "${winstart[@]}" "$inst/zorvanta.exe" --window --play "$root/docs/gyozelem.zvs") \
    >/dev/null 2>"$work/unwritable.rawerr" || rc=$?
tr -d '\r' <"$work/unwritable.rawerr" >"$work/unwritable.err"
rm -f "$profile"
mv "$profile.kept" "$profile"
if grep -q "^Progress Error: The progress file C:\\\\users\\\\$uuser\\\\AppData\\\\Roaming\\\\zorvanta\\\\kod.dat could not be written. Your earlier progress is kept.$" "$work/unwritable.err"; then
    pass "an unwritable profile folder: $(grep -m1 'Progress Error' "$work/unwritable.err") (status $rc)"
else
    fail "an unwritable profile folder: status $rc"; head -5 "$work/unwritable.err"
fi
# The uninstaller (silent) takes the program, its shortcut and its entry, and
# leaves the player's files: the profile's, and the old kod.dat.
rc=0
(cd "$work" && uw timeout 300 wine "$inst/uninstall.exe" /S) >/dev/null 2>&1 || rc=$?
# It works from a copy of itself, which it starts and leaves running.
for _ in $(seq 600); do [[ -e "$inst/zorvanta.exe" || -e "$inst/uninstall.exe" ]] || break; sleep 0.2; done
for _ in $(seq 60); do uw wine reg query "$ukey" >/dev/null 2>&1 || break; sleep 0.5; done
left=$(cd "$inst" 2>/dev/null && find . -mindepth 1 | sort | tr '\n' ' ')
if [[ $rc == 0 && $left == "./data ./data/kod.dat " && ! -e "$lnk" ]] &&
   ! uw wine reg query "$ukey" >/dev/null 2>&1 && cmp -s "$profile/kod.dat" "$work/profile_kod.dat"; then
    pass "the uninstaller leaves the profile's $(cd "$profile" && ls | tr '\n' ' ')and the old kod.dat, nothing else"
else
    fail "the uninstall (status $rc) left: ${left:-nothing} ; shortcut $( [[ -e "$lnk" ]] && echo kept || echo gone)"
fi
uw wineserver -k 2>/dev/null || true

# ---- a network game over loopback between the two builds ---------------------
# net NAME HOSTKIND GUESTKIND GUESTOPTION: the host plays a scripted two-player
# round (waiting long in the start window, so that the other machine, however
# slowly Wine starts it, comes in time); the other joins or watches, from the
# host's state at the pass it comes at. Both must end well, the other's trace
# the host's from that pass (which it names) to the end.
mkdir -p "$work/net"
printf '%s\n' "down 13" "up 13" "down 13" "up 13" "down 13" "up 13" "move -362 -25" \
    "lbutton down" "lbutton up" "move 0 30" "lbutton down" "lbutton up" "lbutton down" \
    "lbutton up" "wait 3000" "down 13" "up 13" "wait 400" >"$work/net/host.zvs"
printf 'down 39\n' >"$work/net/keys.zvs"
net() {
    local name=$1 hk=$2 gk=$3 mode=$4
    local d=$work/net/$name port k
    mkdir -p "$d/host" "$d/guest"
    for k in host guest; do
        cp -r "$host/data/." "$d/$k/"
        rm -f "$d/$k"/kod.dat*
    done
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    run "$hk" "$d/host" "$d/h" --window --play "$work/net/host.zvs" --trace "$d/h.trace" \
        --record "$d/h.zvs" --host "127.0.0.1:$port" &
    local hp=$!
    for _ in $(seq 600); do grep -q "hosting on" "$d/h.rawerr" 2>/dev/null && break; sleep 0.1; done
    grep -q "hosting on" "$d/h.rawerr" 2>/dev/null || fail "$name: the $hk host did not say 'hosting on' within 60 s"
    local extra=()
    [[ $mode == --join ]] && extra=(--play "$work/net/keys.zvs")
    run "$gk" "$d/guest" "$d/g" --window "$mode" "127.0.0.1:$port" --trace "$d/g.trace" "${extra[@]}"
    wait "$hp" || true
    for k in h g; do
        [[ -f "$d/$k.trace" ]] && tr -d '\r' <"$d/$k.trace" >"$d/$k.tmp" && mv "$d/$k.tmp" "$d/$k.trace"
    done
    local lines first
    lines=$(wc -l <"$d/h.trace" 2>/dev/null || echo 0)
    first=$(head -1 "$d/g.trace" 2>/dev/null | sed -n 's/^pass=\([0-9]*\) .*/\1/p')
    if [[ "$(cat "$d/h.status")" == 0 && "$(cat "$d/g.status")" == 0 && $lines -gt 3000 && -n $first ]] &&
       tail -n "+$first" "$d/h.trace" | cmp -s - "$d/g.trace" &&
       grep -q "^zorvanta: joined at pass $first from a state of " "$d/g.err"; then
        pass "$name: $hk host, $gk ${mode#--}: the same passes $first to $lines on both"
    else
        fail "$name: status $(cat "$d/h.status") / $(cat "$d/g.status"), $lines passes"
        cat "$d/h.err" "$d/g.err" | head -10 | sed 's/^/    /'
        diff <(tail -n "+${first:-1}" "$d/h.trace") "$d/g.trace" 2>/dev/null | head -6 | sed 's/^/    /' || true
    fi
    if [[ $mode == --join ]] && ! tr -d '\r' <"$d/h.zvs" | grep -qx 'down 68'; then
        fail "$name: the joined player's key never reached the host"
    fi
}
net net_join linux win --join
net net_watch win linux --watch

# ---- full screen: the refresh search, and the display given back -------------
# Wine's processes keep the display they started on.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
export DISPLAY=$(cat "$work/fullscreen")
wineserver -p 60 2>/dev/null || true
mkdir -p "$work/fs"
cp -r "$host/data/." "$work/fs/"
rc=0
(cd "$work/fs" && WINEDEBUG=trace+system timeout -k 10 300 "${winstart[@]}" "$win/zorvanta.exe" --frames 30) \
    >/dev/null 2>"$work/fs.log" || rc=$?
changes=$(grep -E 'NtUserChangeDisplaySettings \(null\)|trace_devmode.*dmDisplayFrequency' "$work/fs.log" |
          grep -v 'POSITION' || true)
asked=$(grep -c 'dmPelsWidth=1024 dmPelsHeight=768 dmDisplayFrequency=' <<<"$changes" || true)
first=$(grep -o -m1 'dmDisplayFrequency=[0-9]*' <<<"$changes" || true)
restored=$(grep -c 'NtUserChangeDisplaySettings (null) (nil) (nil) 0 ' "$work/fs.log" || true)
echo "  full screen: $asked mode request(s), the first at ${first#dmDisplayFrequency=} Hz; $restored restore(s); status $rc"
if [[ $rc == 0 && "$first" == dmDisplayFrequency=85 && $asked -ge 1 && $restored -ge 1 ]] &&
   ! grep -q "Display Error" "$work/fs.log"; then
    pass "full screen through the refresh search from 85 Hz, display restored on exit"
else
    fail "full screen start and restore"
fi

# ---- a picture of the game running under Wine -------------------------------
if [[ -n "$shot" ]]; then
    mkdir -p "$work/shot"
    cp -r "$host/data/." "$work/shot/"
    (cd "$work/shot" && timeout -k 10 300 wine "$win/zorvanta.exe" --window --frames 100000) >/dev/null 2>&1 &
    game=$!
    # Until the screen shows more than one colour: the game has drawn.
    for _ in $(seq 120); do
        import -window root "$shot" 2>/dev/null &&
            [[ $(convert "$shot" -format '%k' info: 2>/dev/null || echo 1) -gt 1 ]] && break
        sleep 0.5
    done
    [[ $(convert "$shot" -format '%k' info: 2>/dev/null || echo 1) -gt 1 ]] ||
        fail "the picture: the game drew nothing on the screen within 60 s"
    wineserver -k 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    echo "picture: $shot"
fi

exit $status
