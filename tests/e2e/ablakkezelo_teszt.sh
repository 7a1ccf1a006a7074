#!/usr/bin/env bash
# The first window under a window manager: on a 1366 x 768 Xvfb screen with
# openbox, whose frame (a title bar above) is known only once the window shows,
# the window ends up 4:3 with its frame inside the screen, and smaller than
# 1024 x 768 (which with its title bar would lose its bottom rows).
#
#   bash tests/e2e/ablakkezelo_teszt.sh GAME DATA   (ctest runs it: the test ablakkezelo)
set -euo pipefail
game=$1
data=$2
for t in Xvfb openbox xwininfo xprop; do
    command -v "$t" >/dev/null || { echo "FAIL: $t is not installed"; exit 1; }
done
work=$(mktemp -d /tmp/zv_ablakkezelo.XXXXXX)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME="$work/config" ZORVANTA_NO_DIALOGS=1 SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/fd" 2>/dev/null &
pids+=($!)
for _ in $(seq 300); do [[ -s "$work/fd" ]] && break; sleep 0.1; done
[[ -s "$work/fd" ]] || { echo "FAIL: Xvfb did not say its display within 30 s"; exit 1; }
export DISPLAY=":$(cat "$work/fd")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# (Whole reads: an early exit in a pipeline would end the script under pipefail.)
wm() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null; }
for _ in $(seq 300); do wm && break; sleep 0.1; done
wm ||
    { echo "FAIL: openbox did not take the screen within 30 s"; cat "$work/openbox.log"; exit 1; }

# The menu, frozen (frame time 0), for as long as the test looks.
printf '%s\n' "down 13" "up 13" "down 13" "up 13" "down 13" "up 13" "dt 0" "wait 100000000" >"$work/menu.zvs"
"$game" --window --data "$data" --play "$work/menu.zvs" >"$work/game.log" 2>&1 &
pids+=($!)

# Polled until the window is framed and fits, for 30 s at most.
last="no window named Zorvanta"
for _ in $(seq 300); do
    sleep 0.1
    id=$(xwininfo -root -tree 2>/dev/null | awk '/"Zorvanta"/ && !n {print $1; n = 1}' || true)
    [[ -n $id ]] || continue
    ext=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ' || true)
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    last="window ${w}x${h} at $x,$y, frame (left,right,top,bottom) ${ext:-not set}"
    [[ -n $ext ]] || continue
    IFS=, read -r l r t b <<<"$ext"
    if ((t > 0 && x - l >= 0 && y - t >= 0 && x + w + r <= 1366 && y + h + b <= 768 &&
         w < 1024 && (w * 3 - h * 4 <= 4) && (h * 4 - w * 3 <= 4))); then
        echo "ok:   1366x768 under openbox: the first window is $last"
        exit 0
    fi
done
echo "FAIL: waited 30 s for a 4:3 window whose frame fits the 1366x768 screen; last seen: $last"
cat "$work/game.log"
exit 1
