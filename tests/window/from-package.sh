#!/usr/bin/env bash
# Unpacks the game's Debian package into an empty folder, checks what it holds and says of itself, starts the game
# from there as its desktop entry names it, in a window on the current display, and asks it to quit once it shows its
# first picture.
# usage: xvfb-run from-package.sh PACKAGE.deb
set -euo pipefail
package=$1
folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
pid=
log=$folder/log
root=$folder/root

fail() {
    [[ -f $log ]] && cat "$log"
    echo "from-package: $1" >&2
    exit 1
}

dpkg-deb --extract "$package" "$root"
for file in usr/games/gourdbound usr/share/gourdbound/assets/Scenes usr/share/applications/gourdbound.desktop \
    usr/share/icons/hicolor/scalable/apps/gourdbound.svg usr/share/icons/hicolor/256x256/apps/gourdbound.png \
    usr/share/doc/gourdbound/copyright usr/share/doc/gourdbound/changelog.gz usr/share/man/man6/gourdbound.6.gz; do
    [[ -e $root/$file ]] || fail "the package lacks $file"
done
for library in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libbox2d2 libgl1; do
    [[ $(dpkg-deb --field "$package" Depends) == *"$library"* ]] || fail "the package does not depend on $library"
done
# A list in CMake is joined with ';', which would then stand in the middle of the text.
[[ $(dpkg-deb --field "$package" Description) != *';'* ]] || fail "the description holds a ';'"

# As the desktop would find it: by its full path, or on Debian's PATH for users.
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root/usr/share/applications/gourdbound.desktop")
if [[ $command == /* ]]; then
    program=$root$command
else
    program=$(PATH=$root/usr/local/bin:$root/usr/bin:$root/bin:$root/usr/local/games:$root/usr/games \
        command -v "$command") || true
fi
[[ -x $program ]] || fail "the desktop entry runs $command, which the package does not hold"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --data-dir "$folder/data" --verbose 2>"$log" &
pid=$!
for _ in {1..600}; do
    grep -q "the first picture is shown" "$log" && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended before it showed anything"
    sleep 0.1
done
grep -q "the first picture is shown" "$log" || fail "the game showed nothing within a minute"
sleep 1
kill -TERM "$pid"
wait "$pid" || fail "the game did not quit cleanly"
[[ -s $folder/data/gourdbd.saved ]] || fail "the game did not save as it quit"
echo "from-package: the packaged game started and quit cleanly"
