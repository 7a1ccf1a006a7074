#!/usr/bin/env bash
# How long a machine takes to join a long session: a host plays a two-player
# level again and again at 60 frames a second of game time (as fast as it
# can) until it has run PASSES passes (18000: five minutes of play), then a
# machine joins as player 2; the joined machine's own line says at which pass
# it came, from how large a state, and how long after connecting it ran the
# host's passes. The wall time from its start to that line is printed too.
#   bash bench/csatlakozas_meres.sh [BUILD_DIR] [PASSES]
set -euo pipefail
build=$(realpath "${1:-build}")
passes=${2:-18000}
tmp=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ZORVANTA_NO_DIALOGS=1 XDG_CONFIG_HOME="$tmp/config"
cp -r "$build/data" "$tmp/gazda"
cp -r "$build/data" "$tmp/vendeg"
{
    printf 'dt 0.0166667\n'
    printf 'down 13\nup 13\ndown 13\nup 13\ndown 13\nup 13\n'
    printf 'move -362 -25\nlbutton down\nlbutton up\nmove 0 30\nlbutton down\nlbutton up\nlbutton down\nlbutton up\n'
    for _ in $(seq 2000); do printf 'wait 20\ndown 13\nup 13\nwait 150\ndown 82\nup 82\n'; done
} > "$tmp/gazda.zvs"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$build/zorvanta" --window --data "$tmp/gazda" --play "$tmp/gazda.zvs" --trace "$tmp/gazda.txt" \
    --host "127.0.0.1:$port" 2>"$tmp/gazda.err" &
gazda=$!
until [ "$(cat "$tmp"/gazda.txt.tmp.* 2>/dev/null | wc -l)" -ge "$passes" ]; do
    kill -0 $gazda 2>/dev/null || { echo "the host ended early"; cat "$tmp/gazda.err"; exit 1; }
    sleep 0.2
done
start=$(date +%s.%N)
"$build/zorvanta" --window --data "$tmp/vendeg" --join "127.0.0.1:$port" --trace "$tmp/vendeg.txt" \
    2>"$tmp/vendeg.err" &
vendeg=$!
until grep -q "joined at pass" "$tmp/vendeg.err" 2>/dev/null; do
    kill -0 $vendeg 2>/dev/null || { echo "the joining machine ended"; cat "$tmp/vendeg.err"; exit 1; }
    sleep 0.01
done
end=$(date +%s.%N)
grep "joined at pass" "$tmp/vendeg.err"
python3 -c "print('from its start to the host\'s passes: %.2f s' % ($end - $start))"
kill -TERM $gazda
wait $gazda $vendeg || true
