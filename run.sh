#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/setup.sh"
(cd "$root" && cmake --preset release --log-level=WARNING && cmake --build --preset release --target gourdbound)
exec "$root/build/release/gourdbound" "$@"
