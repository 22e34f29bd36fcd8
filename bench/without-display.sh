#!/usr/bin/env bash
# The benchmark program as a user runs it from a terminal with no display and no sound device: it must
# still measure the game (on SDL's dummy drivers) and leave its figures, as JSON, in the file asked for.
# Usage: without-display.sh BENCH_PROGRAM
set -euo pipefail
bench="$1"
out="$(mktemp "${TMPDIR:-/tmp}/tarlenkestrow-bench-XXXXXX.json")"
trap 'rm -f "$out"' EXIT
env -u DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER TERM=xterm \
    "$bench" --benchmark_filter='^Level/Load/' --benchmark_out="$out" --benchmark_out_format=json </dev/null
grep -q '"name": "Level/Load' "$out" || { echo "bench: no Level/Load figures in the JSON file" >&2; exit 1; }
if grep -q '"error_occurred": true' "$out"; then
    echo "bench: Level/Load failed: $(grep '"error_message"' "$out")" >&2
    exit 1
fi
echo "bench: Level/Load measured on the dummy drivers"
