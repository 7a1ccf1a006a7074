#!/usr/bin/env bash
# Hostile inputs: the game must end, or play on, within seconds, with one
# clear line, and change no file the player did not ask it to.
#  - every kind of data file made a FIFO (an effect, a music bed, a texture, a
#    thumbnail, a level map, menu.txt, ikon.tga, gamecontrollerdb.txt, a
#    replay script), and a replay script that is a device without end;
#  - a screenshot to a full device (/dev/full stays as it is);
#  - the progress file's lock held by another process;
#  - a settings file of 64 KiB of bad lines, one of them 60 KB long;
#  - a replay heard at its own pace whose frame time is 1000000 s.
#
#   bash tests/e2e/ellenseges_bemenet.sh GAME DATA   (ctest runs it: the test ellenseges_bemenet)
set -euo pipefail
game=$(realpath "$1")
data=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d /tmp/zv_ellenseges.XXXXXX)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }
pass() { echo "ok:   $*"; }

export ZORVANTA_NO_DIALOGS=1 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The bound on every run: far above what any of them takes.
BOUND=${ZV_ELLENSEGES_HATAR:-30}

# A fresh copy of the data and a settings folder of its own.
fresh() {
    rm -rf "$work/d" "$work/cfg"
    cp -r "$data" "$work/d"
    mkdir -p "$work/cfg/zorvanta"
}

