#!/usr/bin/env bash
# Starts the game with each kind of bad input that a player or a packager can give it, and checks that it stops at
# once with one line that names the cause, in Chinese too, never with a crash.
# usage: bad-input.sh GAME
set -euo pipefail
game=$1
assets=$(dirname "$game")/assets
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0

# A copy of the game beside asset folder ASSETS, which the caller may then spoil.
install() {
    rm -rf "$folder/game"
    mkdir -p "$folder/game/assets"
    cp "$game" "$folder/game/"
    for entry in "$assets"/*; do ln -s "$entry" "$folder/game/assets/"; done
}

# WHAT EXPECTED CAUSE COMMAND...: the command must exit with 1 and say EXPECTED on its last line, which must end with
# CAUSE in Chinese.
expect_refusal() {
    local what=$1 expected=$2 cause=$3 status=0
    shift 3
    timeout 60 env SDL_AUDIODRIVER=dummy "$@" >/dev/null 2>"$folder/said" || status=$?
    local said
    said=$(tail -n 1 "$folder/said")
    if ((status != 1)) || [[ $said != "gourdbound: "*"$expected"*"（$cause）" ]]; then
        echo "$what: exit status $status, said: $(cat "$folder/said")" >&2
        failures=$((failures + 1))
    fi
}

offscreen=(env SDL_VIDEODRIVER=offscreen)

misread=命令行参数有误
expect_refusal "an unknown option" "unknown option --fast" $misread "${offscreen[@]}" "$game" --fast
expect_refusal "a size without a height" "is not a size" $misread "${offscreen[@]}" "$game" --size 1280
expect_refusal "an option without its value" "--data-dir needs a value" $misread "${offscreen[@]}" "$game" --data-dir
expect_refusal "a data folder that cannot be made" "cannot make the data folder" 无法建立存档文件夹 \
    "${offscreen[@]}" "$game" --data-dir /dev/null/save
expect_refusal "no display" "there is no display" 无法打开游戏窗口 \
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game"

install
rm -r "$folder/game/assets"
expect_refusal "no asset folder" "the asset folder is missing" 找不到游戏的资源文件夹 \
    "${offscreen[@]}" "$folder/game/gourdbound"

install
rm "$folder/game/assets/Fonts"
mkdir "$folder/game/assets/Fonts"
expect_refusal "no font" "cannot read the font" 无法读取游戏的字体 "${offscreen[@]}" "$folder/game/gourdbound"

install
rm "$folder/game/assets/Scenes"
cp -r "$assets/Scenes" "$folder/game/assets/"
sed -i '0,/<Node>/s//<Node>\n  <Node name="Unclosed">/' "$folder/game/assets/Scenes/StartGame.xml"
expect_refusal "a malformed template" "Scenes/StartGame.xml:" 开始场景已损坏 \
    "${offscreen[@]}" "$folder/game/gourdbound"

exit $((failures > 0))
