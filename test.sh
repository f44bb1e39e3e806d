#!/usr/bin/env bash
# Installs what is missing, checks the formatting, runs every test in the release build and under the sanitizers,
# starts the game from its Debian package and has Debian's checker look the package over.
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
    if [[ $preset == release ]]; then
        # The Debian package, unpacked elsewhere, must start the game on its own.
        rm -rf build/package
        cpack --config build/release/CPackConfig.cmake -B build/package
        xvfb-run --auto-servernum "--server-args=-screen 0 1600x900x24" \
            tests/window/from-package.sh build/package/gourdbound_*_amd64.deb
        # Debian's own checker must find no error and no warning in it.
        lintian --fail-on error,warning --info --pedantic build/package/gourdbound_*_amd64.deb
    fi
done
