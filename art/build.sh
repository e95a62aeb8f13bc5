#!/bin/bash
# Rebuilds the models, sprites and sounds under assets/.
#
#   art/build.sh                       every family
#   art/build.sh items park/trees      those folders or scripts
#   ONLY=rock,axe art/build.sh items   of their models, only those named
#
# A family is a script in a folder of art/ that has an `if __name__ == "__main__"` block; other
# scripts are its libraries. Blender runs on one thread, which makes the output the same to the byte.
set -euo pipefail
art=$(cd "$(dirname "$0")" && pwd)
[ $# -gt 0 ] || set -- $(cd "$art" && ls -d -- */)

for name in "$@"; do
    target=$art/${name%/}
    [ -e "$target" ] || target=$target.py
    [ -e "$target" ] || { echo "No family named $name" >&2; exit 1; }
    for script in $(grep -rl --include='*.py' '^if __name__ == "__main__"' "$target" | sort); do
        PYTHONHASHSEED=0 PYTHONPATH=$art:$(dirname "$script") \
            blender -b -t 1 --factory-startup --python-use-system-env --python-exit-code 1 -P "$script" 2>&1 |
            sed -E '/^$|^Blender |\| INFO: |[Dd]raco/d'
    done
done
