#!/usr/bin/env bash
# Renders the main screens, light and dark, English and Spanish, to PNG files for a look
# without a session or a service.
# Usage: scripts/screenshots.sh [output directory]   (screenshots/ by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/screenshots}")
cd "$root"

scripts/install-deps.sh
scripts/dev-certs.sh "$root/build/certs"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target zentrik_screenshots

bin=$(find "$root/build/dev" -name zentrik_screenshots -type f -perm -u+x | head -n 1)
if [ -z "$bin" ]; then
    echo "screenshots: zentrik_screenshots was not built" >&2
    exit 1
fi
mkdir -p "$out"
# A real (virtual) display rather than the offscreen platform, so that pop-up menus are
# windows that can be captured too.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" "$bin" "$out"
