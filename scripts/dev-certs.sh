#!/usr/bin/env bash
# Makes the development CA and the localhost server certificate of the stand-in service.
#   scripts/dev-certs.sh [outdir]      (default: <repo>/build/certs)
# Idempotent: a server certificate that still verifies against the CA is left alone, and an
# existing CA is kept when only the server certificate needs renewing, because client builds
# embed ca.pem and would stop trusting a new one.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$repo/build/certs}
days=825

command -v openssl >/dev/null 2>&1 || { echo "dev-certs: openssl not found" >&2; exit 1; }
mkdir -p "$out"
cd "$out"

key_matches() { # cert key
    [ "$(openssl x509 -in "$1" -noout -pubkey 2>/dev/null)" = "$(openssl pkey -in "$2" -pubout 2>/dev/null)" ]
}

ca_usable() {
    [ -s ca.pem ] && [ -s ca.key ] && key_matches ca.pem ca.key &&
        openssl x509 -in ca.pem -noout -checkend 86400 >/dev/null 2>&1
}

server_usable() {
    [ -s server.pem ] && [ -s server.key ] && ca_usable && key_matches server.pem server.key &&
        openssl verify -CAfile ca.pem -purpose sslserver server.pem >/dev/null 2>&1 &&
        openssl x509 -in server.pem -noout -checkend 86400 >/dev/null 2>&1
}

if server_usable; then
    echo "dev-certs: certificates in $out are valid"
    exit 0
fi

umask 077
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# openssl chatters on stderr even when it succeeds; show its words only when it fails.
quiet() { "$@" 2>"$work/log" || { cat "$work/log" >&2; return 1; }; }

if ! ca_usable; then
    quiet openssl req -x509 -new -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes \
        -keyout "$work/ca.key" -out "$work/ca.pem" -days "$days" -sha256 \
        -subj "/CN=Zentrik Development CA" \
        -addext "basicConstraints=critical,CA:TRUE,pathlen:0" \
        -addext "keyUsage=critical,keyCertSign,cRLSign" \
        -addext "subjectKeyIdentifier=hash"
    mv "$work/ca.key" ca.key
    mv "$work/ca.pem" ca.pem
    echo "dev-certs: new development CA in $out/ca.pem (rebuild clients that embed it)"
fi

cat >"$work/server.ext" <<'EOF'
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = DNS:localhost, IP:127.0.0.1
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
EOF

quiet openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes \
    -keyout "$work/server.key" -out "$work/server.csr" -subj "/CN=localhost"
quiet openssl x509 -req -in "$work/server.csr" -CA ca.pem -CAkey ca.key \
    -set_serial "0x$(openssl rand -hex 16)" -days "$days" -sha256 \
    -extfile "$work/server.ext" -out "$work/server.pem"
mv "$work/server.key" server.key
mv "$work/server.pem" server.pem
chmod 600 ca.key server.key
chmod 644 ca.pem server.pem

openssl verify -CAfile ca.pem -purpose sslserver server.pem >/dev/null
echo "dev-certs: server certificate for localhost and 127.0.0.1 in $out/server.pem"
