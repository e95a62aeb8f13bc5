#!/usr/bin/env bash
# Checks the format, runs the tests under the sanitizers, then plays the shipped game.
# Needs neither a display nor a sound device.
set -euo pipefail
cd "$(dirname "$0")"

build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build "build/$1" --target "${@:2}" -- --quiet
}

playtest() {
    echo "playtest $*"
    build/release/playtest "$@"
}

scripts/install_packages.sh
find src tests -name '*.h' -o -name '*.cpp' | xargs clang-format-19 --dry-run --Werror

build sanitize quilo_tests
ctest --test-dir build/sanitize --parallel "$(nproc)" --output-on-failure --no-tests=error

build release quilo playtest
playtest content
playtest tour --shots build/tour
playtest soak --minutes 5
playtest bench
