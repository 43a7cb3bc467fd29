#include "voortgang/Opslagschema.h"

#include "voortgang/Sqlopdracht.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using Sqlopdracht::Voer;

namespace
{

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
        // The diploma tests, one row each, and the settings the teacher shares with the
        // class (the diploma test's).
        {2,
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
         },
         {
             QStringLiteral("CREATE INDEX zoruduzu_diploma_kind ON zoruduzu_diploma "
                            "(kind, tijdstip_ms)"),
             QStringLiteral("CREATE TABLE zoruduzu_instelling (naam TEXT PRIMARY KEY, "
                            "waarde TEXT NOT NULL)"),
         }},
    };
    return stappen;
}

} // namespace

int Opslagschema::LeesVersie(QSqlDatabase& db, bool sqlite, QSqlError& fout)
{
    QSqlQuery opdracht(db);
    const QString bestaat =
        sqlite ? QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                "name = 'zoruduzu_versie'")
               : QStringLiteral("SELECT count(*) FROM (SELECT to_regclass('zoruduzu_versie') AS t) "
                                "AS r WHERE t IS NOT NULL");
    if (!opdracht.exec(bestaat) || !opdracht.next()) {
        fout = opdracht.lastError();
        return -1;
    }
    if (opdracht.value(0).toInt() == 0)
        return 0;
    if (!opdracht.exec(QStringLiteral("SELECT max(versie) FROM zoruduzu_versie")) ||
        !opdracht.next()) {
        fout = opdracht.lastError();
        return -1;
    }
    return opdracht.value(0).toInt();
}

bool Opslagschema::Bereid(QSqlDatabase& db, bool sqlite, QSqlError& fout)
{
    int versie = LeesVersie(db, sqlite, fout);
    if (versie < 0)
        return false;
    if (versie == Versie)
        return true;
    if (versie < Versie) {
        // Several programs may open a new store at once: one brings it up to date, the
        // others wait for it and find it done.
        if (!Voer(db, sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"), fout))
            return false;
        bool goed =
            sqlite || Voer(db, QStringLiteral("SELECT pg_advisory_xact_lock(7500628)"), fout);
        if (goed)
            versie = LeesVersie(db, sqlite, fout);
        goed = goed && versie >= 0;
        if (goed && versie == 0)
            goed =
                Voer(db, QStringLiteral("CREATE TABLE zoruduzu_versie (versie INTEGER NOT NULL)"),
                     fout) &&
                Voer(db, QStringLiteral("INSERT INTO zoruduzu_versie (versie) VALUES (0)"), fout);
        for (const Stap& stap : Stappen()) {
            if (!goed || stap.versie <= versie)
                continue;
            for (const QString& sql : (sqlite ? stap.sqlite : stap.postgresql) + stap.beide)
                goed = goed && Voer(db, sql, fout);
        }
        if (goed && versie < Versie)
            goed = Voer(db, QStringLiteral("UPDATE zoruduzu_versie SET versie = %1").arg(Versie),
                        fout);
        if (goed && Voer(db, QStringLiteral("COMMIT"), fout))
            return true;
        QSqlError genegeerd;
        Voer(db, QStringLiteral("ROLLBACK"), genegeerd);
        return false;
    }
    fout = QSqlError(QString(),
                     QStringLiteral("de gegevens zijn van een nieuwere versie van ZORUDUZU "
                                    "(versie %1)")
                         .arg(versie),
                     QSqlError::UnknownError);
    return false;
}
