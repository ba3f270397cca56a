#!/usr/bin/env bash
# Installs what is missing, makes the development certificates, builds, starts the local
# stand-in service with a local account and opens the client against it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh
scripts/dev-certs.sh "$root/build/certs"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target zentrik zentrik-service

data="$root/build/local-service"
mkdir -p "$data"
port=8443
log="$data/service.log"

# The account's password is generated at its first start and printed once, here.
"$root/build/dev/service/zentrik-service" --port "$port" --data-dir "$data" \
    --cert "$root/build/certs/server.pem" --key "$root/build/certs/server.key" \
    --local-account "${ZENTRIK_LOCAL_ACCOUNT:-engineer}" >"$data/service.out" 2>"$log" &
service_pid=$!
trap 'kill "$service_pid" 2>/dev/null || true' EXIT

for _ in $(seq 1 100); do
    if grep -q "listening on" "$data/service.out" 2>/dev/null; then break; fi
    if ! kill -0 "$service_pid" 2>/dev/null; then
        echo "The stand-in service did not start:" >&2
        cat "$log" >&2
        exit 1
    fi
    sleep 0.1
done
grep -v "listening on" "$data/service.out" || true
echo "Stand-in service on https://localhost:$port (log: $log)"

"$root/build/dev/src/app/zentrik" "$@"
