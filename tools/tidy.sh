#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over the game and its tools as the release build compiles them.
# Arguments narrow it to files whose paths match: tools/tidy.sh src/battle/
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[[ -f $build/compile_commands.json ]] || (cd "$root" && cmake --preset release --log-level=WARNING)

# clang cannot read GCC's precompiled header, so each file includes the header's text instead, and GCC's own warning
# options are left out.
cp "$build/CMakeFiles/precompiled.dir/cmake_pch.hxx" "$work/precompiled.hxx"
python3 - "$build/compile_commands.json" "$work" <<'PY'
import json, shlex, sys
source, work = sys.argv[1], sys.argv[2]
gcc_only = {"-Wno-restrict", "-Wno-maybe-uninitialized", "-Wno-stringop-overflow", "-Wno-array-bounds", "-Winvalid-pch"}
entries = []
for entry in json.load(open(source)):
    if "/build/" in entry["file"]:
        continue
    words = shlex.split(entry["command"])
    while words and not words[0].endswith(("g++", "c++")):
        words.pop(0)  # the compiler launcher
    kept, skip = [], False
    for index, word in enumerate(words):
        if skip:
            skip = False
        elif word == "-include" and "cmake_pch" in words[index + 1]:
            skip = True
        elif word not in gcc_only:
            kept.append(word)
    kept[1:1] = ["-include", work + "/precompiled.hxx"]
    entries.append({"directory": entry["directory"], "file": entry["file"], "arguments": kept})
json.dump(entries, open(work + "/compile_commands.json", "w"))
PY
(($#)) || set -- "$root/src/" "$root/tools/"
run-clang-tidy -p "$work" -quiet -j "$(nproc)" "$@"
