#!/usr/bin/env bash
# Plays on data folders where the save cannot be used: a pipe or a folder in place of the save, a link to a folder that
# isn't there, a folder in place of its lock, and a disk too full for it. The game starts without waiting on the pipe,
# leaves whatever stands there as it was, goes on, and tells the player once that saving fails.
# usage: unusable-saves.sh PLAYTEST
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed="保存失败，请检查存储空间和文件权限后再试。"

fail() {
    echo "unusable-saves: $1" >&2
    exit 1
}

# DATA LINE...: plays the lines on that data folder, keeping what was printed in $folder/said.
play() {
    local data=$1
    shift
    local status=0
    printf '%s\n' "$@" | timeout 120 "$playtest" --data-dir "$data" >"$folder/said" 2>&1 || status=$?
    ((status != 124)) || fail "$(basename "$data"): the game stalled"
    ((status == 0)) || fail "$(basename "$data"): $(cat "$folder/said")"
}

# How many tips of failed saves are on the screen, as printed by `texts`.
told() { grep -c "^text \"$failed\"" "$folder/said" || true; }

# Once the tip was closed, starting a game asks for many more saves, and none of them is told.
starting=('tap UITipHint.ButtonClose' 'tap "开始冒险"' 'tap UIFormEntitySelect.ButtonSelect[1]'
    'tap UIFormEntitySelect.ButtonStart' 'wait 5' "absent \"$failed\"")

mkdir -p "$folder/pipe" "$folder/folder/gourdbd.saved"
mkfifo "$folder/pipe/gourdbd.saved"
echo kept >"$folder/folder/gourdbd.saved/inside"
for data in "$folder/pipe" "$folder/folder"; do
    play "$data" 'until "原文件没有被改动"' "until \"$failed\"" 'tap UITipHint.ButtonClose' "${starting[@]}"
    [[ -p $folder/pipe/gourdbd.saved ]] || fail "the pipe is gone"
    [[ $(cat "$folder/folder/gourdbd.saved/inside") == kept ]] || fail "the folder was changed"
    [[ $(ls "$data") == $'gourdbd.saved\ngourdbd.saved.lock' ]] || fail "$(basename "$data") holds $(ls "$data")"
done

# A link to a drive that isn't mounted.
mkdir -p "$folder/link"
ln -s "$folder/unmounted/gourdbd.saved" "$folder/link/gourdbd.saved"
play "$folder/link" 'until "存档无法访问"' "until \"$failed\"" 'tap UITipHint.ButtonClose' "${starting[@]}"
[[ $(readlink "$folder/link/gourdbd.saved") == "$folder/unmounted/gourdbd.saved" ]] || fail "the link was changed"
[[ ! -e $folder/unmounted ]] || fail "the folder that wasn't there was made"
[[ $(ls "$folder/link") == $'gourdbd.saved\ngourdbd.saved.lock' ]] || fail "link holds $(ls "$folder/link")"

mkdir -p "$folder/lock/gourdbd.saved.lock"
play "$folder/lock" "until \"$failed\"" "${starting[@]}"

# A data folder that cannot be written, where the game was saved before. The first failed write is told, the ones after
# it are not, and the save stays as it was. As root, which writes through any mode, the folder is mounted read-only in
# a mount namespace of its own.
play "$folder/readonly" 'until "开始冒险"' 'tap "开始冒险"' 'tap UIFormEntitySelect.ButtonSelect[1]' \
    'tap UIFormEntitySelect.ButtonStart' 'tap UITipHint.ButtonClose' 'record'
saved=$(md5sum <"$folder/readonly/gourdbd.saved")
readonly=('tap-until UIStartOpeningControl.TFMain "开始冒险"' 'tap "开始冒险"' 'tap "领取礼物"' "until \"$failed\""
    'tap UITipHint.ButtonClose' 'tap? UITipAward.ButtonClose' 'tap UIFormActive.ButtonClose' 'tap "田埂"' 'wait 3'
    "absent \"$failed\"" 'tap "迎战"' 'wait 3' "absent \"$failed\"")
if ((EUID != 0)); then
    chmod a-w "$folder/readonly"
    play "$folder/readonly" "${readonly[@]}"
    chmod u+w "$folder/readonly"
elif unshare -m true 2>/dev/null; then
    export -f play fail
    export folder playtest
    unshare -m bash -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && play "$@"' \
        - "$folder/readonly" "$folder/readonly" "${readonly[@]}"
else
    echo "unusable-saves: no read-only folder here, as root without mount namespaces"
fi
[[ $(md5sum <"$folder/readonly/gourdbd.saved") == "$saved" ]] || fail "the read-only save changed"

# A limit on file sizes, as a full disk, where the game was saved before. Its signal comes to the game as it would. The
# first write here is the one that the save menu's button asks for, and the button alone says that it failed; after
# that nothing more is told.
play "$folder/full" 'until "开始冒险"' 'tap "开始冒险"' 'tap UIFormEntitySelect.ButtonSelect[1]' \
    'tap UIFormEntitySelect.ButtonStart' 'tap UITipHint.ButtonClose' 'record'
saved=$(md5sum <"$folder/full/gourdbd.saved")
(
    ulimit -f 4
    play "$folder/full" 'tap UIStartOpeningControl.TFMain' 'tap "保存"' "until \"$failed\"" 'wait 5' texts \
        "${starting[@]:0:2}" 'wait 5' "absent \"$failed\""
)
[[ $(told) == 1 ]] || fail "the failed save was told $(told) times: $(cat "$folder/said")"
[[ $(md5sum <"$folder/full/gourdbd.saved") == "$saved" ]] || fail "the full disk changed the save"
echo "unusable-saves: the game went on, kept what stood in place of the save, and told of failed saves once"
