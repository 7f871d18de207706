#!/usr/bin/env bash
# Installs what is missing, builds the game and its two tools into build/, and starts the game.
# Usage: ./run.sh [options of the game; see --help]
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

# A subshell, so that the game starts in the caller's directory and has the standard streams to itself.
(
    cd "$root"
    scripts/setup.sh game
    # A build that is configured already keeps its options, so nothing is compiled twice.
    if [[ ! -f build/build.ninja ]]; then
        cmake --preset default -DVELLMOOR_TESTS=OFF -DVELLMOOR_ART=OFF
    fi
    cmake --build build --target vellmoor playtest simulate
) </dev/null >&2

exec "$root/build/vellmoor" "$@"
