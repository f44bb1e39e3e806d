#!/usr/bin/env bash
# Asks the game for help in each way a player may, and checks that it prints the usage line that its refusals end
# with, a line for each option that tells its default, and where the save lives, and then quits without starting.
# usage: help.sh GAME
set -euo pipefail
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0

fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

# The usage line, as an unknown option's refusal gives it.
usage=$(env SDL_VIDEODRIVER=offscreen "$game" --fast 2>&1 | grep -o 'usage: .*\]') || true
[[ $usage == "usage: gourdbound "* ]] || fail "an unknown option is refused without the usage line"

for asking in --help -h "--size 1600x900 -h"; do
    # Without a display the game could not start, so it quits for the help alone.
    status=0
    # shellcheck disable=SC2086
    timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" $asking >"$folder/help" 2>"$folder/said" ||
        status=$?
    if ((status != 0)) || [[ -s $folder/said ]]; then
        fail "$asking: exit status $status, said: $(cat "$folder/said")"
        continue
    fi
    [[ $(head -n 1 "$folder/help") == "$usage" ]] || fail "$asking does not begin with the usage line"
    for option in $(grep -o -- '--[a-z-]*' <<<"$usage"); do
        grep -Eq -- "^ +$option( |$).*\(default " "$folder/help" || fail "$asking tells nothing of $option's default"
    done
    grep -Eq -- '^ +-h, --help ' "$folder/help" || fail "$asking tells nothing of -h and --help"
    grep -q 'gourdbd\.saved.*~/\.local/share/gourdbound' "$folder/help" || fail "$asking does not say where the save is"
done

exit $((failures > 0))
