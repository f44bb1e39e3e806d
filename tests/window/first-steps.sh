#!/usr/bin/env bash
# Starts the real game in a window on the current display, and plays it with real clicks from the opening to the
# choice of a starter, pasting a gift code on the way. The save that it leaves when it is asked to quit shows whether
# every click and the paste arrived.
# usage: xvfb-run first-steps.sh GAME PLAYTEST
set -euo pipefail
game=$1 playtest=$2
folder=$(mktemp -d)
log=$folder/log

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --size 1280x720 --data-dir "$folder/data" --verbose 2>"$log" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
    cat "$log"
    echo "$1" >&2
    exit 1
}

# X Y, in pixels of the 1920x1080 reference.
click() {
    xdotool mousemove --window "$window" $(($1 * 2 / 3)) $(($2 * 2 / 3)) click 1
    sleep 0.5
}

# The game logs how it fits each form or message that opens.
panels_opened() { grep -c "屏缩放" "$log" || true; }

# Clicks at X Y until one more panel has opened, however slow the machine is.
click_to_open() {
    local before
    before=$(panels_opened)
    for _ in {1..120}; do
        click "$1" "$2"
        (($(panels_opened) > before)) && return
    done
    fail "$3 did not open"
}

window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid") || fail "no window appeared"

# The gift code comes from the desktop's clipboard, which another program holds.
printf bemtorn571 | xclip -quiet -selection clipboard &
clipboard=$!
trap 'kill "$pid" "$clipboard" 2>/dev/null || true; rm -rf "$folder"' EXIT
click_to_open 1836 69 "the settings"
click 1313 287 # the gift code field
xdotool key --window "$window" ctrl+v
sleep 0.5
click_to_open 1667 287 "the gift"
click 960 696  # takes it
click 1849 71  # closes the settings

click_to_open 960 666 "the starter choice"
click 1706 620 # the third starter
click_to_open 1410 930 "the farewell"
click_to_open 960 660 "the first supplies"

kill -TERM "$pid"
wait "$pid" || fail "the game did not quit cleanly"
record=$(echo record | "$playtest" --data-dir "$folder/data")
[[ $record == *'"InitSelect":2'* ]] || fail "the third starter was not saved"
[[ $record == *'"ID":"高级葫芦","IsMoney":false,"MoneyID":"","MoneyNumber":0,"Number":10'* ]] ||
    fail "the pasted gift code was not redeemed"
