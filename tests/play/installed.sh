#!/usr/bin/env bash
# The installed game: `cmake --install` into a folder of its own gives a game that starts from anywhere,
# here from an empty working folder, finds the Data tree beside itself and opens the new player's menu.
set -euo pipefail
source "$(dirname "$0")/session.sh"

prefix="$(mktemp -d "${TMPDIR:-/tmp}/tarlenkestrow-installed-XXXXXX")"
cmake --install "$play_build" --prefix "$prefix" >"$prefix.log" 2>&1 || play_fail "cmake --install failed: $(tail -n 5 "$prefix.log")"
[ -x "$prefix/tarlenkestrow" ] && [ -d "$prefix/Data" ] || play_fail "the installed folder lacks the game or its Data"

play_start_display
play_new_home
play_game="$prefix/tarlenkestrow"
play_build="$(mktemp -d "${TMPDIR:-/tmp}/tarlenkestrow-elsewhere-XXXXXX")"
play_start_game "$HOME/installed.log"
play_wait_window_size 640x480 20
play_wait_window_size 800x600 30
kill -0 "$play_game_pid" 2>/dev/null || play_fail "the installed game ended: $(tail -n 5 "$HOME/installed.log")"
grep -q "Changing working directory to $prefix" "$HOME/installed.log" ||
    play_fail "the installed game did not move to its own folder: $(head -n 3 "$HOME/installed.log")"
play_note "the installed game started from another folder"
kill -TERM "$play_game_pid"
play_wait_game 15
rm -rf "$prefix" "$prefix.log" "$play_build"
