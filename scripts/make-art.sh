#!/usr/bin/env bash
# Installs what is missing, builds the art tool and remakes the images and sounds.
# Usage: scripts/make-art.sh [areas and options of make-art; default: everything]
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..

(
    cd "$root"
    scripts/setup.sh game art
    if [[ -f build/build.ninja ]]; then
        cmake -B build -DVELLMOOR_ART=ON
    else
        cmake --preset default -DVELLMOOR_TESTS=OFF -DVELLMOOR_ART=ON
    fi
    cmake --build build --target make-art
)

exec "$root/build/make-art" "$@"
