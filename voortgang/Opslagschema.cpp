/*
 * Brings a progress store on SQLite or PostgreSQL from the version in its zoruduzu_versie table up
 * to a target version, in one transaction. Stappen holds each version's statements, per engine
 * plus a list both engines run afterwards. Bereid reads the version, takes a write lock, reads it
 * again under that lock, makes the version table for a new store, runs each step above the found
 * version up to the target, records the target and commits, or else rolls everything back with the
 * reason in `fout`. Callers bind their own key and value into the two zoruduzu_instelling
 * statements.
 */
#include "voortgang/Opslagschema.h"

#include "voortgang/Sqlopdracht.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using Sqlopdracht::Voer;

namespace
{

// One version's statements: `sqlite` or `postgresql` by engine, then `beide` on either engine, so
// a shared statement may rely on what the engine's list has just made (the indexes of version 1 on
// zoruduzu_antwoord, for one).
struct Stap {
    int versie;
    QStringList sqlite;
    QStringList postgresql;
    QStringList beide; // after the engine's own
};

// Every version's step, oldest first; a store at version n gets the steps after n. A new
// version adds a step here and never changes an older one.
const QList<Stap>& Stappen()
{
    // Built once, on the first call (a function-local static, initialised once even with several
    // threads), and walked by Bereid in list order, so the versions must stand ascending. The
    // statements of one step run in the order written, which matters where a later one refers to
    // an earlier one, as ALTER FUNCTION and REVOKE do to the functions just created.
    static const QList<Stap> stappen{
        {1,
         {
             QStringLiteral("CREATE TABLE zoruduzu_kind (id INTEGER PRIMARY KEY, "
                            "sleutel TEXT NOT NULL UNIQUE, naam TEXT NOT NULL)"),
             QStringLiteral(
                 "CREATE TABLE zoruduzu_antwoord (id INTEGER PRIMARY KEY, "
                 "kind INTEGER NOT NULL REFERENCES zoruduzu_kind (id), "
                 "tijdstip_ms INTEGER NOT NULL, spel INTEGER NOT NULL, soort TEXT NOT NULL, "
                 "tafel INTEGER NOT NULL, getal INTEGER NOT NULL, vraag TEXT NOT NULL, "
                 "antwoord TEXT NOT NULL, juist INTEGER NOT NULL, duur_ms INTEGER NOT NULL, "
                 "tijd_op INTEGER NOT NULL)"),
             QStringLiteral(
                 "CREATE TABLE zoruduzu_som (kind INTEGER NOT NULL REFERENCES zoruduzu_kind (id), "
                 "soort TEXT NOT NULL, tafel INTEGER NOT NULL, getal INTEGER NOT NULL, "
                 "aantal INTEGER NOT NULL, juist INTEGER NOT NULL, laatst_ms INTEGER NOT NULL, "
                 "r1 INTEGER, r2 INTEGER, r3 INTEGER, r4 INTEGER, r5 INTEGER, "
                 "PRIMARY KEY (kind, soort, tafel, getal))"),
         },
         {
             QStringLiteral("CREATE TABLE zoruduzu_kind (id BIGSERIAL PRIMARY KEY, "
                            "sleutel TEXT NOT NULL UNIQUE, naam TEXT NOT NULL)"),
             QStringLiteral(
                 "CREATE TABLE zoruduzu_antwoord (id BIGSERIAL PRIMARY KEY, "
                 "kind BIGINT NOT NULL REFERENCES zoruduzu_kind (id), "
                 "tijdstip_ms BIGINT NOT NULL, spel INTEGER NOT NULL, soort TEXT NOT NULL, "
                 "tafel INTEGER NOT NULL, getal INTEGER NOT NULL, vraag TEXT NOT NULL, "
                 "antwoord TEXT NOT NULL, juist INTEGER NOT NULL, duur_ms BIGINT NOT NULL, "
                 "tijd_op INTEGER NOT NULL)"),
             QStringLiteral(
                 "CREATE TABLE zoruduzu_som (kind BIGINT NOT NULL REFERENCES zoruduzu_kind (id), "
                 "soort TEXT NOT NULL, tafel INTEGER NOT NULL, getal INTEGER NOT NULL, "
                 "aantal BIGINT NOT NULL, juist BIGINT NOT NULL, laatst_ms BIGINT NOT NULL, "
                 "r1 BIGINT, r2 BIGINT, r3 BIGINT, r4 BIGINT, r5 BIGINT, "
                 "PRIMARY KEY (kind, soort, tafel, getal))"),
         },
         // The overview's course of one table, of one child or of the class, read from the
         // index alone.
         {
             QStringLiteral("CREATE INDEX zoruduzu_antwoord_kind ON zoruduzu_antwoord "
                            "(kind, soort, tafel, tijdstip_ms, id, juist, duur_ms)"),
             QStringLiteral("CREATE INDEX zoruduzu_antwoord_tafel ON zoruduzu_antwoord "
                            "(soort, tafel, tijdstip_ms, id, juist, duur_ms)"),
         }},
        // What the teacher sets for the whole store: the hash of her password, how long a
        // child's record is kept.
        {2,
         {},
         {},
         {
             QStringLiteral("CREATE TABLE zoruduzu_instelling (sleutel TEXT PRIMARY KEY, "
                            "waarde TEXT NOT NULL)"),
         }},
        // Classes: a child belongs to at most one; a child in none plays as before. On
        // PostgreSQL also the two doors of a children's role that may touch no table: store
        // one answer, and read one named child's answers for the practice chooser. They run
        // as their owner with a fixed search_path ending in pg_temp, so a role that can make
        // objects of its own cannot put a table or operator in their way.
        {3,
         {
             QStringLiteral("CREATE TABLE zoruduzu_klas (id INTEGER PRIMARY KEY, "
                            "naam TEXT NOT NULL UNIQUE)"),
             QStringLiteral("ALTER TABLE zoruduzu_kind ADD COLUMN klas INTEGER "
                            "REFERENCES zoruduzu_klas (id)"),
         },
         {
             QStringLiteral("CREATE TABLE zoruduzu_klas (id BIGSERIAL PRIMARY KEY, "
                            "naam TEXT NOT NULL UNIQUE)"),
             QStringLiteral("ALTER TABLE zoruduzu_kind ADD COLUMN klas BIGINT "
                            "REFERENCES zoruduzu_klas (id) ON DELETE SET NULL"),
             QStringLiteral(
                 "CREATE FUNCTION zoruduzu_bewaar(sleutel_ TEXT, naam_ TEXT, tijdstip_ms_ BIGINT, "
                 "spel_ INTEGER, soort_ TEXT, tafel_ INTEGER, getal_ INTEGER, vraag_ TEXT, "
                 "antwoord_ TEXT, juist_ INTEGER, duur_ms_ BIGINT, tijd_op_ INTEGER, klas_ TEXT) "
                 "RETURNS VOID LANGUAGE plpgsql SECURITY DEFINER AS $f$\n"
                 "DECLARE kind_ BIGINT;\n"
                 "BEGIN\n"
                 // A child's machine is not trusted to send a sum that cannot be.
                 "  IF soort_ NOT IN ('maal', 'deel') OR tafel_ NOT BETWEEN 1 AND 10 "
                 "OR getal_ NOT BETWEEN 0 AND 10 OR length(naam_) = 0 "
                 "OR sleutel_ !~ '^[0-9a-f]{64}$' THEN\n"
                 "    RAISE EXCEPTION 'geen geldig antwoord';\n"
                 "  END IF;\n"
                 // A child new to the store joins the class of the machine it plays on.
                 "  INSERT INTO zoruduzu_kind (sleutel, naam, klas) VALUES (sleutel_, naam_, "
                 "(SELECT id FROM zoruduzu_klas WHERE naam = klas_)) "
                 "ON CONFLICT (sleutel) DO NOTHING;\n"
                 "  SELECT id INTO STRICT kind_ FROM zoruduzu_kind WHERE sleutel = sleutel_;\n"
                 "  INSERT INTO zoruduzu_antwoord (kind, tijdstip_ms, spel, soort, tafel, getal, "
                 "vraag, antwoord, juist, duur_ms, tijd_op) VALUES (kind_, tijdstip_ms_, spel_, "
                 "soort_, tafel_, getal_, vraag_, antwoord_, juist_, duur_ms_, tijd_op_);\n"
                 "  INSERT INTO zoruduzu_som AS s (kind, soort, tafel, getal, aantal, juist, "
                 "laatst_ms, r1) VALUES (kind_, soort_, tafel_, getal_, 1, juist_, tijdstip_ms_, "
                 // As the program writes it: a right answer's time only where it is a recall
                 // time (typed: games 1, 3, 7 and 8), -2 for a right answer without one.
                 "CASE WHEN juist_ = 0 THEN -1 WHEN tijd_op_ = 0 AND spel_ IN (1, 3, 7, 8) "
                 "THEN duur_ms_ ELSE -2 END) "
                 "ON CONFLICT (kind, soort, tafel, getal) DO UPDATE SET "
                 "aantal = s.aantal + 1, juist = s.juist + excluded.juist, "
                 "laatst_ms = greatest(s.laatst_ms, excluded.laatst_ms), "
                 "r5 = s.r4, r4 = s.r3, r3 = s.r2, r2 = s.r1, r1 = excluded.r1;\n"
                 "END $f$"),
             QStringLiteral(
                 "CREATE FUNCTION zoruduzu_antwoorden_van(sleutel_ TEXT, voor_ms_ BIGINT) "
                 "RETURNS TABLE (tijdstip_ms BIGINT, spel INTEGER, soort TEXT, tafel INTEGER, "
                 "getal INTEGER, juist INTEGER, duur_ms BIGINT, tijd_op INTEGER) "
                 "LANGUAGE sql STABLE SECURITY DEFINER AS $f$ "
                 "SELECT a.tijdstip_ms, a.spel, a.soort, a.tafel, a.getal, a.juist, a.duur_ms, "
                 "a.tijd_op FROM zoruduzu_antwoord a JOIN zoruduzu_kind k ON k.id = a.kind "
                 "WHERE k.sleutel = sleutel_ AND a.tijdstip_ms < voor_ms_ "
                 "ORDER BY a.tijdstip_ms, a.id $f$"),
             QStringLiteral(
                 "DO $d$ BEGIN "
                 "EXECUTE format('ALTER FUNCTION zoruduzu_bewaar(TEXT, TEXT, BIGINT, INTEGER, "
                 "TEXT, INTEGER, INTEGER, TEXT, TEXT, INTEGER, BIGINT, INTEGER, TEXT) "
                 "SET search_path = %I, pg_temp', current_schema()); "
                 "EXECUTE format('ALTER FUNCTION zoruduzu_antwoorden_van(TEXT, BIGINT) "
                 "SET search_path = %I, pg_temp', current_schema()); END $d$"),
             QStringLiteral("REVOKE EXECUTE ON FUNCTION zoruduzu_bewaar(TEXT, TEXT, BIGINT, "
                            "INTEGER, TEXT, INTEGER, INTEGER, TEXT, TEXT, INTEGER, BIGINT, "
                            "INTEGER, TEXT), zoruduzu_antwoorden_van(TEXT, BIGINT) FROM PUBLIC"),
         },
         // The overview of one class finds its children without reading every child.
         {
             QStringLiteral("CREATE INDEX zoruduzu_kind_klas ON zoruduzu_kind (klas)"),
         }},
        // The diploma tests, one row each (the diploma test's settings, which the teacher
        // shares with the class, stand in zoruduzu_instelling).
        {4,
         {
             QStringLiteral(
                 "CREATE TABLE zoruduzu_diploma (id INTEGER PRIMARY KEY, "
                 "kind INTEGER NOT NULL REFERENCES zoruduzu_kind (id), "
                 "tijdstip_ms INTEGER NOT NULL, instelling TEXT NOT NULL, "
                 "juist INTEGER NOT NULL, sommen INTEGER NOT NULL, duur_ms INTEGER NOT NULL, "
                 "geslaagd INTEGER NOT NULL)"),
         },
         {
             QStringLiteral(
                 "CREATE TABLE zoruduzu_diploma (id BIGSERIAL PRIMARY KEY, "
                 "kind BIGINT NOT NULL REFERENCES zoruduzu_kind (id), "
                 "tijdstip_ms BIGINT NOT NULL, instelling TEXT NOT NULL, "
                 "juist INTEGER NOT NULL, sommen INTEGER NOT NULL, duur_ms BIGINT NOT NULL, "
                 "geslaagd INTEGER NOT NULL)"),
             // A children's role keeps and reads one named child's diplomas, and reads the
             // diploma test the teacher set, through these doors only (as the answers).
             QStringLiteral(
                 "CREATE FUNCTION zoruduzu_diploma_bewaar(sleutel_ TEXT, naam_ TEXT, "
                 "tijdstip_ms_ BIGINT, instelling_ TEXT, juist_ INTEGER, sommen_ INTEGER, "
                 "duur_ms_ BIGINT, geslaagd_ INTEGER) RETURNS VOID LANGUAGE plpgsql "
                 "SECURITY DEFINER AS $f$\n"
                 "DECLARE kind_ BIGINT;\n"
                 "BEGIN\n"
                 "  IF length(naam_) = 0 OR sleutel_ !~ '^[0-9a-f]{64}$' OR sommen_ < 0 "
                 "OR juist_ NOT BETWEEN 0 AND sommen_ THEN\n"
                 "    RAISE EXCEPTION 'geen geldig diploma';\n"
                 "  END IF;\n"
                 "  INSERT INTO zoruduzu_kind (sleutel, naam) VALUES (sleutel_, naam_) "
                 "ON CONFLICT (sleutel) DO NOTHING;\n"
                 "  SELECT id INTO STRICT kind_ FROM zoruduzu_kind WHERE sleutel = sleutel_;\n"
                 "  INSERT INTO zoruduzu_diploma (kind, tijdstip_ms, instelling, juist, sommen, "
                 "duur_ms, geslaagd) VALUES (kind_, tijdstip_ms_, instelling_, juist_, sommen_, "
                 "duur_ms_, geslaagd_);\n"
                 "END $f$"),
             QStringLiteral(
                 "CREATE FUNCTION zoruduzu_diplomas_van(sleutel_ TEXT) RETURNS TABLE (naam TEXT, "
                 "tijdstip_ms BIGINT, instelling TEXT, juist INTEGER, sommen INTEGER, "
                 "duur_ms BIGINT, geslaagd INTEGER) LANGUAGE sql STABLE SECURITY DEFINER AS $f$ "
                 "SELECT k.naam, d.tijdstip_ms, d.instelling, d.juist, d.sommen, d.duur_ms, "
                 "d.geslaagd FROM zoruduzu_diploma d JOIN zoruduzu_kind k ON k.id = d.kind "
                 "WHERE k.sleutel = sleutel_ ORDER BY d.tijdstip_ms, d.id $f$"),
             QStringLiteral(
                 "CREATE FUNCTION zoruduzu_diplomatoets() RETURNS TEXT LANGUAGE sql STABLE "
                 "SECURITY DEFINER AS $f$ SELECT waarde FROM zoruduzu_instelling "
                 "WHERE sleutel = 'diplomatoets' $f$"),
             QStringLiteral(
                 "DO $d$ BEGIN "
                 "EXECUTE format('ALTER FUNCTION zoruduzu_diploma_bewaar(TEXT, TEXT, BIGINT, TEXT, "
                 "INTEGER, INTEGER, BIGINT, INTEGER) SET search_path = %I, pg_temp', "
                 "current_schema()); "
                 "EXECUTE format('ALTER FUNCTION zoruduzu_diplomas_van(TEXT) "
                 "SET search_path = %I, pg_temp', current_schema()); "
                 "EXECUTE format('ALTER FUNCTION zoruduzu_diplomatoets() "
                 "SET search_path = %I, pg_temp', current_schema()); END $d$"),
             QStringLiteral("REVOKE EXECUTE ON FUNCTION zoruduzu_diploma_bewaar(TEXT, TEXT, "
                            "BIGINT, TEXT, INTEGER, INTEGER, BIGINT, INTEGER), "
                            "zoruduzu_diplomas_van(TEXT), zoruduzu_diplomatoets() FROM PUBLIC"),
         },
         {
             QStringLiteral("CREATE INDEX zoruduzu_diploma_kind ON zoruduzu_diploma "
                            "(kind, tijdstip_ms)"),
         }},
    };
    // A reference to the one list, so callers iterate it without copying.
    return stappen;
}

} // namespace

