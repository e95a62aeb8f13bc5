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
# The half hour of each character's album runs beside the other shots and the soak.
playtest tour --shots build/tour --only activities > build/activities.log &
albums=$!
playtest tour --shots build/tour --except activities
playtest soak --minutes 5
if ! wait "$albums"; then
    cat build/activities.log
    exit 1
fi
tail -n 1 build/activities.log
playtest bench
playtest campaign --to 1 --relaunch
playtest campaign --from 3 --to 4 --relaunch
playtest campaign
