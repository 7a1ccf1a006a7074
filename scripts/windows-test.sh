#!/usr/bin/env bash
# Builds the Windows zorvanta.exe with MinGW-w64 and plays it under Wine on
# Xvfb (Mesa's OpenGL through Wine's opengl32): the shell's own tests, then the
# same runs on the Linux build and on the Windows one, whose outcomes (exit
# status, the game's messages, the trace of every frame, the bytes of kod.dat,
# the picture of every frame of a replay, drawn the usual way and plainly)
# must be equal. Installs what is missing first (Debian 12, as root).
#   bash scripts/windows-test.sh [--shot FILE.png]   also saves a picture of the game
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

DEPS=(cmake g++ ninja-build g++-mingw-w64-x86-64 wine wine64 xvfb xauth python3)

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
cmake --build "$host" -j "$jobs" --target zorvanta adatok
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
# The settings of the prefix's user (Wine sets APPDATA itself) and of the Linux
# runs: none, unless a run puts them there.
appdata=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')" 2>/dev/null || true)
[[ -n "$appdata" && -d "$appdata" ]] || { echo "FAIL: no APPDATA folder in the Wine prefix"; exit 1; }
rm -rf "$appdata/zorvanta"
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
        (cd "$dir" && timeout -k 10 300 wine "$win/zorvanta.exe" "$@") \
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
# Alt+Enter is the SDL shell's alone.
grep -v '^  Alt+Enter ' "$work/linux/help.out" >"$work/linux/help.tmp" || true
mv "$work/linux/help.tmp" "$work/linux/help.out"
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

# The zip unpacked elsewhere is a game that runs.
rm -f "$win"/zorvanta-*-win64.zip  # one of another version would be unpacked too
cmake --build "$win" --target zip >/dev/null
mkdir -p "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$win"/zorvanta-*-win64.zip)
rc=0
(cd "$work" && timeout -k 10 300 wine "$work/zip/zorvanta/zorvanta.exe" --window --frames 30) >/dev/null 2>"$work/zip.err" || rc=$?
if [[ $rc == 0 && -f "$work/zip/zorvanta/data/menu.txt" ]] && ! grep -q Error "$work/zip.err"; then
    pass "the zip holds zorvanta.exe and its data, and runs from where it is unpacked"
else
    fail "the zip (status $rc)"; cat "$work/zip.err"
fi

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
(cd "$work/win/sound_gyozelem.dir" && HOME=$work/home_quiet timeout -k 10 300 wine "$win/zorvanta.exe" --window --frames 30) \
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

# ---- a network game over loopback between the two builds ---------------------
# net NAME HOSTKIND GUESTKIND GUESTOPTION: the host plays a scripted two-player
# round (waiting long in the start window, so that the other machine, however
# slowly Wine starts it, comes in time); the other joins or watches. Both must
# end well with the same trace of every pass.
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
    local lines
    lines=$(wc -l <"$d/h.trace" 2>/dev/null || echo 0)
    if [[ "$(cat "$d/h.status")" == 0 && "$(cat "$d/g.status")" == 0 && $lines -gt 3000 ]] &&
       cmp -s "$d/h.trace" "$d/g.trace"; then
        pass "$name: $hk host, $gk ${mode#--}: the same $lines passes on both"
    else
        fail "$name: status $(cat "$d/h.status") / $(cat "$d/g.status"), $lines passes"
        cat "$d/h.err" "$d/g.err" | head -10 | sed 's/^/    /'
        diff "$d/h.trace" "$d/g.trace" 2>/dev/null | head -6 | sed 's/^/    /' || true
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
(cd "$work/fs" && WINEDEBUG=trace+system timeout -k 10 300 wine "$win/zorvanta.exe" --frames 30) \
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
