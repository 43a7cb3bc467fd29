#include "voortgang/Antwoordschrijver.h"

#include "leren/Antwoordtijd.h"
#include "voortgang/Somstand.h"

#include "voortgang/Kindnaam.h"
#include "voortgang/Opslagverbinding.h"
#include "voortgang/Sqlopdracht.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

using Sqlopdracht::Voer;

namespace
{

// One of a sum's last answers as the overview reads it (Somstand::Laatste).
qint64 Somwaarde(const Antwoordrecord& r)
{
    if (!r.Juist)
        return Somstand::Fout;
    return Antwoordtijd::Herinneringstijd(r).value_or(Somstand::JuistZonderTijd);
}

bool Bereid(QSqlQuery& opdracht, const QString& sql, QSqlError& fout)
{
    if (opdracht.prepare(sql))
        return true;
    fout = opdracht.lastError();
    return false;
}

// A text that was never set is stored as empty text, never as NULL: a NULL would be refused
// by the table, and with it every answer after it.
QString Tekst(const QString& tekst)
{
    return tekst.isNull() ? QStringLiteral("") : tekst;
}

QString Soort(const Antwoordrecord& antwoord)
{
    return antwoord.Bewerking == Antwoordrecord::Soort::Maal ? QStringLiteral("maal")
                                                             : QStringLiteral("deel");
}

// Through the store's function, for a role that may touch no table: the same rows as below.
bool SchrijfViaFunctie(QSqlDatabase& db, const QString& klas,
                       const std::vector<Kindantwoord>& antwoorden, QSqlError& fout)
{
    if (!Voer(db, QStringLiteral("BEGIN"), fout))
        return false;
    QSqlQuery bewaar(db);
    bewaar.setForwardOnly(true);
    bool goed = Bereid(
        bewaar, QStringLiteral("SELECT zoruduzu_bewaar(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        fout);
    for (const Kindantwoord& a : antwoorden) {
        if (!goed)
            break;
        const Antwoordrecord& r = a.Antwoord;
        const QVariantList waarden{Kindnaam::Sleutel(a.Naam),
                                   Kindnaam::Schoon(a.Naam),
                                   a.TijdstipMs,
                                   r.Spel,
                                   Soort(r),
                                   r.Tafel,
                                   r.Getal,
                                   Tekst(r.Vraag),
                                   Tekst(r.Antwoord),
                                   r.Juist ? 1 : 0,
                                   r.DuurMs,
                                   r.TijdOp ? 1 : 0,
                                   klas};
        for (const QVariant& w : waarden)
            bewaar.addBindValue(w);
        goed = Voer(bewaar, fout);
        bewaar.finish();
    }
    if (goed && Voer(db, QStringLiteral("COMMIT"), fout))
        return true;
    QSqlError genegeerd;
    Voer(db, QStringLiteral("ROLLBACK"), genegeerd);
    return false;
}

} // namespace

bool Antwoordschrijver::Schrijf(Opslagverbinding& verbinding,
                                const std::vector<Kindantwoord>& antwoorden, QSqlError& fout)
{
    if (antwoorden.empty())
        return true;
    QSqlDatabase& db = verbinding.Db();
    if (verbinding.SchrijftViaFunctie())
        return SchrijfViaFunctie(db, verbinding.Klas(), antwoorden, fout);
    // SQLite: the write lock at once, so a busy store is waited for here and not found
    // half-way, where WAL would give up without waiting.
    if (!Voer(db,
              verbinding.IsSqlite() ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"),
              fout))
        return false;
    QSqlQuery nieuwKind(db), zoekKind(db), antwoord(db), som(db);
    nieuwKind.setForwardOnly(true);
    zoekKind.setForwardOnly(true);
    bool goed =
        Bereid(nieuwKind,
               // A child new to the store joins the class of the machine it plays on.
               QStringLiteral("INSERT INTO zoruduzu_kind (sleutel, naam, klas) VALUES (?, ?, "
                              "(SELECT id FROM zoruduzu_klas WHERE naam = ?)) "
                              "ON CONFLICT (sleutel) DO NOTHING"),
               fout) &&
        Bereid(zoekKind, QStringLiteral("SELECT id FROM zoruduzu_kind WHERE sleutel = ?"), fout) &&
        Bereid(antwoord,
               QStringLiteral("INSERT INTO zoruduzu_antwoord (kind, tijdstip_ms, spel, soort, "
                              "tafel, getal, vraag, antwoord, juist, duur_ms, tijd_op) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               fout) &&
        // The last five shift one place on; r1 is the newest.
        Bereid(som,
               QStringLiteral(
                   "INSERT INTO zoruduzu_som (kind, soort, tafel, getal, aantal, juist, "
                   "laatst_ms, r1) VALUES (?, ?, ?, ?, 1, ?, ?, ?) "
                   "ON CONFLICT (kind, soort, tafel, getal) DO UPDATE SET "
                   "aantal = zoruduzu_som.aantal + 1, juist = zoruduzu_som.juist + excluded.juist, "
                   "laatst_ms = CASE WHEN excluded.laatst_ms > zoruduzu_som.laatst_ms "
                   "THEN excluded.laatst_ms ELSE zoruduzu_som.laatst_ms END, "
                   "r5 = zoruduzu_som.r4, r4 = zoruduzu_som.r3, r3 = zoruduzu_som.r2, "
                   "r2 = zoruduzu_som.r1, r1 = excluded.r1"),
               fout);
    // A child's row is looked up in every transaction: the overview may have deleted it.
    QHash<QString, qint64> kinderen;
    for (const Kindantwoord& a : antwoorden) {
        if (!goed)
            break;
        const QString sleutel = Kindnaam::Sleutel(a.Naam);
        auto kind = kinderen.constFind(sleutel);
        if (kind == kinderen.constEnd()) {
            nieuwKind.addBindValue(sleutel);
            nieuwKind.addBindValue(Kindnaam::Schoon(a.Naam));
            nieuwKind.addBindValue(verbinding.Klas());
            zoekKind.addBindValue(sleutel);
            goed = Voer(nieuwKind, fout) && Voer(zoekKind, fout);
            if (goed && !zoekKind.next()) {
                fout = zoekKind.lastError();
                goed = false;
            }
            if (!goed)
                break;
            kind = kinderen.insert(sleutel, zoekKind.value(0).toLongLong());
            zoekKind.finish();
        }
        const Antwoordrecord& r = a.Antwoord;
        const QVariantList waarden{
            *kind,          a.TijdstipMs,      r.Spel,          Soort(r), r.Tafel,         r.Getal,
            Tekst(r.Vraag), Tekst(r.Antwoord), r.Juist ? 1 : 0, r.DuurMs, r.TijdOp ? 1 : 0};
        for (const QVariant& w : waarden)
            antwoord.addBindValue(w);
        goed = Voer(antwoord, fout);
        if (!goed)
            break;
        const QVariantList somwaarden{*kind,           Soort(r),     r.Tafel,     r.Getal,
                                      r.Juist ? 1 : 0, a.TijdstipMs, Somwaarde(r)};
        for (const QVariant& w : somwaarden)
            som.addBindValue(w);
        goed = Voer(som, fout);
    }
    if (goed && Voer(db, QStringLiteral("COMMIT"), fout))
        return true;
    nieuwKind.finish();
    zoekKind.finish();
    QSqlError genegeerd;
    Voer(db, QStringLiteral("ROLLBACK"), genegeerd);
    return false;
}
