#!/usr/bin/env bash
# Writes the sample Data tree twice into folders of its own, says how long each run took, and fails when
# the two trees differ in any byte or a run took longer than the limit (20 s unless given).
# Usage: tools/sampledata/check-generator.sh [build folder] [limit in seconds]
set -euo pipefail
build="${1:-$(cd "$(dirname "$0")/../.." && pwd)/build/release}"
limit="${2:-20}"
generator="$build/tools/sampledata/tk_sampledata"
[ -x "$generator" ] || { echo "no generator at $generator" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/tarlenkestrow-data-XXXXXX")"
trap 'rm -rf "$work"' EXIT
status=0
for run in first second; do
    start=$(date +%s%N)
    "$generator" "$work/$run/Data" >/dev/null
    end=$(date +%s%N)
    ms=$(((end - start) / 1000000))
    printf '%s run: %d.%03d s\n' "$run" $((ms / 1000)) $((ms % 1000))
    if [ "$ms" -gt $((limit * 1000)) ]; then
        echo "the $run run took longer than $limit s" >&2
        status=1
    fi
done
files=$(cd "$work/first" && find . -type f | wc -l)
bytes=$(du -sb "$work/first/Data" | cut -f1)
if diff -r "$work/first" "$work/second" >/dev/null; then
    echo "the two trees are the same: $files files, $bytes bytes"
else
    diff -rq "$work/first" "$work/second" >&2 || true
    status=1
fi
exit "$status"
