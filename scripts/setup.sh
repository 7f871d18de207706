#!/usr/bin/env bash
# Installs whichever Debian packages of the given groups are missing.
# Usage: scripts/setup.sh [game] [tests] [art] [lint] [fuzz] [docs]
set -euo pipefail

packages_of() {
    case $1 in
    game)
        echo g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
            nlohmann-json3-dev libcurl4-openssl-dev libfmt-dev libcli11-dev fonts-roboto-unhinted fonts-bebas-neue
        ;;
    tests)
        echo libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev xvfb xauth xdotool
        ;;
    art)
        echo librsvg2-dev libcairo2-dev libharfbuzz-dev libfontconfig-dev libmp3lame-dev libjpeg-dev \
            libpng-dev libimagequant-dev fonts-league-spartan fonts-lobster
        ;;
    lint)
        echo clang-format clang-tidy
        ;;
    fuzz)
        echo clang libclang-rt-dev
        ;;
    docs)
        echo imagemagick
        ;;
    *)
        echo "Unknown group '$1'; the groups are game, tests, art, lint, fuzz and docs." >&2
        return 2
        ;;
    esac
}

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

wanted=
for group in "${@:-game}"; do
    wanted+=" $(packages_of "$group")"
done

# Elsewhere there is no telling what is installed, so the build goes ahead and reports what it cannot find.
if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "Vellmoor needs this system's equivalents of these Debian packages:$wanted" >&2
    exit 0
fi

missing=()
for package in $wanted; do
    is_installed "$package" || missing+=("$package")
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=120)
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    apt=(sudo "${apt[@]}")
fi

echo "Installing ${missing[*]}" >&2
# One unreachable source fails the update, though the others may well have what is needed.
"${apt[@]}" update || true
"${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
