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

# The program makes or updates its own tables (every answer kept), as every program does
# when it opens the store; it reads nothing of the children. On tables already at its version
# this changes nothing.
tijdelijk=$(mktemp -d)
trap 'rm -rf "$tijdelijk"' EXIT
mkdir -p "$tijdelijk/zoruduzu"
printf '[voortgang]\nengine=postgresql\n' >"$tijdelijk/zoruduzu/zoruduzu.conf"
XDG_CONFIG_HOME=$tijdelijk "$programma" --voortgang --bijwerken
psql -X -q -v ON_ERROR_STOP=1 -f "$hier/rollen.sql"
