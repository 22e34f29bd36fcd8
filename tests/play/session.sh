# What the play scenarios stand on: a virtual X display, the real game started in a window of it with a
# home folder of its own, and the player's keys and clicks through xdotool. Every wait has a limit, so
# that a game that hangs fails the scenario instead of holding it up. Sourced by the scenarios.

play_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
play_build="${TK_PLAY_BUILD:-$play_root/build/release}"
play_game="$play_build/tarlenkestrow"
play_shots="${TK_PLAY_SHOTS:-$play_build/play-shots}"
play_display=""
play_xvfb_pid=""
play_game_pid=""
play_window=""
play_home=""

play_fail() {
    echo "play: FAILED: $*" >&2
    play_stop_game
    exit 1
}

play_note() {
    echo "play: $*"
}

# Xvfb chooses a free display number itself and writes it out once it accepts clients.
play_start_display() {
    local number_file
    number_file="$(mktemp "${TMPDIR:-/tmp}/tarlenkestrow-display-XXXXXX")"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    play_xvfb_pid=$!
    local tries
    for tries in $(seq 1 100); do
        if [ -s "$number_file" ]; then
            play_display=":$(head -n 1 "$number_file")"
            rm -f "$number_file"
            export DISPLAY="$play_display"
            xdpyinfo >/dev/null 2>&1 && return 0
        fi
        kill -0 "$play_xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$number_file"
    play_fail "the virtual display did not start"
}

play_stop_display() {
    if [ -n "$play_xvfb_pid" ]; then
        kill "$play_xvfb_pid" 2>/dev/null || true
        wait "$play_xvfb_pid" 2>/dev/null || true
        play_xvfb_pid=""
    fi
}

# A fresh home folder: no player, no settings, no saved game.
play_new_home() {
    play_home="$(mktemp -d "${TMPDIR:-/tmp}/tarlenkestrow-play-XXXXXX")"
    export HOME="$play_home"
    unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME
}

# Starts the game from its build folder, where the sample Data lies; its output goes to the file named.
play_start_game() {
    local log="$1"
    shift
    (cd "$play_build" && SDL_AUDIODRIVER=dummy exec "$play_game" -NOFULLSCREEN -NOINPUTGRAB "$@") >"$log" 2>&1 &
    play_game_pid=$!
    play_window=""
    local tries
    for tries in $(seq 1 100); do
        play_window="$(xdotool search --name "Tarlen Kestrow" 2>/dev/null | head -n 1 || true)"
        if [ -n "$play_window" ]; then
            xdotool windowfocus "$play_window" 2>/dev/null || true
            return 0
        fi
        if ! kill -0 "$play_game_pid" 2>/dev/null; then
            play_fail "the game ended before its window opened: $(tail -n 5 "$log")"
        fi
        sleep 0.1
    done
    play_fail "the game's window did not open within 10 seconds"
}

# Waits at most the given number of seconds for the game to end, and keeps its exit status in
# play_status. It must run in the shell that started the game: only that shell can wait for it.
play_status=""
play_wait_game() {
    local seconds="$1"
    local tenths
    for tenths in $(seq 1 $((seconds * 10))); do
        if ! kill -0 "$play_game_pid" 2>/dev/null; then
            play_status=0
            wait "$play_game_pid" || play_status=$?
            play_game_pid=""
            return 0
        fi
        sleep 0.1
    done
    play_fail "the game did not end within $seconds seconds"
}

# A game that hangs does not answer the polite signal: it gets five seconds, then the hard one.
play_stop_game() {
    if [ -n "$play_game_pid" ]; then
        kill "$play_game_pid" 2>/dev/null || true
        local tenths
        for tenths in $(seq 1 50); do
            kill -0 "$play_game_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$play_game_pid" 2>/dev/null || true
        wait "$play_game_pid" 2>/dev/null || true
        play_game_pid=""
    fi
}

# The size of the game's window, as "WIDTHxHEIGHT".
play_window_size() {
    xwininfo -id "$play_window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# Waits at most the given number of seconds (10 by default) for the window to take the size.
play_wait_window_size() {
    local wanted="$1" seconds="${2:-10}"
    local tenths
    for tenths in $(seq 1 $((seconds * 10))); do
        if [ "$(play_window_size)" = "$wanted" ]; then
            return 0
        fi
        if ! kill -0 "$play_game_pid" 2>/dev/null; then
            play_fail "the game ended while its window was $(play_window_size)"
        fi
        sleep 0.1
    done
    play_fail "the window is $(play_window_size), not $wanted"
}

# Keys by their X names ("Return", "Down", "Escape", "a"), one after the other, with time for the
# menu to draw between them.
play_keys() {
    local key
    for key in "$@"; do
        xdotool key --delay 60 "$key"
        sleep 0.25
    done
}

play_type() {
    xdotool type --delay 80 "$1"
    sleep 0.25
}

# A left click at a point of the game's window. Without input grab the game's drawn pointer stands where
# the X pointer is, so the click lands where the X pointer was moved. The point is taken in the window,
# wherever the library placed it on the display.
play_click() {
    xdotool mousemove --window "$play_window" "$1" "$2"
    sleep 0.3
    xdotool click 1
    sleep 0.5
}

# A picture of the game's window, kept under the name given.
play_shot() {
    mkdir -p "$play_shots"
    import -window "$play_window" "$play_shots/$1.png" 2>/dev/null || play_note "no picture for $1"
}

# Waits until the window shows the same picture twice in a row: the menu has finished drawing.
play_settle() {
    local previous="" current tries
    for tries in $(seq 1 40); do
        current="$(import -window "$play_window" rgb:- 2>/dev/null | md5sum)"
        if [ "$current" = "$previous" ]; then
            return 0
        fi
        previous="$current"
        sleep 0.25
    done
    play_note "the window never settled"
}

play_cleanup() {
    play_stop_game
    play_stop_display
    if [ -n "$play_home" ]; then
        rm -rf "$play_home"
    fi
}
trap play_cleanup EXIT
trap 'play_cleanup; exit 1' INT TERM
