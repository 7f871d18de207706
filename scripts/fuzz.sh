#!/usr/bin/env bash
# Fuzzes the settings loader and UtilityIO side by side, under AddressSanitizer and UBSan.
# Usage: scripts/fuzz.sh [SECONDS]    An input that fails is left in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh game fuzz
cmake -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="-g1 -fsanitize=fuzzer-no-link" \
    -DVELLMOOR_FUZZ=ON -DVELLMOOR_SANITIZE=ON -DVELLMOOR_TESTS=OFF
cmake --build build-fuzz --target settings_fuzzer utility_io_fuzzer

fuzz() {
    mkdir -p "build-fuzz/corpus/$1"
    "build-fuzz/$1_fuzzer" -max_total_time="$2" -artifact_prefix="build-fuzz/$1-" \
        "build-fuzz/corpus/$1" "tests/fuzz/seeds/$1" 2>&1 | tail -n 3 | sed "s/^/$1: /"
}

fuzz settings "${1:-600}" &
status=0
fuzz utility_io "${1:-600}" || status=1
wait $! || status=1
exit $status
