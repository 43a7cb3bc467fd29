#!/usr/bin/env bash
# A throwaway PostgreSQL 15 that takes only encrypted connections on 127.0.0.1, as a school's
# server should: a CA and a server certificate for "localhost" made here with openssl (and a
# second CA that signed nothing of it), hostssl with scram-sha-256 and no plain host line.
#   tlsserver.sh start PADBESTAND POORT   makes and starts it, writes its folder to PADBESTAND
#   tlsserver.sh stop PADBESTAND          stops it and removes the folder
# The folder holds ca.crt, vreemd.crt, and wachtwoord: the password of the role "leerling"
# in the database "zoruduzu" (the superuser "zoruduzu" comes in through the socket only).
set -euo pipefail
stap=$1
doel=$2

. "$(dirname "$0")/pgserver.sh"

case "$stap" in
start)
    poort=$3
    map=$(mktemp -d /tmp/zrd-tls.XXXXXX)
    chmod 755 "$map"
    cd "$map"
    maak_ca() {
        openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=$2" \
            -keyout "$1.key" -out "$1.crt" >/dev/null 2>&1
    }
    maak_ca ca "ZORUDUZU test-CA"
    maak_ca vreemd "Een andere CA"
    openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" -keyout server.key \
        -out server.csr >/dev/null 2>&1
    printf 'subjectAltName=DNS:localhost\n' >san.ext
    openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 2 \
        -extfile san.ext -out server.crt >/dev/null 2>&1
    rm -f ca.key vreemd.key server.csr
    head -c 18 /dev/urandom | base64 | tr -d '/+=' >wachtwoord
    mkdir data
    if [ "$(id -u)" -eq 0 ]; then
        chown "$eigenaar" "$map" data server.key server.crt
    fi
    chmod 600 wachtwoord
    chmod 700 data
    chmod 600 server.key
    als_eigenaar "$BIN/initdb" -D "$map/data" -U zoruduzu -E UTF8 --locale=C.UTF-8 \
        --auth-local=trust --auth-host=scram-sha-256 >"$map/initdb.log" 2>&1 ||
        { cat "$map/initdb.log" >&2; exit 1; }
    cat >"$map/pg_hba.conf" <<HBA
local all all trust
hostssl all all 127.0.0.1/32 scram-sha-256
HBA
    [ "$(id -u)" -eq 0 ] && chown "$eigenaar" "$map/pg_hba.conf"
    als_eigenaar "$BIN/pg_ctl" -D "$map/data" -l "$map/log" -w -t 60 \
        -o "-c listen_addresses=127.0.0.1 -c port=$poort -c unix_socket_directories='$map' -c hba_file='$map/pg_hba.conf' -c ssl=on -c ssl_cert_file='$map/server.crt' -c ssl_key_file='$map/server.key' -c fsync=off" \
        start >/dev/null || { cat "$map/log" >&2; exit 1; }
    psql -X -q -h "$map" -p "$poort" -U zoruduzu -d postgres -v ON_ERROR_STOP=1 \
        -c "CREATE ROLE leerling LOGIN PASSWORD '$(cat wachtwoord)'" \
        -c "CREATE DATABASE zoruduzu OWNER leerling"
    echo "$map" >"$doel"
    ;;
stop)
    stop_server "$doel" /tmp/zrd-tls.
    ;;
*)
    echo "onbekende stap: $stap" >&2
    exit 2
    ;;
esac
