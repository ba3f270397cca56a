#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
# Usage: scripts/test.sh [preset]   (dev by default; ci and asan are what CI runs)
set -euo pipefail
preset=${1:-dev}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh
scripts/dev-certs.sh "$root/build/certs"

# Cache hits across clones in other folders (CI builds a fresh clone every time).
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
jobs=$(nproc)
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$jobs"

export QT_QPA_PLATFORM=offscreen
if [ "$preset" = asan ]; then
    # Qt keeps some process-wide allocations until exit; leaks are not what this run hunts.
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
ctest --preset "$preset" -j "$jobs" --timeout 300