// One placeholder, the key; a key never set gives no row at all rather than an empty value, which
// Opslagslot reads as no password.
const QString Opslagschema::InstellingLezen =
    QStringLiteral("SELECT waarde FROM zoruduzu_instelling WHERE sleutel = ?");
// Two placeholders, key then value; ON CONFLICT on the primary key turns a second write of the
// same key into an update of its value, with `excluded` the row that was offered, so the table
// holds one row per key on both engines.
const QString Opslagschema::InstellingZetten =
    QStringLiteral("INSERT INTO zoruduzu_instelling (sleutel, waarde) VALUES (?, ?) "
                   "ON CONFLICT (sleutel) DO UPDATE SET waarde = excluded.waarde");

// Two queries on one QSqlQuery: first whether zoruduzu_versie exists, so that a new store answers
// 0 instead of an error, then its highest version. Any failed query or missing result row gives -1
// with the reason in `fout`.
int Opslagschema::LeesVersie(QSqlDatabase& db, bool sqlite, QSqlError& fout)
{
    QSqlQuery opdracht(db);
    // SQLite lists its tables in sqlite_master; on PostgreSQL to_regclass yields NULL rather than
    // raising an error for a name it cannot find through the search_path, so the count is 0 or 1
    // on either engine.
    const QString bestaat =
        sqlite ? QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                "name = 'zoruduzu_versie'")
               : QStringLiteral("SELECT count(*) FROM (SELECT to_regclass('zoruduzu_versie') AS t) "
                                "AS r WHERE t IS NOT NULL");
    if (!opdracht.exec(bestaat) || !opdracht.next()) {
        fout = opdracht.lastError();
        return -1;
    }
    // No table: version 0, the state Bereid builds from.
    if (opdracht.value(0).toInt() == 0)
        return 0;
    // max over the rows, so the answer is a number even with more than one row; an empty table
    // gives NULL, which toInt turns into 0. A table holding the row 3 gives 3.
    if (!opdracht.exec(QStringLiteral("SELECT max(versie) FROM zoruduzu_versie")) ||
        !opdracht.next()) {
        fout = opdracht.lastError();
        return -1;
    }
    return opdracht.value(0).toInt();
}

