#!/usr/bin/env bash
# The game on desktops without a 1024 x 768 mode (Xvfb screens of 1280 x 1024
# and 1920 x 1080), started from the desktop file's command line, read back
# from the X screen:
#  - a plain start refuses the display mode there (why the desktop file says --prefer-scaled);
#  - the desktop file's command draws the game, letterboxed: black bars, the
#    picture in the largest centred 4:3 area;
#  - with a replay frozen in the menu (frame time 0), that area shows the
#    game's own 1024 x 768 frame scaled;
#  - the desktop file's action (a window), resized, shows it letterboxed in the window;
#  - on a 1366 x 768 screen with a panel the first window is smaller, 4:3,
#    inside the usable area, the picture scaled into it;
#  - the window carries the data maker's icon.
#
#   bash tests/e2e/asztal_teszt.sh GAME HELPER ICON.png   (ctest runs it: the test asztal)
# ZV_ASZTAL_MARAD=DIR keeps the pictures read back in DIR.
set -euo pipefail
cd "$(dirname "$0")/../.."
game=$1
kep=$2
icon=$3
desktop=dist/io.github.zorvanta.zorvanta.desktop

work=$(mktemp -d /tmp/zv_asztal.XXXXXX)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    [[ -n ${ZV_ASZTAL_MARAD:-} ]] && cp "$work"/*.png "$ZV_ASZTAL_MARAD"/ 2>/dev/null; rm -rf "$work"
}
trap cleanup EXIT
# A settings file of the run's own: --prefer-scaled gives way to a saved display.
export XDG_CONFIG_HOME="$work/config"
status=0
fail() { echo "FAIL: $*"; status=1; }
pass() { echo "ok:   $*"; }

# The desktop file's commands, with the built game for the installed one.
exec_main=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "$desktop")
exec_window=$(sed -n '/^\[Desktop Action window\]/,/^\[/s/^Exec=//p' "$desktop")
read -r -a cmd_main <<<"${exec_main/#zorvanta/$game}"
read -r -a cmd_window <<<"${exec_window/#zorvanta/$game}"
echo "desktop file: '$exec_main', action '$exec_window'"

# Logos skipped, then the menu for good: with a frame time of 0 nothing moves,
# so every frame is the same and any one may be read back.
printf '%s\n' "down 13" "up 13" "down 13" "up 13" "down 13" "up 13" "dt 0" "wait 100000000" >"$work/menu.zvs"
# The game's own picture of that frame.
if SDL_VIDEODRIVER=offscreen "$game" --window --play "$work/menu.zvs" --shot 30:"$work/ref.png" --frames 31 \
        >"$work/ref.log" 2>&1; then
    pass "the game's own frame of the frozen menu"
else
    cat "$work/ref.log"
    fail "no reference frame"
fi

# run NAME SCREEN CAPTURE-OPTIONS... -- COMMAND...: the command on the screen,
# read back, then closed as a desktop closes it (SIGTERM).
run() {
    local name=$1; shift
    local opts=()
    while [[ $1 != -- ]]; do opts+=("$1"); shift; done
    shift
    "$@" >"$work/$name.log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    local ok=0
    "$kep" kep "$work/$name.png" "${opts[@]}" >"$work/$name.kep" 2>&1 || ok=1
    kill -TERM "$pid" 2>/dev/null || true
    local rc=0
    wait "$pid" || rc=$?
    if ((ok != 0)); then
        cat "$work/$name.kep" "$work/$name.log"
        fail "$name: nothing to read back"
        return 1
    fi
    if ((rc != 0)); then
        cat "$work/$name.log"
        fail "$name: the game ended with $rc when closed"
        return 1
    fi
    return 0
}

# check NAME AREA [REFERENCE]
check() {
    if "$kep" osszevet "$work/$1.png" "$2" ${3:+"$3"} >"$work/$1.cmp" 2>&1; then
        pass "$1: $(tr '\n' ' ' <"$work/$1.cmp")"
    else
        cat "$work/$1.cmp"
        fail "$1: not letterboxed into $2"
    fi
}

for screen in 1280x1024:0,32,1280,960 1920x1080:240,0,1440,1080; do
    size=${screen%%:*}
    area=${screen#*:}
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/$size.fd" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 300); do [[ -s "$work/$size.fd" ]] && break; sleep 0.1; done
    [[ -s "$work/$size.fd" ]] || { fail "Xvfb $size did not start"; continue; }
    export DISPLAY=":$(cat "$work/$size.fd")"
    unset SDL_VIDEODRIVER

    rc=0
    "$game" --frames 5 >"$work/plain_$size.log" 2>&1 || rc=$?
    if ((rc == 1)) && grep -q "doesn't support this screen resolution" "$work/plain_$size.log"; then
        pass "$size: a plain start has no 1024 x 768 mode here"
    else
        fail "$size: a plain start ended with $rc"
    fi
    run "desktop_$size" --root -- "${cmd_main[@]}" && check "desktop_$size" "$area"
    run "menu_$size" --root -- "${cmd_main[@]}" --play "$work/menu.zvs" &&
        check "menu_$size" "$area" "$work/ref.png"
done

# The action's window, resized on the wide screen: 900 x 400 holds a 533 x 400 picture.
run window_resized --resize 900x400 --icon "$icon" -- "${cmd_window[@]}" --play "$work/menu.zvs" &&
    pass "the window carries the icon: $(head -n 1 "$work/window_resized.kep")" &&
    check window_resized 183,0,533,400 "$work/ref.png"

# A laptop: 1366 x 768 with a panel of 28 pixels at the bottom (the server
# keeps what the root window says when the helper leaves: -noreset).
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$work/laptop.fd" 2>/dev/null &
pids+=($!)
for _ in $(seq 300); do [[ -s "$work/laptop.fd" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/laptop.fd")"
if "$kep" munkaterulet 0,0,1366,740; then
    if run laptop_window -- "${cmd_window[@]}" --play "$work/menu.zvs"; then
        size=$(tail -n 1 "$work/laptop_window.kep")
        # 740 pixels high at most, and 4:3: 986 x 740.
        if [[ $size == 986x740 ]]; then
            pass "1366x768 with a panel: the first window is $size"
            check laptop_window 0,0,986,740 "$work/ref.png"
        else
            fail "1366x768 with a panel: the first window is $size, not 986x740"
        fi
    fi
else
    fail "no usable area could be set on the laptop's screen"
fi

exit $status
