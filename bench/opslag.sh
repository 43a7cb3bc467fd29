#!/usr/bin/env bash
# The progress store's figures, on SQLite and on a throwaway PostgreSQL 15 server
# (tests/voortgang/postgres.sh), through build/opslagmeter:
#   1. the UI thread's time to hand over one answer, median and worst of 1,000;
#   2. a school year of a class, KINDEREN x ANTWOORDEN answers (default 30 x 20,000),
#      generated: its size per 10,000 answers, and the overview opened on it, to the drawn
#      grids and chart (median of 5);
#   3. 30 programs at once writing 200 answers each to one PostgreSQL store, 4 to one SQLite
#      file: every answer there afterwards.
# Usage: bench/opslag.sh        (after a build in build/; KINDEREN and ANTWOORDEN to change)
set -euo pipefail
cd "$(dirname "$0")/.."
KINDEREN=${KINDEREN:-30}
ANTWOORDEN=${ANTWOORDEN:-20000}
meter=$PWD/build/opslagmeter
[ -x "$meter" ] || { echo "eerst bouwen: cmake --build build --target opslagmeter" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

werk=$(mktemp -d /tmp/zrd-opslagbank.XXXXXX)
pad=$werk/postgres.pad
opruimen() {
    tests/voortgang/postgres.sh stop "$pad" || true
    rm -rf "$werk"
}
trap opruimen EXIT
tests/voortgang/postgres.sh start "$pad"
pg=$(cat "$pad")
nieuwe_db() { psql -q -h "$pg" -U zoruduzu -d postgres -c "CREATE DATABASE $1"; }

echo "== 1. bewaren"
"$meter" bewaren sqlite "$werk/bewaren.sqlite"
nieuwe_db bewaren
"$meter" bewaren postgresql "$pg" bewaren

echo "== 2. een schooljaar van een klas: $KINDEREN x $ANTWOORDEN"
"$meter" vullen sqlite "$werk/klas.sqlite" "$KINDEREN" "$ANTWOORDEN"
"$meter" overzicht sqlite "$werk/klas.sqlite"
nieuwe_db klas
"$meter" vullen postgresql "$pg" klas "$KINDEREN" "$ANTWOORDEN"
psql -q -h "$pg" -U zoruduzu -d klas -c "VACUUM ANALYZE"
"$meter" overzicht postgresql "$pg" klas

echo "== 3. tegelijk"
nieuwe_db samen
"$meter" samen postgresql "$pg" samen 30 200
"$meter" samen sqlite "$werk/samen.sqlite" 4 200
