#!/usr/bin/env bash
# A school board's year on one PostgreSQL server, set up by server/inrichten.sh on a throwaway
# server (tests/voortgang/postgres.sh): KINDEREN children (6,000) in KLASSEN classes (200),
# ANTWOORDEN answers each (2,000: 12 million in all), generated in SQL. Then, through
# build/schoolmeter:
#   1. a teacher's overview of her class, to the drawn grids and chart (aim: under 300 ms);
#   2. one child's answers read for the practice chooser, as the children's role (aim: under
#      100 ms);
#   3. CLIENTS stores (300) of the children's role at once, PERKLIENT answers each: every
#      answer there, and the UI thread's hand-off per answer (aim: under 0.5 ms).
# While 1 and 2 run, the server logs the plan of every statement (auto_explain); the script
# counts the sequential scans of the big tables in them.
# Usage: bench/schoolbestuur.sh   (after cmake --build build --target zoruduzu schoolmeter)
set -euo pipefail
cd "$(dirname "$0")/.."
KINDEREN=${KINDEREN:-6000}
KLASSEN=${KLASSEN:-200}
ANTWOORDEN=${ANTWOORDEN:-2000}
CLIENTS=${CLIENTS:-300}
PERKLIENT=${PERKLIENT:-50}
meter=$PWD/build/schoolmeter
programma=$PWD/build/zoruduzu
for p in "$meter" "$programma"; do
    [ -x "$p" ] || { echo "eerst bouwen: cmake --build build --target zoruduzu schoolmeter" >&2; exit 1; }
done
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

werk=$(mktemp -d /tmp/zrd-school.XXXXXX)
pad=$werk/postgres.pad
opruimen() {
    tests/voortgang/postgres.sh stop "$pad" || true
    rm -rf "$werk"
}
trap opruimen EXIT
ZRD_PG_VERBINDINGEN=$((CLIENTS + 40)) tests/voortgang/postgres.sh start "$pad"
pg=$(cat "$pad")
sql() { psql -X -q -v ON_ERROR_STOP=1 -h "$pg" -U zoruduzu -d bestuur "$@"; }
psql -X -q -h "$pg" -U zoruduzu -d postgres -c "CREATE DATABASE bestuur"
psql -X -q -h "$pg" -U zoruduzu -d postgres -c "ALTER SYSTEM SET work_mem = '64MB'" \
    -c "ALTER SYSTEM SET maintenance_work_mem = '512MB'" -c "SELECT pg_reload_conf()" >/dev/null
PGHOST=$pg PGDATABASE=bestuur PGUSER=zoruduzu ZORUDUZU=$programma server/inrichten.sh

echo "== vullen: $KINDEREN kinderen in $KLASSEN klassen, $ANTWOORDEN antwoorden per kind"
begin=$(date +%s)
sql <<SQL
INSERT INTO zoruduzu_klas (naam)
    SELECT format('school %s groep %s', (g - 1) / 8 + 1, g) FROM generate_series(1, $KLASSEN) g;
INSERT INTO zoruduzu_kind (sleutel, naam, klas)
    SELECT encode(sha256(convert_to(lower('Kind ' || g), 'UTF8')), 'hex'), 'Kind ' || g, c.id
    FROM generate_series(1, $KINDEREN) g
    JOIN zoruduzu_klas c ON c.naam = format('school %s groep %s', ((g - 1) % $KLASSEN) / 8 + 1,
                                            (g - 1) % $KLASSEN + 1);
SQL
# A school year of answers per child, in slices of children so that each is one transaction
# of a bearable size.
stappen=10
for ((s = 0; s < stappen; s++)); do
    sql <<SQL
INSERT INTO zoruduzu_antwoord (kind, tijdstip_ms, spel, soort, tafel, getal, vraag, antwoord,
                               juist, duur_ms, tijd_op)
