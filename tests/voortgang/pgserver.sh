# What the throwaway PostgreSQL servers of the tests share (postgres.sh, tlsserver.sh source
# it). initdb refuses to run as root: as root a server runs as the system user postgres (or
# nobody), who owns its folder.
BIN=${ZRD_PG_BIN:-/usr/lib/postgresql/15/bin}
eigenaar=postgres
id -u postgres >/dev/null 2>&1 || eigenaar=nobody

als_eigenaar() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u "$eigenaar" -- "$@"
    else
        "$@"
    fi
}

# Stops the server whose folder PADBESTAND names, removes that folder if it is one of ours (its
# name starts with PATROON), and PADBESTAND.
stop_server() {
    local padbestand=$1 patroon=$2 map
    [ -f "$padbestand" ] || return 0
    map=$(cat "$padbestand")
    if [ -d "$map/data" ]; then
        als_eigenaar "$BIN/pg_ctl" -D "$map/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    case "$map" in "$patroon"*) rm -rf "$map" ;; esac
    rm -f "$padbestand"
}
