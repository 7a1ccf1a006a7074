#!/usr/bin/env bash
# Plays the sanitized game N times (default 2000), P at once, and counts the
# runs that the sanitizers ended (a leak report, an error, or a crash of the
# leak checker itself). Leak checking is on, as in the tests. The runs rotate
# over the end-to-end scripts and over data folders whose names differ in
# length, so that they do not all share one memory layout. A measurement, not
# a test: run it by hand after `bash scripts/zorvanta.sh test`.
#   bash bench/szanitizer_hurok.sh [N] [P]
# Extra environment for every run goes in HUROK_ENV ("NAME=value ...").
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-2000}
p=${2:-$(nproc)}
jatek=$PWD/build-san/zorvanta
[[ -x $jatek && -d build-san/data ]] || { echo "no sanitized build in build-san/" >&2; exit 2; }
munka=$(mktemp -d /tmp/zv_hurok.XXXXXX)
trap 'rm -rf "$munka"' EXIT
for i in $(seq 1 32); do cp -r build-san/data "$munka/$(printf 'd%0*d' "$i" 0)"; done
mkdir "$munka/ki"
export jatek munka
export HUROK_ENV=${HUROK_ENV:-}
egy() {
    local i=$1 mappak=("$munka"/d*) skriptek=("$PWD"/tests/e2e/*.zvs)
    local d=${mappak[$((i % ${#mappak[@]}))]} s=${skriptek[$((i % ${#skriptek[@]}))]}
    local hiba=$munka/ki/$i
    # shellcheck disable=SC2086
    env SDL_VIDEODRIVER=offscreen MESA_SHADER_CACHE_DISABLE=true $HUROK_ENV \
        "$jatek" --window --data "$d" --play "$s" >/dev/null 2>"$hiba" && rc=0 || rc=$?
    if grep -q "LeakSanitizer\|Tracer caught\|ERROR: AddressSanitizer\|runtime error" "$hiba"; then
        echo "run $i ($(basename "$s")): status $rc: $(head -1 "$hiba")"
    elif [[ $rc -ne 0 ]]; then
        echo "run $i ($(basename "$s")): status $rc, not the sanitizers: $(head -1 "$hiba")"
    fi
    rm -f "$hiba"
}
export -f egy
kezd=$(date +%s)
seq 1 "$n" | xargs -P "$p" -I{} bash -c 'egy {}' | tee "$munka/hibak"
echo "runs: $n, ended by the sanitizers: $(grep -c 'status [0-9]*:' "$munka/hibak" || true)," \
     "other failures: $(grep -c 'not the sanitizers' "$munka/hibak" || true), $(( $(date +%s) - kezd )) s"
