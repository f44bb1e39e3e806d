#!/usr/bin/env bash
# Installs whichever of the packages in packages.txt are missing.
set -euo pipefail

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the equivalents of tools/packages.txt yourself." >&2
    exit 0
fi

missing=()
while read -r package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done < <(grep -v '^#' "$(dirname "$0")/packages.txt")
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${missing[@]}"
