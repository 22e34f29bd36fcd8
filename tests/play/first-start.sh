#!/usr/bin/env bash
# A player's first evening: the game starts with an empty home folder, asks for a name, reaches the main
# menu, is switched to 1024 x 768 in the graphics options and left; started again, it remembers both.
set -euo pipefail
source "$(dirname "$0")/session.sh"

[ -d "$play_build/Data" ] || play_fail "no sample Data in $play_build"
play_start_display
play_new_home

play_note "first start"
play_start_game "$HOME/first.log"
# The loading picture at the player's size, the intro at 640 x 480, then the menus.
play_wait_window_size 640x480 20
play_wait_window_size 800x600 30
play_settle
play_shot new-player-800x600

play_type "Ada"
play_keys Return          # the name is entered
play_keys Return          # OK
play_settle
play_shot main-menu-800x600

play_keys Down Down Down Down Return   # Options
play_settle
play_shot options-800x600
play_keys Down Return                  # Graphics
play_settle
play_shot graphics-800x600
play_click 316 253                     # 1024 x 768
play_shot graphics-1024-chosen
play_keys Return                       # OK
play_wait_window_size 1024x768 10
play_settle
play_shot options-1024x768
play_keys Escape                       # back to the main menu
play_settle
play_shot main-menu-1024x768
play_keys Up Return                    # Quit
play_settle
play_shot leave-1024x768
play_keys Return                       # yes
play_wait_game 15
[ "$play_status" -eq 0 ] || play_fail "leaving from the main menu ended with status $play_status"

archive="$HOME/.config/Vantorel/tarlenkestrow/Profiles"
[ -f "$archive" ] || play_fail "no player archive was written"
LC_ALL=C grep -qaP 'A\x00d\x00a\x00' "$archive" || play_fail "the archive does not hold the player Ada"

play_note "second start"
play_start_game "$HOME/second.log"
play_wait_window_size 640x480 20
play_wait_window_size 1024x768 30
play_settle
play_shot main-menu-again-1024x768
play_keys Up Return Return             # Quit, yes
play_wait_game 15
[ "$play_status" -eq 0 ] || play_fail "the second start ended with status $play_status"
play_note "the player and the screen size were kept"
