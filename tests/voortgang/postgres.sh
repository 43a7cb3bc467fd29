#!/usr/bin/env bash
# A throwaway PostgreSQL 15 for the tests and the benchmark: a cluster in a temporary folder,
# reached through a Unix socket in that folder only (no TCP), trusted for the superuser
# "zoruduzu", the only one who can reach that folder.
#   postgres.sh start PADBESTAND   makes and starts a cluster, writes its folder to PADBESTAND
#   postgres.sh stop PADBESTAND    stops it and removes the folder
#   postgres.sh halt MAP / herstart MAP   stops or starts the cluster in MAP, keeping it
# ZRD_PG_VERBINDINGEN raises its max_connections (100) for a benchmark of many clients.
set -euo pipefail
stap=$1
doel=$2

. "$(dirname "$0")/pgserver.sh"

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
        chown "$eigenaar" "$map"
    fi
    chmod 700 "$map"
    als_eigenaar "$BIN/initdb" -D "$map/data" -U zoruduzu -E UTF8 --locale=C.UTF-8 \
        --auth=trust >"$map/initdb.log" 2>&1 || { cat "$map/initdb.log" >&2; exit 1; }
    start "$map" || { cat "$map/log" >&2; exit 1; }
    echo "$map" >"$doel"
    ;;
stop)
    stop_server "$doel" /tmp/zrd-pg.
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
