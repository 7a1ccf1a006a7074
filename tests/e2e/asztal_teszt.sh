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
# Every wait is bounded and says what it waited for; nobody is there to
# press OK on a message box (ZORVANTA_NO_DIALOGS).
set -euo pipefail
cd "$(dirname "$0")/../.."
game=$1
kep=$2
icon=$3
desktop=dist/io.github.zorvanta.zorvanta.desktop
export ZORVANTA_NO_DIALOGS=1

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

# poll SECONDS COMMAND...: true as soon as COMMAND is, false after SECONDS.
poll() {
    local n=$(($1 * 10)); shift
    while ((n-- > 0)); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}
# ends SECONDS WHAT PID: PID's status in rc once it ends; past SECONDS it is
# killed with its process group, rc=124, and the failure says what it waited for.
ends() {
    local s=$1 what=$2 pid=$3
    if poll "$s" eval '! kill -0 '"$pid"' 2>/dev/null'; then
        rc=0
        wait "$pid" || rc=$?
    else
        kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        rc=124
        fail "$what did not end within $s s"
    fi
}
# xvfb NAME SIZE [OPTIONS...]: a new Xvfb screen; DISPLAY set to it.
xvfb() {
    local name=$1 size=$2; shift 2
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$work/$name.fd" 2>/dev/null &
    pids+=($!)
    if ! poll 30 test -s "$work/$name.fd"; then
        fail "Xvfb $size did not say its display within 30 s"
        return 1
    fi
    export DISPLAY=":$(cat "$work/$name.fd")"
}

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
SDL_VIDEODRIVER=offscreen setsid "$game" --window --play "$work/menu.zvs" --shot 30:"$work/ref.png" \
    --frames 31 >"$work/ref.log" 2>&1 &
ends 120 "the reference run (offscreen, 31 frames)" $!
if ((rc == 0)); then
    pass "the game's own frame of the frozen menu"
else
    cat "$work/ref.log"
    fail "no reference frame (status $rc)"
fi

# run NAME CAPTURE-OPTIONS... -- COMMAND...: the command on the screen, read
# back until it shows what the options ask (zv_ablak_kep kep), then closed as
# a desktop closes it (SIGTERM).
run() {
    local name=$1; shift
    local opts=()
    while [[ $1 != -- ]]; do opts+=("$1"); shift; done
    shift
    setsid "$@" >"$work/$name.log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    local ok=0
    "$kep" kep "$work/$name.png" "${opts[@]}" >"$work/$name.kep" 2>&1 || ok=1
    kill -TERM "$pid" 2>/dev/null || true
    ends 30 "$name: the game, closed with SIGTERM," "$pid"
    if ((ok != 0)); then
        cat "$work/$name.kep" "$work/$name.log"
        fail "$name: the screen never showed it"
        return 1
    fi
    if ((rc != 0)); then
        cat "$work/$name.log"
        fail "$name: the game ended with $rc when closed"
        return 1
    fi
    pass "$name: $(tr '\n' ' ' <"$work/$name.kep")"
    return 0
}

for screen in 1280x1024:0,32,1280,960 1920x1080:240,0,1440,1080; do
    size=${screen%%:*}
    area=${screen#*:}
    xvfb "$size" "$size" || continue
    unset SDL_VIDEODRIVER

    # SDL's box about the mode would wait for a click for ever: the start must
    # end by itself, its message on standard error.
    setsid "$game" --frames 5 >"$work/plain_$size.log" 2>&1 &
    ends 30 "$size: a plain start (a message box waiting for a click?)" $!
    if ((rc == 1)) && grep -q "doesn't support this screen resolution" "$work/plain_$size.log"; then
        pass "$size: a plain start has no 1024 x 768 mode here"
    else
        cat "$work/plain_$size.log"
        fail "$size: a plain start ended with $rc"
    fi
    run "desktop_$size" --root --area "$area" -- "${cmd_main[@]}"
    run "menu_$size" --root --area "$area" --reference "$work/ref.png" -- "${cmd_main[@]}" --play "$work/menu.zvs"
done

# The action's window, resized on the wide screen: 900 x 400 holds a 533 x 400
# picture; the window carries the icon.
run window_resized --resize 900x400 --icon "$icon" --area 183,0,533,400 --reference "$work/ref.png" -- \
    "${cmd_window[@]}" --play "$work/menu.zvs"

# A laptop: 1366 x 768 with a panel of 28 pixels at the bottom (the server
# keeps what the root window says when the helper leaves: -noreset). The
# first window is 740 pixels high at most, and 4:3: 986 x 740.
if xvfb laptop 1366x768 -noreset; then
    if "$kep" munkaterulet 0,0,1366,740; then
        run laptop_window --size 986x740 --area 0,0,986,740 --reference "$work/ref.png" -- \
            "${cmd_window[@]}" --play "$work/menu.zvs"
    else
        fail "no usable area could be set on the laptop's screen"
    fi
fi

exit $status
