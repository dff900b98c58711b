#!/usr/bin/env bash
# Start-up time of a calculator, from exec to its first window drawn (the
# probe prints the moment), against an empty Qt main window on the same
# machine. Target: within 1.3 times.
#   bench/startup.sh [build dir]      (RUNS=30 by default)
# Needs a display; without one it runs itself under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-${BUILD_DIR:-build}}
RUNS=${RUNS:-30}
TARGET=1.3

if [ -z "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
    command -v xvfb-run >/dev/null || { echo "no display and no xvfb-run" >&2; exit 2; }
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$BUILD"
fi

cmake --build "$BUILD" --target startup_probe_separator startup_probe_baseline >/dev/null

# Median time to the first window drawn over RUNS starts, in microseconds,
# after three warm-up runs.
median_us() {
    local exe=$1 i t0 t1
    for i in 1 2 3; do "$exe" >/dev/null 2>&1; done
    for ((i = 0; i < RUNS; i++)); do
        t0=$(date +%s%N)
        t1=$("$exe" 2>/dev/null | awk '/^shown / { print $2 }')
        [ -n "$t1" ] || { echo "$exe reported no window" >&2; exit 2; }
        echo $(((t1 - t0) / 1000))
    done | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

base=$(median_us "$BUILD/bin/startup_probe_baseline")
sep=$(median_us "$BUILD/bin/startup_probe_separator")
awk -v b="$base" -v s="$sep" -v t="$TARGET" -v n="$RUNS" 'BEGIN {
    r = s / b
    printf "empty Qt main window: %.1f ms\nseparator:            %.1f ms\nratio:                %.2f (target %.1f, median of %d runs)\n", b / 1000, s / 1000, r, t, n
    exit (r > t) ? 1 : 0
}'
