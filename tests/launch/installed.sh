#!/usr/bin/env bash
# Installs the build into an empty prefix as a player would, and checks that each file lands where the README says,
# that the desktop entry and man find the program and its page through the player's PATH, that the program finds its
# assets from there, and that the page shows without a warning.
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
    share/doc/gourdbound/copyright share/doc/gourdbound/changelog.gz share/man/man6/gourdbound.6.gz; do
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

page=$(env -u MANPATH PATH="$path" man -w gourdbound) || fail "man finds no page for gourdbound"
[[ $page == "$prefix/share/man/man6/gourdbound.6.gz" ]] || fail "man finds $page in place of the installed page"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
    fail "man cannot show the page: $warnings"
[[ -z $warnings ]] || fail "the manual page shows with warnings: $warnings"
echo "installed: every file is in place, and the game and its page are found"
