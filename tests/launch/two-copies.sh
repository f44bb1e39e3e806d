#!/usr/bin/env bash
# Plays two copies of the game at once on one data folder. The second is told that the first is running, and whatever
# it does never reaches the file, which afterwards holds the first copy's game and loads.
# usage: two-copies.sh PLAYTEST
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'exec 3>&-; rm -rf "$folder"' EXIT
data=$folder/data

# How many monsters a record holds.
monsters() { grep -o '"HuluID"' | wc -l || true; }
fail() {
    echo "two-copies: $1" >&2
    exit 1
}

# The first copy reads its script as it is written, so it stays open while the second plays.
mkfifo "$folder/first"
"$playtest" --data-dir "$data" <"$folder/first" >"$folder/first.out" 2>&1 &
first=$!
exec 3>"$folder/first"
printf '%s\n' 'until "开始冒险"' 'tap "开始冒险"' UIFormEntitySelect.ButtonSelect[1] UIFormEntitySelect.ButtonStart \
    UITipHint.ButtonClose UITipAward.ButtonClose | sed '3,$s/^/tap /' >&3
printf '%s\n' 'console addentityr' 'wait 1' record >&3
# Its record shows when it has played that far, however slow the build.
for _ in {1..600}; do
    grep -q '"HuluID"' "$folder/first.out" && break
    kill -0 "$first" 2>/dev/null || fail "the first copy failed: $(cat "$folder/first.out")"
    sleep 0.2
done

saved=$(md5sum <"$data/gourdbd.saved")
printf '%s\n' 'expect "另一个窗口"' 'console addentityr' 'console addentityr' 'wait 1' |
    "$playtest" --data-dir "$data" >"$folder/second.out" 2>&1 ||
    fail "the second copy did not warn that another is running: $(cat "$folder/second.out")"
[[ $(md5sum <"$data/gourdbd.saved") == "$saved" ]] || fail "the second copy wrote the save"

exec 3>&-
wait "$first" || fail "the first copy failed: $(cat "$folder/first.out")"
record=$(echo record | "$playtest" --data-dir "$data") || fail "the save no longer loads"
after=$(monsters <<<"$record")
[[ $after == 2 ]] || fail "the save holds $after monsters rather than the first copy's two"
ls "$data" | grep -q unreadable && fail "the save was set aside as unreadable"
echo "two-copies: the second copy changed nothing in the file"
