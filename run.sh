#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install_packages.sh"
[[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release --log-level=WARNING
cmake --build "$root/build/release" --target quilo
exec "$root/build/release/quilo" "$@"
