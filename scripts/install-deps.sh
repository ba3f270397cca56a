#!/usr/bin/env bash
# Installs every Debian package Zentrik builds, runs and tests with.
# Idempotent and non-interactive: packages already present are not touched,
# and the package lists are refreshed once, only when something is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config git openssl ca-certificates
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools qt6-svg-dev qt6-websockets-dev qt6-charts-dev
    libqt6opengl6-dev qt6-httpserver-dev libqt6sql6-sqlite qt6-qpa-plugins libgl-dev
    qcoro-qt6-dev libsimdjson-dev nlohmann-json3-dev
    libmuparser-dev libdxflib-dev libxlsxwriter-dev libquazip1-qt6-dev
    libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
    python3 python3-ezdxf python3-openpyxl
    xvfb xauth fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: all packages present"
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "install-deps: missing packages (${missing[*]}) and no sudo to install them" >&2
        exit 1
    fi
    sudo_cmd=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