SELECT k.id, (extract(epoch FROM now()) * 1000)::bigint - 24192000000 + n * (24192000000 / $ANTWOORDEN) + k.id,
       1 + n % 6, v.soort, v.tafel, v.getal,
       CASE WHEN v.soort = 'deel' THEN (v.getal * v.tafel) || ' : ' || v.tafel
            ELSE v.getal || ' x ' || v.tafel END,
       CASE WHEN v.juist = 1 THEN (CASE WHEN v.soort = 'deel' THEN v.getal ELSE v.getal * v.tafel END)::text
            ELSE '0' END,
       v.juist, 800 + (random() * 5000)::int, 0
FROM zoruduzu_kind k
CROSS JOIN generate_series(1, $ANTWOORDEN) n
CROSS JOIN LATERAL (SELECT CASE WHEN (n + k.id) % 3 = 0 THEN 'deel' ELSE 'maal' END AS soort,
                           1 + (n + k.id) % 10 AS tafel, 1 + (n / 10 + k.id * 7) % 10 AS getal,
                           (random() < 0.8 + 0 * n)::int AS juist) v
WHERE k.id % $stappen = $s;
SQL
    echo "  deel $((s + 1)) van $stappen: $(($(date +%s) - begin)) s"
done
sql <<SQL
INSERT INTO zoruduzu_som (kind, soort, tafel, getal, aantal, juist, laatst_ms, r1, r2, r3, r4, r5)
SELECT kind, soort, tafel, getal, n, j, m, l[1], l[2], l[3], l[4], l[5]
FROM (SELECT kind, soort, tafel, getal, count(*) AS n, sum(juist) AS j, max(tijdstip_ms) AS m,
             array_agg(CASE WHEN juist = 1 THEN duur_ms ELSE -1 END ORDER BY tijdstip_ms DESC) AS l
      FROM zoruduzu_antwoord GROUP BY kind, soort, tafel, getal) AS s;
SQL
echo "  tellingen per som: $(($(date +%s) - begin)) s"
sql -c "VACUUM ANALYZE"
echo "  klaar na $(($(date +%s) - begin)) s: $(sql -A -t -c "SELECT count(*) FROM zoruduzu_antwoord") antwoorden," \
    "database $(sql -A -t -c "SELECT pg_size_pretty(pg_database_size('bestuur'))")"

# A teacher with one class; granting it is the README's one line.
sql -c "CREATE ROLE juf_bank LOGIN IN ROLE zoruduzu_leraar" \
    -c "INSERT INTO zoruduzu_klas_leraar (klas, rol) SELECT id, 'juf_bank' FROM zoruduzu_klas WHERE naam = 'school 1 groep 1'"

echo "== 1. en 2.: het overzicht van een klas, de herhaling van een kind"
psql -X -q -v ON_ERROR_STOP=1 -h "$pg" -U zoruduzu -d postgres -c "LOAD 'auto_explain'" \
    -c "ALTER SYSTEM SET session_preload_libraries = 'auto_explain'" \
    -c "ALTER SYSTEM SET auto_explain.log_min_duration = 0" \
    -c "ALTER SYSTEM SET auto_explain.log_nested_statements = on" -c "SELECT pg_reload_conf()" >/dev/null
logbegin=$(wc -l <"$pg/log")
"$meter" overzicht "$pg" bestuur juf_bank
"$meter" overzicht "$pg" bestuur juf_bank "school 1 groep 1"
"$meter" herhaling "$pg" bestuur zoruduzu_kinderen "Kind 17"
psql -X -q -h "$pg" -U zoruduzu -d postgres -c "ALTER SYSTEM RESET session_preload_libraries" \
    -c "SELECT pg_reload_conf()" >/dev/null
plannen=$(tail -n +"$logbegin" "$pg/log")
echo "plannen gelogd: $(grep -c 'duration:' <<<"$plannen" || true);" \
    "sequentiële scans van de grote tabellen daarin: $(grep -cE 'Seq Scan on zoruduzu_(antwoord|som|kind) ' <<<"$plannen" || true)"
grep -E 'Seq Scan on zoruduzu_(antwoord|som|kind) ' <<<"$plannen" | sort | uniq -c || true

echo "== 3. $CLIENTS clients tegelijk"
"$meter" samen "$pg" bestuur zoruduzu_kinderen "$CLIENTS" "$PERKLIENT"
