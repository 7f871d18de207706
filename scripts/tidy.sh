#!/usr/bin/env bash
# Runs clang-tidy, one file to a core.
# Usage: scripts/tidy.sh [sources or folders, from the project's root; default: all]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh game tests art lint
# Only the compile commands are needed; a folder of their own leaves the options of build/ alone.
cmake --preset ci -B build-tidy >/dev/null

git ls-files --cached --others --exclude-standard -- "$@" | grep '\.cpp$' |
    xargs -d '\n' -n 1 -P "$(nproc)" clang-tidy -p build-tidy --quiet --extra-arg=-Wno-unknown-warning-option
