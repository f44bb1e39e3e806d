#!/usr/bin/env bash
# Installs the build into an empty prefix as a player would, and checks that each file lands where the README says,
# that the desktop entry finds the program through the player's PATH, and that the program finds its assets from there.
# usage: installed.sh BUILD_FOLDER
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "installed: $1" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/gourdbound share/gourdbound/assets/Scenes share/applications/gourdbound.desktop \
    share/icons/hicolor/scalable/apps/gourdbound.svg share/icons/hicolor/256x256/apps/gourdbound.png \
    share/doc/gourdbound/copyright; do
    [[ -e $prefix/$file ]] || fail "PREFIX/$file is missing"
done

path=$prefix/bin:/usr/bin:/bin
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/share/applications/gourdbound.desktop")
[[ $(PATH=$path command -v "$command") == "$prefix/bin/gourdbound" ]] ||
    fail "the desktop entry runs $command, which is not the installed program"

# The data folder is made after the assets and the font are read, so a refusal of it shows they were found.
said=$(env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$prefix/bin/gourdbound" --data-dir /dev/null/save 2>&1) &&
    fail "the installed game started with a data folder below /dev/null"
[[ $said == *"cannot make the data folder"* ]] || fail "the installed game stopped before its data folder: $said"

echo "installed: every file is in place, and the game is found and finds its assets"
