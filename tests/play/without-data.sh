#!/usr/bin/env bash
# Started where there is no Data, neither in the working folder nor beside the executable, the game
# says what is missing and ends with status 1, without waiting for anyone.
set -euo pipefail
source "$(dirname "$0")/session.sh"

play_start_display
play_new_home
folder="$(mktemp -d "${TMPDIR:-/tmp}/tarlenkestrow-nodata-XXXXXX")"
cp "$play_game" "$folder/"

status=0
(cd "$folder" && SDL_AUDIODRIVER=dummy timeout 60 ./tarlenkestrow -NOFULLSCREEN -NOINPUTGRAB) \
    >"$folder/output.txt" 2>&1 || status=$?
[ "$status" -ne 124 ] || play_fail "without Data the game hung"
[ "$status" -eq 1 ] || play_fail "without Data the game ended with status $status, not 1"
grep -q "Data" "$folder/output.txt" || play_fail "without Data the game said nothing of it: $(cat "$folder/output.txt")"
play_note "without Data: status 1, \"$(tail -n 1 "$folder/output.txt")\""
rm -rf "$folder"
