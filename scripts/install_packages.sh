#!/usr/bin/env bash
# Installs whichever of packages.txt are missing. Without apt it can only say what is needed.
set -euo pipefail
mapfile -t packages <"$(dirname "$0")/packages.txt"

if ! command -v apt-get >/dev/null; then
    command -v clang++-19 >/dev/null && exit 0
    echo "Quilo needs your system's equivalents of these Debian 12 packages: ${packages[*]}" >&2
    exit 1
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
