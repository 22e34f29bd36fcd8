#!/usr/bin/env bash
# A player who has finished the campaign, in full screen with the input grabbed, as the game starts by
# default: the pointer is steered by the mouse's motion alone, and each click lands where the drawn cursor
# stands. He opens the Films menu, watches the outro to its end, switches to a window and back with
# Alt+Return, and leaves the game with its Quit button.
#
# A window manager runs on the virtual display, as on a player's desktop: without one a full-screen window
# is neither given the whole screen nor the focus.
set -euo pipefail
source "$(dirname "$0")/session.sh"

[ -d "$play_build/Data" ] || play_fail "no sample Data in $play_build"
command -v openbox >/dev/null || play_fail "no window manager (openbox) for the virtual display"
command -v compare >/dev/null || play_fail "no ImageMagick compare to tell two pictures apart"
play_start_display
openbox --sm-disable >/dev/null 2>&1 &
play_wm_pid=$!
trap 'kill "$play_wm_pid" 2>/dev/null || true; play_cleanup' EXIT
for tries in $(seq 1 100); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Openbox"' && break
    sleep 0.1
done
xwininfo -root -tree | grep -q '"Openbox"' || play_fail "the window manager did not start"
play_new_home

# The player's first start, in a window: his name, then Quit.
play_start_game "$HOME/first.log"
play_wait_window_size 640x480 20
play_wait_window_size 800x600 30
play_settle
play_type "Ada"
play_keys Return Return
play_settle
play_keys Up Return Return   # Quit, yes
play_wait_game 15
[ "$play_status" -eq 0 ] || play_fail "the first start ended with status $play_status"

# He has played the campaign through since: his record says 100 % of it done. The progression is the
# sixth 32-bit figure after the player record's signature (the digest of its name).
archive="$HOME/.config/Vantorel/tarlenkestrow/Profiles"
signature="$(printf '%s' OWPlayerProfile | md5sum | cut -c1-32)"
offset="$(od -An -v -tx1 "$archive" | tr -d ' \n' | grep -bo "$signature" | head -n 1 | cut -d: -f1)"
[ -n "$offset" ] || play_fail "no player record in the archive"
printf '\x64\x00\x00\x00' | dd of="$archive" bs=1 seek=$((offset / 2 + 16 + 5 * 4)) conv=notrunc status=none

# Full screen, the input grabbed: the game's own defaults. With the input grabbed, SDL 2 (under
# sdl12-compat) reads the mouse's motion from the X input extension's raw events, which a real mouse gives
# and xdotool's synthetic motion does not; told to, it takes the pointer's own motion instead and puts the
# pointer back in the middle after each, as the classic library does. The classic library ignores it.
(cd "$play_build" && SDL_AUDIODRIVER=dummy SDL_MOUSE_RELATIVE_MODE_WARP=1 exec "$play_game") >"$HOME/full.log" 2>&1 &
play_game_pid=$!
play_window=""
for tries in $(seq 1 100); do
    play_window="$(xdotool search --class tarlenkestrow 2>/dev/null | tail -n 1 || true)"
    [ -n "$play_window" ] && break
    kill -0 "$play_game_pid" 2>/dev/null || play_fail "the game ended before its screen opened: $(tail -n 5 "$HOME/full.log")"
    sleep 0.1
done
[ -n "$play_window" ] || play_fail "the game's screen did not open within 10 seconds"
sleep 12   # the loading picture and the intro
play_settle
play_settle   # a slower machine may still show the intro

# Where the game's 800 x 600 picture lies on the display: the library either shows it as it is in the
# middle of the screen (the classic one, which cannot change the virtual display's mode), or makes its
# window the whole screen and scales the picture to fill it, keeping its proportions (sdl12-compat).
read -r display_w display_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
window_size="$(play_window_size)"
scale="$(awk -v size="$window_size" -v w="$display_w" -v h="$display_h" 'BEGIN {
    split(size, d, "x"); s = 1
    if (d[1] >= w && d[2] >= h) { s = w / 800; if (h / 600 < s) s = h / 600 }
    print s }')"
play_note "full screen: the game's window is $window_size on a display of ${display_w}x${display_h}, its picture scaled by $scale"
on_display() {   # a point of the game's picture, on the display
    awk -v x="$1" -v y="$2" -v s="$scale" -v w="$display_w" -v h="$display_h" \
        'BEGIN { printf "%d %d\n", (w - 800 * s) / 2 + x * s, (h - 600 * s) / 2 + y * s }'
}

