#!/usr/bin/env bash
# Starts the real game on the current display as the desktop's menu does, with a plain file where its data folder
# should be. It must say why on stderr and in a box that waits for the player, and exit with 1 once the box is closed,
# by a key or by its button. Where it may show no window, it must say why and exit at once.
# usage: xvfb-run start-failure.sh GAME
set -euo pipefail
game=$1
folder=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
touch "$folder/file"
arguments=(--data-dir "$folder/file/save")
line="gourdbound: cannot make the data folder $folder/file/save: Not a directory（无法建立存档文件夹）"

fail() {
    echo "start-failure: $1" >&2
    exit 1
}

# Starts the game and waits for its box, which must wait in turn.
start() {
    env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$game" "${arguments[@]}" 2>"$folder/said" &
    pid=$!
    for _ in {1..600}; do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [[ -n $window ]] && break
        kill -0 "$pid" 2>/dev/null || fail "the game ended without a box: $(cat "$folder/said")"
        sleep 0.1
    done
    [[ -n $window ]] || fail "no box appeared within a minute"
    [[ $(xdotool getwindowname "$window") == 葫芦寻妖记 ]] || fail "the box is titled $(xdotool getwindowname "$window")"
    [[ $(cat "$folder/said") == "$line" ]] || fail "before the box, stderr said: $(cat "$folder/said")"
    sleep 1
    kill -0 "$pid" 2>/dev/null || fail "the box did not wait for the player"
}

# HOW: the game must end soon after its box was closed, with status 1 and nothing more said.
expect_ended() {
    for _ in {1..100}; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the game went on after $1"
    local status=0
    wait "$pid" || status=$?
    pid=
    ((status == 1)) || fail "exit status $status after $1"
    [[ $(cat "$folder/said") == "$line" ]] || fail "after $1, stderr said: $(cat "$folder/said")"
}

start
# The box closes as the key goes down, and is gone before it could be let go.
xdotool keydown --window "$window" Return
expect_ended "Return"

start
eval "$(xdotool getwindowgeometry --shell "$window")"
# The button sits at the bottom right.
xdotool mousemove --window "$window" $((WIDTH - 90)) $((HEIGHT - 50)) click 1
expect_ended "a click on the button"

# WHAT ENV...: with this environment the game must refuse at once, with no box and no other line.
expect_at_once() {
    local what=$1 status=0
    shift
    timeout 20 env "$@" SDL_AUDIODRIVER=dummy "$game" "${arguments[@]}" 2>"$folder/said" || status=$?
    ((status == 1)) || fail "$what: exit status $status"
    [[ $(cat "$folder/said") == "$line" ]] || fail "$what: stderr said: $(cat "$folder/said")"
}

expect_at_once "the offscreen driver" SDL_VIDEODRIVER=offscreen
expect_at_once "the dummy driver" SDL_VIDEODRIVER=dummy
expect_at_once "no display" -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
