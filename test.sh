#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# Usage: ./test.sh [--preset default|ci|sanitize] [options of ctest, such as -R Wheel]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

preset=default
if [[ ${1:-} == --preset ]]; then
    preset=${2:?--preset needs a name}
    shift 2
fi

groups=(game tests)
if [[ $preset == ci ]]; then
    groups+=(art)
fi
scripts/setup.sh "${groups[@]}"

cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
