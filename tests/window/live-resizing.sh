#!/usr/bin/env bash
# Resizes the game's real window on the current display live, round after round, through fourteen sizes from 640x360
# to 3840x2160, wide, narrow and upright: in a wild battle, and over the full monster book, whose pictures and names
# at the largest sizes need more room than the shared texture has. The game must keep running throughout, log nothing
# while its window changes, and quit cleanly afterwards.
# usage: xvfb-run --server-args="-screen 0 3840x2160x24" live-resizing.sh PLAYTEST
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
log=$folder/log screen=$folder/screen
pid=
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
    cat "$log"
    echo "$1" >&2
    exit 1
}

# Plays SCRIPT in a window until its last line, `texts`, shows TEXT on the screen, and leaves the game to the window.
# Without --verbose, only warnings, errors and exceptions reach the log.
start() {
    : >"$screen"
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$playtest" --window --size 1280x720 "$1" >"$screen" 2>"$log" &
    pid=$!
    for _ in {1..1200}; do
        [[ -s $screen ]] && break
        kill -0 "$pid" 2>/dev/null || fail "the game ended before $2 showed"
        sleep 0.1
    done
    grep -q "$2" "$screen" || fail "$2 did not show"
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid") || fail "no window appeared"
    xdotool windowmove "$window" 0 0
    lines=$(wc -l <"$log")
}

# Gives the window each of the sizes that follow for SECONDS.
resize() {
    local seconds=$1 size
    shift
    for size; do
        xdotool windowsize "$window" "${size%x*}" "${size#*x}"
        sleep "$seconds"
        kill -0 "$pid" 2>/dev/null || fail "the game died at $size, $SECONDS s in"
    done
}

quit() {
    (($(wc -l <"$log") == lines)) || fail "the game logged while its window was resized"
    kill -TERM "$pid"
    wait "$pid" || fail "the game did not quit cleanly"
}

sizes=(640x360 800x600 1080x1920 3440x1440 1280x720 3840x2160 1024x768 720x1280 2560x1080 1366x768 1920x1080
    2048x1536 960x540 3840x1600)

# A partner that never deals the last blow keeps the battle going for as long as the window changes.
cat >"$folder/battle.play" <<'EOF'
until "开始冒险"
tap "开始冒险"
tap UIFormEntitySelect.ButtonSelect[1]
tap UIFormEntitySelect.ButtonStart
tap UITipHint.ButtonClose
tap UITipAward.ButtonClose
console addentity 元宝猪 30 0 手下留情
reach "迎战" UITipSelect.ButtonClose UIFormLevel.ButtonStart "草丛" "田埂"
tap "迎战"
until UIMenuOptionControl
tap "伙伴"
tap UIOptionEntityItem[1].Button
expect "回来吧！"
texts
EOF
start "$folder/battle.play" "回来吧！"
for _ in {1..4}; do resize 0.4 "${sizes[@]}"; done
quit

# At the largest sizes, some of the book's names find the shared texture full and get textures of their own. Those go
# after ten seconds unused, while the smallest size is held, and another round shows them again.
cat >"$folder/book.play" <<'EOF'
until "开始冒险"
console book
tap UITipHint.ButtonClose
tap "图鉴"
texts
EOF
start "$folder/book.play" "妖怪图鉴"
for _ in {1..2}; do resize 0.4 "${sizes[@]}"; done
resize 20 640x360
resize 0.4 "${sizes[@]}"
quit
