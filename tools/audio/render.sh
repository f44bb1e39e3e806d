#!/usr/bin/env bash
# Makes every .ogg under assets/Audio: music and jingles from the scores in audio/, shots and hits
# from the recipes at the end of this file. The results are committed, so a build never runs this.
# Needs abcmidi, fluidsynth, fluid-soundfont-gm (MIT licence), sox and vorbis-tools.
set -euo pipefail
export LC_NUMERIC=C
export SOX_OPTS="-R -V1" # Repeatable noise, so that an unchanged recipe gives an unchanged file.

root=$(cd "$(dirname "$0")/../.." && pwd)
sound_font=${SOUND_FONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
rate=44100
music_db=-22   # Mean level of a whole piece.
effect_db=-15  # Level of an effect's loudest 50 ms.
ceiling_db=-2  # No peak passes this; the margin absorbs the encoder's overshoot.
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT

# measure WAV LABEL: one figure of sox's statistics. The padding lets its window settle on short sounds.
measure() {
    sox "$1" -n pad 0.3 0.3 stats 2>&1 | awk -v label="$2" 'index($0, label) == 1 { print $4 }'
}

# publish WAV NAME LABEL TARGET_DB: brings the figure LABEL to the target and encodes the sound.
publish() {
    local out="$root/assets/Audio/$2.ogg" gain
    gain=$(awk -v level="$(measure "$1" "$3")" -v target="$4" \
        -v peak="$(measure "$1" "Pk lev dB")" -v ceiling="$ceiling_db" \
        'BEGIN { wanted = target - level; room = ceiling - peak; print (wanted < room ? wanted : room) }')
    mkdir -p "$(dirname "$out")"
    sox "$1" -b 16 "$work/levelled.wav" gain "$gain"
    oggenc --quiet --serial 1 --bitrate 64 --output "$out" "$work/levelled.wav"
    echo "$2"
}

# perform SCORE: plays it into performed.wav, with the reverb ringing on past the last bar.
perform() {
    abc2midi "$1" -silent -o "$work/score.mid"
    fluidsynth -niq -g 0.5 -r "$rate" -O float -o synth.chorus.active=0 \
        -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4 -o synth.reverb.level=0.7 \
        -F "$work/performed.wav" "$sound_font" "$work/score.mid"
}

# loop_samples SCORE: the length of the first voice. Every piece is in 4/4 at one tempo.
loop_samples() {
    awk -v rate="$rate" '
        /^Q:/ { split($0, tempo, "=") }
        /^V:/ { first = ($0 == "V:1") }
        first && !/^%/ { bars += gsub(/\|/, "") }
        END { printf "%d", bars * 4 * 60 / tempo[2] * rate }' "$1"
}

# music SCORE NAME: what rings past the last bar is mixed onto the first, so the loop has no seam.
music() {
    local length
    length=$(loop_samples "$1")
    perform "$1"
    sox "$work/performed.wav" "$work/body.wav" highpass 35 trim 0 "${length}s"
    sox "$work/performed.wav" "$work/tail.wav" highpass 35 trim "${length}s" fade t 0 -0 0.5
    # The encoder blurs a file's two ends; 3 ms fades, hidden by the downbeat, make them meet at zero.
    sox -m "$work/body.wav" "$work/tail.wav" "$work/loop.wav" fade h 0.003 "${length}s" 0.003
    publish "$work/loop.wav" "$2" "RMS lev dB" "$music_db"
}

# effect WAV NAME: cuts the silent end and publishes the sound in mono.
effect() {
    sox "$1" "$work/effect.wav" remix - highpass 45 gain -n -3 \
        reverse silence 1 0.002 -46d fade t 0.03 reverse fade t 0.002
    publish "$work/effect.wav" "$2" "RMS Pk dB" "$effect_db"
}

# synthesise NAME LAYER...: mixes layers, each a volume followed by the arguments of sox's synth.
synthesise() {
    local name=$1 layer words inputs=()
    shift
    for layer in "$@"; do
        read -ra words <<<"$layer"
        local file="$work/layer${#inputs[@]}.wav"
        sox -r "$rate" -n "$file" synth "${words[@]:1}" gain -n -12
        inputs+=(-v "${words[0]}" "$file")
    done
    sox -m "${inputs[@]}" "$work/mixed.wav" pad 0 0.2 reverb 20 50 30
    effect "$work/mixed.wav" "Shoot/$name"
}

for score in "$root"/audio/*/*.abc; do
    name=${score#"$root/audio/"}
    name=${name%.abc}
    if [[ $name == Music/* ]]; then
        music "$score" "$name"
    else
        perform "$score"
        effect "$work/performed.wav" "$name"
    fi
done

# Shots: something leaves, so most swell or sweep.
synthesise 发射-通用 \
    "1 0.15 sine 880/280 fade t 0.003 0.15 0.147" \
    "0.6 0.16 pinknoise bandpass 1800 1q fade t 0.03 0.16 0.13"
synthesise 发射-火 \
    "1 0.34 pinknoise lowpass 1500 tremolo 28 45 fade t 0.06 0.34 0.28" \
    "0.4 0.25 sine 120/260 fade t 0.03 0.25 0.22"
synthesise 发射-水 \
    "1 0.09 sine 320/950 fade t 0.003 0.09 0.087" \
    "0.7 0.09 sine 450/1300 fade t 0.003 0.09 0.087 pad 0.07" \
    "0.3 0.22 pinknoise bandpass 2400 1q fade t 0.04 0.22 0.18"
synthesise 发射-草 \
    "1 0.2 whitenoise bandpass 3400 2q tremolo 36 80 fade t 0.04 0.2 0.16" \
    "0.7 0.14 pluck A4 fade t 0.003 0.14 0.137"
synthesise 发射-风 \
    "1 0.4 pinknoise bandpass 1000 3q fade t 0.16 0.4 0.24" \
    "0.2 0.36 sine 520/1150 fade t 0.15 0.36 0.21"
synthesise 发射-土 \
    "1 0.22 sine 230/85 fade t 0.003 0.22 0.217" \
    "0.9 0.26 pinknoise lowpass 800 tremolo 22 70 fade t 0.02 0.26 0.24"
synthesise 发射-金 \
    "0.7 0.26 sine 1760 fade t 0.003 0.26 0.257" \
    "0.4 0.18 sine 2790 fade t 0.003 0.18 0.177" \
    "0.7 0.13 whitenoise bandpass 4600 2q fade t 0.04 0.13 0.09"
synthesise 发射-电 \
    "1 0.2 sawtooth 1400/220 lowpass 4200 tremolo 62 90 fade t 0.003 0.2 0.197" \
    "0.4 0.16 whitenoise bandpass 3800 1q tremolo 47 100 fade t 0.003 0.16 0.157"
synthesise 发射-冰 \
    "0.7 0.14 sine 2093 fade t 0.003 0.14 0.137" \
    "0.7 0.14 sine 2637 fade t 0.003 0.14 0.137 pad 0.04" \
    "0.6 0.18 sine 3136 fade t 0.003 0.18 0.177 pad 0.08" \
    "0.3 0.2 whitenoise highpass 5500 fade t 0.05 0.2 0.15"
synthesise 发射-暗 \
    "1 0.38 triangle 330/110 tremolo 15 60 fade t 0.08 0.38 0.3" \
    "0.7 0.38 triangle 349/120 fade t 0.08 0.38 0.3"
synthesise 发射-光 \
    "1 0.28 sine 784/1568 fade t 0.03 0.28 0.25" \
    "0.5 0.3 sine 1175/2349 tremolo 24 50 fade t 0.06 0.3 0.24"

# Hits: a sharp attack and a short decay.
synthesise 命中-通用 \
    "1 0.13 sine 240/70 fade t 0.003 0.13 0.127" \
    "0.8 0.07 pinknoise lowpass 3200 fade t 0.003 0.07 0.067"
synthesise 命中-火 \
    "1 0.38 pinknoise lowpass 1200 fade t 0.003 0.38 0.377" \
    "0.8 0.2 sine 170/55 fade t 0.003 0.2 0.197" \
    "0.25 0.3 whitenoise bandpass 3000 1q tremolo 31 100 fade t 0.003 0.3 0.297"
synthesise 命中-水 \
    "1 0.28 whitenoise bandpass 1700 1q fade t 0.003 0.28 0.277" \
    "0.8 0.1 sine 620/190 fade t 0.003 0.1 0.097" \
    "0.4 0.07 sine 600/1400 fade t 0.003 0.07 0.067 pad 0.12"
synthesise 命中-草 \
    "1 0.08 whitenoise bandpass 2600 2q fade t 0.003 0.08 0.077" \
    "0.7 0.12 whitenoise bandpass 3600 2q fade t 0.003 0.12 0.117 pad 0.05" \
    "0.7 0.1 sine 330/140 fade t 0.003 0.1 0.097"
synthesise 命中-风 \
    "1 0.2 pinknoise bandpass 1500 2q fade t 0.01 0.2 0.19" \
    "0.5 0.14 sine 900/240 fade t 0.003 0.14 0.137"
synthesise 命中-土 \
    "1 0.26 sine 150/50 fade t 0.003 0.26 0.257" \
    "1 0.34 pinknoise lowpass 950 tremolo 19 80 fade t 0.003 0.34 0.337"
synthesise 命中-金 \
    "0.8 0.34 sine 830 fade t 0.003 0.34 0.337" \
    "0.6 0.26 sine 1313 fade t 0.003 0.26 0.257" \
    "0.4 0.18 sine 2287 fade t 0.003 0.18 0.177" \
    "0.8 0.04 whitenoise lowpass 6000 fade t 0.003 0.04 0.037"
synthesise 命中-电 \
    "1 0.22 whitenoise bandpass 2500 0.7q tremolo 55 100 fade t 0.003 0.22 0.217" \
    "0.6 0.2 square 150/80 lowpass 2200 fade t 0.003 0.2 0.197"
synthesise 命中-冰 \
    "0.8 0.12 whitenoise highpass 3600 fade t 0.003 0.12 0.117" \
    "0.5 0.18 sine 2960 fade t 0.003 0.18 0.177" \
    "0.4 0.16 sine 2217 fade t 0.003 0.16 0.157 pad 0.05" \
    "0.6 0.08 sine 400/180 fade t 0.003 0.08 0.077"
synthesise 命中-暗 \
    "1 0.34 triangle 190/55 tremolo 20 60 fade t 0.003 0.34 0.337" \
    "0.6 0.28 pinknoise bandpass 480 2q fade t 0.02 0.28 0.26"
synthesise 命中-光 \
    "0.7 0.34 sine 1047 fade t 0.003 0.34 0.337" \
    "0.5 0.3 sine 1568 fade t 0.003 0.3 0.297" \
    "0.3 0.24 sine 2637 fade t 0.003 0.24 0.237" \
    "0.7 0.09 sine 340/130 fade t 0.003 0.09 0.087"
