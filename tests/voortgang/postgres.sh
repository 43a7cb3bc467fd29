#!/usr/bin/env bash
# A throwaway PostgreSQL 15 for the tests and the benchmark: a cluster in a temporary folder,
# reached through a Unix socket in that folder only (no TCP), trusted for the superuser
# "zoruduzu", the only one who can reach that folder.
#   postgres.sh start PADBESTAND   makes and starts a cluster, writes its folder to PADBESTAND
#   postgres.sh stop PADBESTAND    stops it and removes the folder
#   postgres.sh halt MAP / herstart MAP   stops or starts the cluster in MAP, keeping it
# ZRD_PG_VERBINDINGEN raises its max_connections (100) for a benchmark of many clients.
# initdb refuses to run as root: as root the server runs as the system user postgres (or
# nobody), who owns the folder.
set -euo pipefail
BIN=${ZRD_PG_BIN:-/usr/lib/postgresql/15/bin}
stap=$1
doel=$2

als_eigenaar() {
    if [ "$(id -u)" -eq 0 ]; then
        local wie=postgres
        id -u postgres >/dev/null 2>&1 || wie=nobody
        runuser -u "$wie" -- "$@"
    else
        "$@"
    fi
}

start() {
    local map=$1
    als_eigenaar "$BIN/pg_ctl" -D "$map/data" -l "$map/log" -w -t 60 \
        -o "-c listen_addresses='' -c unix_socket_directories='$map' -c fsync=off -c full_page_writes=off -c max_connections=${ZRD_PG_VERBINDINGEN:-100}" \
        start >/dev/null
}

case "$stap" in
start)
    [ -x "$BIN/initdb" ] || { echo "$BIN/initdb ontbreekt (./setup.sh test installeert postgresql-15)" >&2; exit 1; }
    map=$(mktemp -d /tmp/zrd-pg.XXXXXX)
    if [ "$(id -u)" -eq 0 ]; then
        wie=postgres
        id -u postgres >/dev/null 2>&1 || wie=nobody
        chown "$wie" "$map"
    fi
    chmod 700 "$map"
    als_eigenaar "$BIN/initdb" -D "$map/data" -U zoruduzu -E UTF8 --locale=C.UTF-8 \
        --auth=trust >"$map/initdb.log" 2>&1 || { cat "$map/initdb.log" >&2; exit 1; }
    start "$map" || { cat "$map/log" >&2; exit 1; }
    echo "$map" >"$doel"
    ;;
stop)
    [ -f "$doel" ] || exit 0
    map=$(cat "$doel")
    if [ -d "$map/data" ]; then
        als_eigenaar "$BIN/pg_ctl" -D "$map/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    case "$map" in /tmp/zrd-pg.*) rm -rf "$map" ;; esac
    rm -f "$doel"
    ;;
halt)
    als_eigenaar "$BIN/pg_ctl" -D "$doel/data" -m fast -w stop >/dev/null
    ;;
herstart)
    start "$doel"
    ;;
*)
    echo "onbekende stap: $stap" >&2
    exit 2
    ;;
esac
