#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and runs every test in the release build and under the sanitizers.
# Needs no display and no sound card. Name presets to test only those: ./test.sh debug
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run --Werror

(($#)) || set -- release asan
for preset in "$@"; do
    cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