# The mouse moved by the player's hand: motion in small steps, as a mouse gives it, which the game adds up.
cursor_x=0
cursor_y=0
move_by() {
    local dx="$1" dy="$2" most="$3" step_x step_y
    while [ "$dx" -ne 0 ] || [ "$dy" -ne 0 ]; do
        step_x=$(( dx > most ? most : (dx < -most ? -most : dx) ))
        step_y=$(( dy > most ? most : (dy < -most ? -most : dy) ))
        xdotool mousemove_relative -- "$step_x" "$step_y"
        dx=$((dx - step_x))
        dy=$((dy - step_y))
        sleep 0.05
    done
    sleep 0.3
}
# The cursor pushed into the top left corner, where it stops, then moved to a point of the picture by
# short strokes.
point_at() {
    local x y
    x="$(awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s }')"
    y="$(awk -v v="$2" -v s="$scale" 'BEGIN { printf "%d", v * s }')"
    move_by "$(awk -v s="$scale" 'BEGIN { printf "%d", -900 * s }')" "$(awk -v s="$scale" 'BEGIN { printf "%d", -700 * s }')" 60
    move_by "$x" "$y" 16
    cursor_x="$1"
    cursor_y="$2"
}
click() {
    xdotool click 1
    sleep 0.6
}
shot() {
    mkdir -p "$play_shots"
    import -window root "$play_shots/$1.png" 2>/dev/null || play_fail "no picture of the screen for $1"
}
# The part of a picture round a point of the game's picture.
around() {
    local x y
    read -r x y < <(on_display "$2" "$3")
    convert "$play_shots/$1.png" -crop "48x48+$((x - 8))+$((y - 8))" +repage "$play_shots/$1-at-$2-$3.png"
}
apart() {   # how many pixels differ between two pictures (compare may write a large count as 1.2e+06)
    local pixels
    pixels="$(compare -metric AE -fuzz 4% "$play_shots/$1.png" "$play_shots/$2.png" null: 2>&1 || true)"
    awk -v v="${pixels%% *}" 'BEGIN { printf "%d\n", v + 0 }'
}

# The drawn cursor stands where the mouse took it.
point_at 100 520
shot menu-cursor-aside
point_at 300 520
shot menu-cursor-here
around menu-cursor-aside 300 520
around menu-cursor-here 300 520
[ "$(apart menu-cursor-aside-at-300-520 menu-cursor-here-at-300-520)" -gt 40 ] ||
    play_fail "the drawn cursor is not where the mouse took it"
play_note "the drawn cursor follows the mouse"

# The Films button: the Films menu, where the outro is offered to a player who has finished the campaign.
point_at 640 435
shot menu-on-films
click
play_settle
shot films-menu
[ "$(apart menu-on-films films-menu)" -gt 20000 ] || play_fail "a click on Films opened nothing"
# The outro's picture, "Epilogue", stands under the intro's.
point_at 350 440
play_settle
shot films-on-outro
click
sleep 2
shot outro-playing
[ "$(apart films-on-outro outro-playing)" -gt 20000 ] || play_fail "a click on the outro played no film"
kill -0 "$play_game_pid" 2>/dev/null || play_fail "the game ended in the outro: $(tail -n 5 "$HOME/full.log")"
# The film lasts six seconds; then the Films menu stands again.
ended=""
for tries in $(seq 1 40); do
    sleep 0.5
    shot after-outro
    if [ "$(apart films-on-outro after-outro)" -lt 4000 ]; then
        ended=yes
        break
    fi
    kill -0 "$play_game_pid" 2>/dev/null || play_fail "the game ended in the outro: $(tail -n 5 "$HOME/full.log")"
done
[ -n "$ended" ] || play_fail "the outro never gave the Films menu back"
play_note "the outro played to its end"
play_keys Return   # OK
play_settle
shot main-menu-again

# Alt+Return: a window of the game's own size, then the full screen again.
xdotool key alt+Return
sleep 2
[ "$(play_window_size)" = 800x600 ] || play_fail "Alt+Return gave a window of $(play_window_size), not 800x600"
play_settle
shot windowed
xdotool key alt+Return
sleep 2
[ "$(play_window_size)" = "$window_size" ] || play_fail "Alt+Return again gave $(play_window_size), not $window_size"
play_settle
play_note "Alt+Return went to a window and back"

# Still steered by the mouse: the Quit button, and yes.
point_at 640 519
shot menu-on-quit
click
play_settle
shot leave-question
[ "$(apart menu-on-quit leave-question)" -gt 5000 ] || play_fail "a click on Quit asked nothing"
play_keys Return
play_wait_game 15
[ "$play_status" -eq 0 ] || play_fail "leaving from the full screen ended with status $play_status"
play_note "the Quit button, clicked in full screen, ended the game"
