#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need, and only those
# that are missing, so a second run costs nothing. With the argument "screenshots" it adds the
# tools scripts/screenshots.sh drives the program with; with "fuzz", what `make fuzz` needs.
set -euo pipefail

packages=(
    build-essential
    cmake
    make
    pkgconf
    qt6-base-dev
    qt6-base-dev-tools
    libgl-dev
    libxkbcommon-dev
    clang-format
    libbenchmark-dev
    xvfb
    xauth
    fonts-dejavu-core
    desktop-file-utils
    appstream
    dpkg-dev
)
if [ "${1:-}" = screenshots ]; then
    packages+=(xdotool imagemagick x11-utils openbox)
fi

if [ "${1:-}" = fuzz ]; then
    packages+=(clang libclang-rt-14-dev)
fi

missing=()
for pkg in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if ! command -v apt-get >/dev/null 2>&1; then
    echo "These packages are missing: ${missing[*]}" >&2
    echo "This script installs them with apt-get, which this system does not have." >&2
    echo "Install the equivalent packages with your system's package manager, then run make again." >&2
    exit 1
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "Missing packages: ${missing[*]}; run this script as root or install sudo." >&2
        exit 1
    fi
    sudo=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
