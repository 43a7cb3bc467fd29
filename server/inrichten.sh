#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up ZORUDUZU's database on a school's PostgreSQL server, or brings it up to date after an
# update of the program: the tables at the program's version (the program's own steps, every
# answer kept), then the roles of server/rollen.sql. Run it as a superuser of the server; the
# connection comes from libpq's variables, e.g.
#   PGHOST=db.school.local PGDATABASE=zoruduzu PGUSER=postgres server/inrichten.sh
# ZORUDUZU names the program (default: zoruduzu on the PATH).
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
programma=${ZORUDUZU:-zoruduzu}

actueel=$(psql -X -A -t -v ON_ERROR_STOP=1 \
    -c "SELECT to_regprocedure('zoruduzu_antwoorden_van(text, bigint)') IS NOT NULL")
if [ "$actueel" != t ]; then
    # The program makes or updates its tables whenever it opens the store; an export to a
    # file thrown away opens it without a window.
    tijdelijk=$(mktemp -d)
    trap 'rm -rf "$tijdelijk"' EXIT
    mkdir -p "$tijdelijk/zoruduzu"
    printf '[voortgang]\nengine=postgresql\n' >"$tijdelijk/zoruduzu/zoruduzu.conf"
    XDG_CONFIG_HOME=$tijdelijk "$programma" --voortgang --csv "$tijdelijk/weg.csv"
fi
psql -X -q -v ON_ERROR_STOP=1 -f "$hier/rollen.sql"