// A store already at `totVersie` is only read; a lower one is brought up inside a single locked
// transaction; a higher one is refused. Every path after the BEGIN ends the transaction, by COMMIT
// on success or by ROLLBACK before returning false.
bool Opslagschema::Bereid(QSqlDatabase& db, bool sqlite, QSqlError& fout, int totVersie)
{
    int versie = LeesVersie(db, sqlite, fout);
    if (versie < 0)
        return false;
    // Equal versions: nothing is written and no transaction is begun, which lets a role without
    // the right to make tables open an up-to-date store.
    if (versie == totVersie)
        return true;
    if (versie < totVersie) {
        // Several programs may open a new store at once: one brings it up to date, the
        // others wait for it and find it done.
        if (!Voer(db, sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"), fout))
            return false;
        // On PostgreSQL only (the || skips it for SQLite): pg_advisory_xact_lock blocks until any
        // other session holding the same fixed key ends its transaction, and is released by this
        // one's COMMIT or ROLLBACK, so two programs never run the steps at once.
        bool goed =
            sqlite || Voer(db, QStringLiteral("SELECT pg_advisory_xact_lock(7500628)"), fout);
        if (goed)
            versie = LeesVersie(db, sqlite, fout);
        goed = goed && versie >= 0;
        // A new store: the table and its single row 0, which the UPDATE below then sets to the
        // target.
        if (goed && versie == 0)
            goed =
                Voer(db, QStringLiteral("CREATE TABLE zoruduzu_versie (versie INTEGER NOT NULL)"),
                     fout) &&
                Voer(db, QStringLiteral("INSERT INTO zoruduzu_versie (versie) VALUES (0)"), fout);
        // Once `goed` is false every further step is skipped, so the first failing statement stops
        // the run. Worked case: found 2 and target 4 runs steps 3 and 4; with `totVersie` 3 in a
        // test, step 4 stays out.
        for (const Stap& stap : Stappen()) {
            if (!goed || stap.versie <= versie || stap.versie > totVersie)
                continue;
            // The engine's statements first, then the shared ones, each only while all before it
            // succeeded.
            for (const QString& sql : (sqlite ? stap.sqlite : stap.postgresql) + stap.beide)
                goed = goed && Voer(db, sql, fout);
        }
        // Skipped when the re-read found the target already reached; the COMMIT below still ends
        // the transaction.
        if (goed && versie < totVersie)
            goed = Voer(db, QStringLiteral("UPDATE zoruduzu_versie SET versie = %1").arg(totVersie),
                        fout);
        // A failed step or a failed COMMIT leads to ROLLBACK; on both engines the CREATE and ALTER
        // statements are part of the transaction, so the store keeps its old version and tables.
        if (goed && Voer(db, QStringLiteral("COMMIT"), fout))
            return true;
        // The rollback's own error goes to a separate variable, so `fout` keeps the first cause.
        QSqlError genegeerd;
        Voer(db, QStringLiteral("ROLLBACK"), genegeerd);
        return false;
    }
    // Only a store newer than `totVersie` gets here; it is left untouched and the message names
    // the version found, e.g. 5 against a program at 4.
    fout = QSqlError(QString(),
                     QStringLiteral("de gegevens zijn van een nieuwere versie van ZORUDUZU "
                                    "(versie %1)")
                         .arg(versie),
                     QSqlError::UnknownError);
    return false;
}