# run ARGS...: the game in $work/d, ended within BOUND seconds (polled); its
# status in rc, its standard error in $work/err. A run past the bound is
# killed and reported.
run() {
    local pid t=0
    (cd "$work" && XDG_CONFIG_HOME="$work/cfg" exec "$game" --window --data "$work/d" "$@") >"$work/out" 2>"$work/err" &
    pid=$!
    pids+=("$pid")
    while kill -0 "$pid" 2>/dev/null && ((t < BOUND * 20)); do
        sleep 0.05
        t=$((t + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        rc=timeout
        echo "  (waited $BOUND s for the game to end)"
        return
    fi
    rc=0
    wait "$pid" || rc=$?
}

# expect NAME STATUS TEXT: the run ended with STATUS, and its standard error
# is one line that holds TEXT (no line at all when TEXT is empty).
expect() {
    local name=$1 want=$2 text=$3 lines
    lines=$(grep -c '' "$work/err" || true)
    if [[ $rc != "$want" ]]; then
        fail "$name: status $rc, not $want"
        sed 's/^/    /' "$work/err" | head -5
    elif [[ -z $text && $lines -ne 0 ]]; then
        fail "$name: said $lines lines, none expected"
        sed 's/^/    /' "$work/err" | head -5
    elif [[ -n $text ]] && { [[ $lines -ne 1 ]] || ! grep -qF -- "$text" "$work/err"; }; then
        fail "$name: not one line with '$text'"
        sed 's/^/    /' "$work/err" | head -5
    else
        pass "$name (status $rc${text:+: $(head -c 150 "$work/err")})"
    fi
}

scripts="$here"
logos="$work/logok.zvs"
printf '%s\n' "wait 30" >"$logos"

# ---- data files that are FIFOs ------------------------------------------------
# fifo NAME FILE STATUS TEXT ARGS...: FILE (relative to the data) made a FIFO.
fifo() {
    local name=$1 file=$2 want=$3 text=$4
    shift 4
    fresh
    rm -f "$work/d/$file"
    mkfifo "$work/d/$file"
    run "$@"
    expect "FIFO $name" "$want" "$text"
}
fifo "effect" hang/robbanas.wav 0 "cannot read hang/robbanas.wav" --sound --play "$logos"
fifo "music bed" zene/menu.wav 0 "cannot read zene/menu.wav" --sound --play "$logos"
fifo "texture" textura/t5.tga 0 "textura/t5.tga cannot be read" --play "$logos"
fifo "thumbnail" palya_kep/p1.tga 0 "palya_kep/p1.tga cannot be read" --play "$scripts/egy_jatekos_valaszto.zvs"
fifo "level map" palya/p1.tga 1 "The level map palya/p1.tga cannot be read" --play "$scripts/palya1_indul.zvs"
fifo "menu.txt" menu.txt 1 "Failed to read the menu file menu.txt" --play "$logos"
fifo "ikon.tga" ikon.tga 0 "" --play "$logos"
fresh
mkfifo "$work/cfg/zorvanta/gamecontrollerdb.txt"
run --play "$logos"
expect "FIFO gamecontrollerdb.txt" 0 ""
fresh
mkfifo "$work/script.zvs"
run --play "$work/script.zvs"
expect "FIFO replay script" 2 "cannot be read"
rm -f "$work/script.zvs"
fresh
run --play /dev/zero
expect "replay script /dev/zero" 2 "/dev/zero: cannot be read"

# ---- a screenshot to a full device ---------------------------------------------
fresh
before=$(stat -c '%t:%T:%F' /dev/full)
run --play "$logos" --shot 3:/dev/full
expect "--shot to /dev/full" 1 "/dev/full"
after=$(stat -c '%t:%T:%F' /dev/full 2>/dev/null || echo gone)
[[ $before == "$after" ]] && pass "/dev/full is still the device" || fail "/dev/full is now $after"

# ---- the progress file's lock held by another process ---------------------------
# The README's replay wins level 1; the lock is held all the while: the win is
# kept in memory and said once, the end of the run says it could not be saved.
fresh
(exec 9>"$work/d/kod.dat.lock"; flock 9; exec sleep 600) >/dev/null 2>&1 &
holder=$!
pids+=("$holder")
t=0
# Held once a try of our own fails at once.
while flock -n "$work/d/kod.dat.lock" true 2>/dev/null && ((t < BOUND * 20)); do sleep 0.05; t=$((t + 1)); done
run --play "$here/../../docs/gyozelem.zvs"
kill "$holder" 2>/dev/null || true
wait "$holder" 2>/dev/null || true
if [[ $rc == 0 ]] && [[ $(grep -c "another copy of the game holds the progress file kod.dat" "$work/err") -eq 1 ]] &&
        [[ $(grep -c '' "$work/err") -eq 2 ]] && grep -q "not saved" "$work/err" && [[ ! -e $work/d/kod.dat ]]; then
    pass "held kod.dat.lock: played on, the win kept and said once, the end says it is not saved"
else
    fail "held kod.dat.lock: status $rc"
    sed 's/^/    /' "$work/err" | head -5
fi

# ---- a hostile settings file ---------------------------------------------------
fresh
{
    head -c 60000 /dev/zero | tr '\0' 'x'
    echo
    for ((i = 0; i < 600; i++)); do echo "this is not a setting, line $i"; done
} >"$work/cfg/zorvanta/zorvanta.conf"
truncate -s 65536 "$work/cfg/zorvanta/zorvanta.conf"
cp "$work/cfg/zorvanta/zorvanta.conf" "$work/conf.before"
run --play "$logos"
lines=$(grep -c '' "$work/err" || true)
widest=$(awk '{ if (length($0) > m) m = length($0) } END { print m + 0 }' "$work/err")
if [[ $rc == 0 && $lines -le 25 && $widest -le 220 ]] && tail -1 "$work/err" | grep -q "and [0-9]* more" &&
        cmp -s "$work/conf.before" "$work/cfg/zorvanta/zorvanta.conf"; then
    pass "hostile settings file: $lines lines, the widest $widest characters, the file as it was"
else
    fail "hostile settings file: status $rc, $lines lines, the widest $widest"
fi

# ---- a replay at its own pace with an endless frame time -----------------------------
fresh
printf '%s\n' "dt 1000000" "wait 3" >"$work/dt.zvs"
run --sound --play "$work/dt.zvs"
expect "dt 1000000 with --sound" 0 ""

# ---- network inputs -----------------------------------------------------------
# A silent fake host and a muting fake host belong to the network half; they
# go here, with the same run / expect.

exit $status
