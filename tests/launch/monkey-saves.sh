#!/usr/bin/env bash
# Taps at random from the two saves that tests/play/Monkey.play does not start from: a game well under way, as the bot
# leaves it on reaching the third boss, and a full box of 325 monsters. Neither may crash, stall, take a count below
# zero or leave a save that does not load.
# usage: monkey-saves.sh PLAYTEST BOT
set -euo pipefail
playtest=$1 bot=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() {
    echo "monkey-saves: $1" >&2
    exit 1
}

# FOLDER: taps at random there, then reads the save again.
monkey() {
    echo 'monkey 500' | "$playtest" --seed 7 --data-dir "$1" >"$folder/said" 2>&1 ||
        fail "$(basename "$1"): $(cat "$folder/said")"
    echo record | "$playtest" --data-dir "$1" >/dev/null 2>&1 || fail "$(basename "$1"): the save no longer loads"
    local kept=("$1"/*.unreadable-*)
    [[ ! -e ${kept[0]} ]] || fail "$(basename "$1"): the save was set aside as unreadable"
}

"$bot" --stop-at 窑叔 --data-dir "$folder/under-way" >"$folder/said" 2>&1 || fail "the bot failed: $(cat "$folder/said")"
monkey "$folder/under-way"

{
    printf '%s\n' 'until "开始冒险"' 'tap "开始冒险"' UIFormEntitySelect.ButtonSelect[1] UIFormEntitySelect.ButtonStart \
        UITipHint.ButtonClose UITipAward.ButtonClose | sed '3,$s/^/tap /'
    for _ in {1..324}; do echo 'console addentityr 50'; done
    echo record
} | "$playtest" --data-dir "$folder/full-box" >"$folder/said" 2>&1 || fail "filling the box: $(cat "$folder/said")"
[[ $(grep -o '"HuluID"' "$folder/said" | wc -l) == 325 ]] || fail "the box was not filled"
monkey "$folder/full-box"
echo "monkey-saves: random taps from a game under way and from a full box broke nothing"
