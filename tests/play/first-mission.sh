#!/usr/bin/env bash
# A new player's first mission: from the main menu into the first mission of the campaign, past its
# opening dialogue and popups, and one click that walks the hero round the corner of the house in front
# of him to the yard behind it. The menu's Quit asks whether to go back to the main menu: no keeps him in
# the mission, yes takes him there, and Play brings him back to where he was, the menu open. Closing the
# window then ends the game.
set -euo pipefail
source "$(dirname "$0")/session.sh"

[ -d "$play_build/Data" ] || play_fail "no sample Data in $play_build"
command -v compare >/dev/null || play_fail "no ImageMagick compare to tell two pictures apart"
play_start_display
play_new_home

play_start_game "$HOME/mission.log"
play_wait_window_size 640x480 20
play_wait_window_size 800x600 30
play_settle
play_type "Ada"
play_keys Return Return   # the name, OK
play_settle
play_shot main-menu
play_keys Down Return     # Play
sleep 3
play_settle
play_shot mission-opening-dialogue
play_keys Return          # the dialogue
play_settle
play_shot mission-welcome-popup
play_keys Return Return   # the welcome popup and its second page
play_settle
play_shot mission-start
kill -0 "$play_game_pid" 2>/dev/null || play_fail "the game ended in the mission's opening: $(tail -n 5 "$HOME/mission.log")"

# Print takes a screenshot into the per-user data folder (the game's own folder may not be writable),
# and a picture viewer shows it as the screen showed it: the pixels are opaque and the rows the right
# way up once the file's orientation is applied.
play_keys Print
screenshot="$HOME/.local/share/Vantorel/tarlenkestrow/screen000.tga"
for tries in $(seq 1 50); do
    [ -s "$screenshot" ] && break
    sleep 0.1
done
[ -s "$screenshot" ] || play_fail "Print left no screenshot in the data folder"
sleep 0.5   # written whole
[ ! -e "$play_build/Data/screen000.tga" ] || play_fail "the screenshot went into the game's Data folder"
play_shot mission-printed
convert "$screenshot" -auto-orient "$play_shots/screenshot.png"
[ "$(identify -format %wx%h "$play_shots/screenshot.png")" = 800x600 ] || play_fail "the screenshot is not 800 x 600"
apart="$(compare -metric AE -fuzz 6% "$play_shots/mission-printed.png" "$play_shots/screenshot.png" null: 2>&1 || true)"
[ "${apart%% *}" -lt 9600 ] 2>/dev/null || play_fail "the screenshot differs from the screen in $apart of 480000 pixels"
play_note "the screenshot shows the screen ($apart pixels apart)"

# The hero stands below the house, near the middle of the view; the yard's corner beyond the house's
# left wall is reached only round that wall.
hero="400x280"
target="150x60"
crop() {
    convert "$play_shots/$1.png" -crop "60x80+$(( ${2%x*} - 30 ))+$(( ${2#*x} - 60 ))" +repage "$play_shots/$1-$3.png"
}
differs() {
    local pixels
    pixels="$(compare -metric AE "$play_shots/$1.png" "$play_shots/$2.png" null: 2>&1 || true)"
    [ "${pixels%% *}" -gt 200 ] 2>/dev/null
}
play_click "${target%x*}" "${target#*x}"
sleep 8
play_settle
play_shot mission-after-walk
kill -0 "$play_game_pid" 2>/dev/null || play_fail "the game ended during the walk: $(tail -n 5 "$HOME/mission.log")"
crop mission-start "$hero" hero-before
crop mission-after-walk "$hero" hero-after
crop mission-start "$target" target-before
crop mission-after-walk "$target" target-after
differs mission-start-hero-before mission-after-walk-hero-after || play_fail "the hero never left his place"
differs mission-start-target-before mission-after-walk-target-after || play_fail "the hero never came to the corner"
play_note "the hero walked round the house"

# The menu's Quit, answered no with Escape, and the menu left with Escape: the mission goes on. Answered
# yes, it is the main menu again; the game is kept, and Play continues it where he was, the menu open.
pictures_apart() {
    local pixels
    pixels="$(compare -metric AE -fuzz 4% "$play_shots/$1.png" "$play_shots/$2.png" null: 2>&1 || true)"
    awk -v v="${pixels%% *}" 'BEGIN { printf "%d\n", v + 0 }'
}
play_keys Escape
play_settle
play_shot mission-menu
play_keys Up Return
play_settle
play_shot mission-quit-question
play_keys Escape Escape
play_settle
play_shot mission-after-no
[ "$(pictures_apart mission-after-walk mission-after-no)" -lt 4000 ] || play_fail "no did not keep the player in the mission"
play_keys Escape Up Return Return
sleep 2
play_settle
play_shot main-menu-after-quit
kill -0 "$play_game_pid" 2>/dev/null || play_fail "the game ended instead of going back to the main menu"
[ "$(pictures_apart main-menu main-menu-after-quit)" -lt 4000 ] || play_fail "yes did not lead to the main menu"
play_keys Down Return     # Play
sleep 3
play_settle
play_shot mission-continued
[ "$(pictures_apart mission-menu mission-continued)" -lt 4000 ] || play_fail "Play did not continue the mission with its menu open"
play_keys Escape
play_settle
play_shot mission-continued-on
[ "$(pictures_apart mission-after-walk mission-continued-on)" -lt 4000 ] || play_fail "the mission continued elsewhere than where it was left"
play_note "the quit question kept the mission on no, led to the main menu on yes, and Play continued it"

# Closing the window ends the game at once, in the middle of the mission, unsaved.
kill -TERM "$play_game_pid"
play_wait_game 15
[ "$play_status" -eq 0 ] || play_fail "closing the window in a mission ended with status $play_status"
play_note "closing the window ended the game"
