/*
 * Reads and changes the progress store, SQLite or PostgreSQL, through one Opslagverbinding opened
 * for reading. Most public methods first ask Mag whether the access key allows the action. They
 * then call Open, which reports whether the store is open, absent or failing. An absent store
 * gives empty results, not errors. Statements run through Voer, which binds values by position and
 * keeps a failure's text in LaatsteFout. LaatsteFout and NietVerbonden carry over from call to
 * call, and Uitleg turns a failed server connection into a teacher's sentence. A nullopt or false
 * result means failure, with the reason in LaatsteFout.
 */
#include "voortgang/Voortgangslezer.h"

#include "leren/Antwoordtijd.h"

#include "voortgang/Csvregel.h"
#include "voortgang/Kindnaam.h"
#include "voortgang/Opslagschema.h"
#include "voortgang/Opslagverbinding.h"
#include "voortgang/Verbindingsfout.h"

#include <QDateTime>
#include <QHash>
#include <QIODevice>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

Voortgangslezer::Voortgangslezer(const Opslaginstellingen& instellingen)
    : Verbinding(std::make_unique<Opslagverbinding>(instellingen, Opslagverbinding::Doel::Lezen))
{
}

Voortgangslezer::~Voortgangslezer() = default;

QString Voortgangslezer::Beschrijving() const
{
    return Verbinding->IsSqlite()
               ? QStringLiteral("SQLite-bestand %1").arg(Verbinding->SqliteBestand())
               : QStringLiteral("PostgreSQL");
}

// With no key set, every action is allowed. A key that refuses leaves a fixed reason in
// LaatsteFout.
bool Voortgangslezer::Mag(Toegang::Handeling handeling)
{
    if (!Sleutel || Sleutel->Mag(handeling))
        return true;
    LaatsteFout = QStringLiteral("de voortgang is op slot");
    return false;
}

bool Voortgangslezer::Verbind()
{
    // Leeg counts as success: a store that does not exist yet is not a connection failure.
    return Open() != Stand::Fout;
}

QString Voortgangslezer::Uitleg() const
{
    // Only a failed connection to a server is rephrased through Verbindingsfout. SQLite errors and
    // failed statements are passed on word for word.
    if (NietVerbonden && !Verbinding->IsSqlite())
        return Verbindingsfout::Uitleg(LaatsteFout);
    return LaatsteFout;
}

Voortgangslezer::Stand Voortgangslezer::Open()
{
    // Reset on every call, so Uitleg rephrases only when the latest Open failed to connect.
    NietVerbonden = false;
    if (Verbinding->Open()) {
        LaatsteFout.clear();
        return Stand::Open;
    }
    // A missing store clears LaatsteFout. Wis and ZetInstelling use an empty LaatsteFout to tell
    // Leeg apart from Fout.
    if (Verbinding->Ontbreekt()) {
        LaatsteFout.clear();
        return Stand::Leeg;
    }
    LaatsteFout = Verbinding->Fout();
    NietVerbonden = true;
    return Stand::Fout;
}

namespace
{

// Runs `sql` with `waarden`; on failure the connection closes, to be opened anew next time.
bool Voer(Opslagverbinding& verbinding, QSqlQuery& opdracht, const QString& sql,
          const QVariantList& waarden, QString& fout)
{
    // Forward-only, because every result here is read once, from front to back.
    opdracht.setForwardOnly(true);
    // Without values no statement is prepared: PostgreSQL prepares no BEGIN or COMMIT.
    bool goed = waarden.isEmpty() ? opdracht.exec(sql) : opdracht.prepare(sql);
    // Values bind in list order, one for each "?" in the statement.
    if (goed && !waarden.isEmpty()) {
        for (const QVariant& w : waarden)
            opdracht.addBindValue(w);
        goed = opdracht.exec();
    }
    if (!goed) {
        fout = opdracht.lastError().text();
        verbinding.NaFout(opdracht.lastError());
    }
    return goed;
}

} // namespace

std::optional<QList<Voortgangslezer::Kind>> Voortgangslezer::Kinderen()
{
    if (!Mag(Toegang::Handeling::Overzicht))
        return std::nullopt;
    switch (Open()) {
    case Stand::Leeg:
        return QList<Kind>();
    case Stand::Fout:
        return std::nullopt;
    case Stand::Open:
        break;
    }
    QSqlQuery opdracht(Verbinding->Db());
    // The LEFT JOIN keeps children without any sums. coalesce gives them 0 answers and a last time
    // of 0, and a child without a class gets klas 0.
    QString sql = QStringLiteral("SELECT k.id, k.naam, coalesce(sum(s.aantal), 0), "
                                 "coalesce(max(s.laatst_ms), 0), coalesce(k.klas, 0) "
                                 "FROM zoruduzu_kind k LEFT JOIN zoruduzu_som s ON s.kind = k.id");
    QVariantList waarden;
    // The class filter limits the list to that class's children.
    if (Klasfilter) {
        sql += QStringLiteral(" WHERE k.klas = ?");
        waarden << *Klasfilter;
    }
    // One row per child, with that child's sum rows added together.
    sql += QStringLiteral(" GROUP BY k.id, k.naam, k.klas");
    if (!Voer(*Verbinding, opdracht, sql, waarden, LaatsteFout))
        return std::nullopt;
    QList<Kind> kinderen;
    while (opdracht.next())
        kinderen.append({opdracht.value(0).toLongLong(), opdracht.value(1).toString(),
                         opdracht.value(2).toLongLong(), opdracht.value(3).toLongLong(),
                         opdracht.value(4).toLongLong()});
    return kinderen;
}

std::optional<QList<Voortgangslezer::Klas>> Voortgangslezer::Klassen()
{
    if (!Mag(Toegang::Handeling::Overzicht))
        return std::nullopt;
    switch (Open()) {
    case Stand::Leeg:
        return QList<Klas>();
    case Stand::Fout:
        return std::nullopt;
    case Stand::Open:
        break;
    }
    QSqlQuery opdracht(Verbinding->Db());
    // count(k.id) counts only joined children, so an empty class shows 0. Classes are sorted by
    // name.
    if (!Voer(*Verbinding, opdracht,
              QStringLiteral("SELECT c.id, c.naam, count(k.id) FROM zoruduzu_klas c "
                             "LEFT JOIN zoruduzu_kind k ON k.klas = c.id "
                             "GROUP BY c.id, c.naam ORDER BY c.naam"),
              {}, LaatsteFout))
        return std::nullopt;
    QList<Klas> klassen;
    while (opdracht.next())
        klassen.append({opdracht.value(0).toLongLong(), opdracht.value(1).toString(),
                        opdracht.value(2).toLongLong()});
    return klassen;
}

std::optional<qint64> Voortgangslezer::MaakKlas(const QString& naam)
{
    const QString schoon = naam.trimmed();
    // An empty name, after trimming, is refused before the store is opened. A store that is only
    // absent (Leeg) cannot get a class either.
    if (schoon.isEmpty() || !Mag(Toegang::Handeling::Klassen) || Open() != Stand::Open)
        return std::nullopt;
    QSqlQuery opdracht(Verbinding->Db());
    // ON CONFLICT DO NOTHING makes an existing name harmless. The SELECT then finds the id either
    // way, so two calls with one name give the same id.
    if (!Voer(*Verbinding, opdracht,
              QStringLiteral("INSERT INTO zoruduzu_klas (naam) VALUES (?) "
                             "ON CONFLICT (naam) DO NOTHING"),
              {schoon}, LaatsteFout) ||
        !Voer(*Verbinding, opdracht, QStringLiteral("SELECT id FROM zoruduzu_klas WHERE naam = ?"),
              {schoon}, LaatsteFout) ||
        !opdracht.next())
        return std::nullopt;
    return opdracht.value(0).toLongLong();
}

bool Voortgangslezer::ZetInKlas(qint64 kind, std::optional<qint64> klas)
{
    if (!Mag(Toegang::Handeling::Klassen) || Open() != Stand::Open)
        return false;
    QSqlQuery opdracht(Verbinding->Db());
    // Without a class, a null of type qlonglong is bound, so the column becomes NULL.
    const QVariant waarde = klas ? QVariant(*klas) : QVariant(QMetaType::fromType<qlonglong>());
    // Succeeds only when exactly one row changed. An unknown child id gives false without setting
    // any error text.
    return Voer(*Verbinding, opdracht,
                QStringLiteral("UPDATE zoruduzu_kind SET klas = ? WHERE id = ?"), {waarde, kind},
                LaatsteFout) &&
           opdracht.numRowsAffected() == 1;
}

std::optional<QStringList> Voortgangslezer::NamenVanKlas(const QString& klas)
{
    // A blank class name gives an empty list without opening the store.
    if (klas.trimmed().isEmpty())
        return QStringList();
    switch (Open()) {
    case Stand::Leeg:
        return QStringList();
    case Stand::Fout:
        return std::nullopt;
    case Stand::Open:
        break;
    }
    QSqlQuery opdracht(Verbinding->Db());
    // The inner join leaves out children without a class. The name is trimmed here just as
    // MaakKlas trimmed it when storing.
    if (!Voer(*Verbinding, opdracht,
              QStringLiteral("SELECT k.naam FROM zoruduzu_kind k JOIN zoruduzu_klas c "
                             "ON c.id = k.klas WHERE c.naam = ? ORDER BY k.naam"),
              {klas.trimmed()}, LaatsteFout))
        return std::nullopt;
    QStringList namen;
    while (opdracht.next())
        namen << opdracht.value(0).toString();
    return namen;
}

std::optional<QList<Somstand>> Voortgangslezer::Sommen(std::optional<qint64> kind)
{
    if (!Mag(Toegang::Handeling::Overzicht))
        return std::nullopt;
    switch (Open()) {
    case Stand::Leeg:
        return QList<Somstand>();
    case Stand::Fout:
        return std::nullopt;
    case Stand::Open:
        break;
    }
    QSqlQuery opdracht(Verbinding->Db());
    QString sql = QStringLiteral("SELECT soort, tafel, getal, aantal, juist, laatst_ms, "
                                 "r1, r2, r3, r4, r5 FROM zoruduzu_som");
    QVariantList waarden;
    // A given child takes precedence over the class filter.
    if (kind) {
        sql += QStringLiteral(" WHERE kind = ?");
        waarden << *kind;
    } else if (Klasfilter) {
        sql += QStringLiteral(" WHERE kind IN (SELECT id FROM zoruduzu_kind WHERE klas = ?)");
        waarden << *Klasfilter;
    }
    if (!Voer(*Verbinding, opdracht, sql, waarden, LaatsteFout))
        return std::nullopt;
    QList<Somstand> sommen;
    QHash<int, qsizetype> plaats; // one entry per sum, also for the class
    while (opdracht.next()) {
        const bool deel = opdracht.value(0).toString() == QLatin1String("deel");
        const int tafel = opdracht.value(1).toInt();
        const int getal = opdracht.value(2).toInt();
        // Packs kind, table and multiplier into one int. For example, deel 7 by 3 gives 10000 +
        // 700 + 3 = 10703, and maal gives 703. Keys stay distinct while tafel and getal are below
        // 100.
        const int sleutel = (deel ? 10000 : 0) + tafel * 100 + getal;
        auto p = plaats.constFind(sleutel);
        if (p == plaats.constEnd()) {
            Somstand nieuw;
            nieuw.Deel = deel;
            nieuw.Tafel = tafel;
            nieuw.Getal = getal;
            sommen.append(nieuw);
            p = plaats.insert(sleutel, sommen.size() - 1);
        }
        // Under a class filter, rows for one sum from several children merge. Counts add up, and
        // the last time is the latest of them.
        Somstand& s = sommen[*p];
        s.Aantal += opdracht.value(3).toLongLong();
        s.Juist += opdracht.value(4).toLongLong();
        s.LaatstMs = std::max(s.LaatstMs, opdracht.value(5).toLongLong());
        // Reads Opslagschema::LaatsteKeren columns, starting at column 6, and skips nulls. A sum
        // asked fewer times gets a shorter list, and for a class each child's last answers are
        // appended one after another.
        for (int r = 0; r < Opslagschema::LaatsteKeren; ++r) {
            const QVariant w = opdracht.value(6 + r);
            if (!w.isNull())
                s.Laatste.append(w.toLongLong());
        }
    }
    return sommen;
}

std::optional<std::vector<Weekverloop::Antwoord>>
Voortgangslezer::Antwoorden(std::optional<qint64> kind, bool deel, int tafel)
{
    if (!Mag(Toegang::Handeling::Overzicht))
        return std::nullopt;
    switch (Open()) {
    case Stand::Leeg:
        return std::vector<Weekverloop::Antwoord>();
    case Stand::Fout:
        return std::nullopt;
    case Stand::Open:
        break;
    }
    QSqlQuery opdracht(Verbinding->Db());
    QString sql = QStringLiteral("SELECT tijdstip_ms, juist, duur_ms, spel, tijd_op "
                                 "FROM zoruduzu_antwoord WHERE soort = ? AND tafel = ?");
    // The kind is stored as "deel" or "maal", as the first two values bound.
    QVariantList waarden{deel ? QStringLiteral("deel") : QStringLiteral("maal"), tafel};
    if (kind) {
        sql += QStringLiteral(" AND kind = ?");
        waarden << *kind;
    } else if (Klasfilter) {
        sql += QStringLiteral(" AND kind IN (SELECT id FROM zoruduzu_kind WHERE klas = ?)");
        waarden << *Klasfilter;
    }
    // Oldest first, with id breaking ties between answers in the same millisecond.
    sql += QStringLiteral(" ORDER BY tijdstip_ms, id");
    if (!Voer(*Verbinding, opdracht, sql, waarden, LaatsteFout))
        return std::nullopt;
    std::vector<Weekverloop::Antwoord> antwoorden;
    while (opdracht.next()) {
        // Only game, time-up and duration are set. The answer's last field is whether
        // Antwoordtijd::Herinneringstijd gives a time for this record.
        Antwoordrecord r;
        r.Spel = opdracht.value(3).toInt();
        r.TijdOp = opdracht.value(4).toInt() != 0;
        r.DuurMs = opdracht.value(2).toLongLong();
        antwoorden.push_back({opdracht.value(0).toLongLong(), opdracht.value(1).toInt() != 0,
                              r.DuurMs, Antwoordtijd::Herinneringstijd(r).has_value()});
    }
    return antwoorden;
}

std::optional<QList<Kindantwoord>> Voortgangslezer::AntwoordenVan(const QString& naam,
                                                                  qint64 voorMs)
{
    switch (Open()) {
    case Stand::Leeg:
        return QList<Kindantwoord>();
    case Stand::Fout:
        return std::nullopt;
    case Stand::Open:
        break;
    }
    QSqlQuery opdracht(Verbinding->Db());
    // The cleaned name goes into each record, and the key built from it selects the child.
    const QString schoon = Kindnaam::Schoon(naam);
    // A children's machine on a school's server reads through the store's function, which
    // gives one named child's answers and nothing else.
    const QString sql =
        Verbinding->LeestViaFunctie()
            ? QStringLiteral("SELECT tijdstip_ms, spel, soort, tafel, getal, juist, duur_ms, "
                             "tijd_op FROM zoruduzu_antwoorden_van(?, ?)")
            : QStringLiteral("SELECT a.tijdstip_ms, a.spel, a.soort, a.tafel, a.getal, a.juist, "
                             "a.duur_ms, a.tijd_op FROM zoruduzu_antwoord a "
                             "JOIN zoruduzu_kind k ON k.id = a.kind "
                             "WHERE k.sleutel = ? AND a.tijdstip_ms < ? "
                             "ORDER BY a.tijdstip_ms, a.id");
    // Both forms of the query take the same two values, the child's key and the cut-off voorMs, in
    // that order.
    if (!Voer(*Verbinding, opdracht, sql, {Kindnaam::Sleutel(schoon), voorMs}, LaatsteFout))
        return std::nullopt;
    QList<Kindantwoord> antwoorden;
    while (opdracht.next()) {
        Kindantwoord a;
        a.Naam = schoon;
        a.TijdstipMs = opdracht.value(0).toLongLong();
        a.Antwoord.Spel = opdracht.value(1).toInt();
        a.Antwoord.Bewerking = opdracht.value(2).toString() == QLatin1String("deel")
                                   ? Antwoordrecord::Soort::Deel
                                   : Antwoordrecord::Soort::Maal;
        a.Antwoord.Tafel = opdracht.value(3).toInt();
        a.Antwoord.Getal = opdracht.value(4).toInt();
        a.Antwoord.Juist = opdracht.value(5).toInt() != 0;
        a.Antwoord.DuurMs = opdracht.value(6).toLongLong();
        a.Antwoord.TijdOp = opdracht.value(7).toInt() != 0;
        antwoorden.append(a);
    }
    // next() returns false both at the end and on a failed fetch. This check tells the two apart,
    // so a broken read is not passed off as a complete one.
    if (opdracht.lastError().isValid()) {
        LaatsteFout = opdracht.lastError().text();
        return std::nullopt;
    }
    return antwoorden;
}

bool Voortgangslezer::Exporteer(QIODevice& doel, std::optional<qint64> kind)
{
    // Writes UTF-8. A negative result from write is a failure, and its reason goes into
    // LaatsteFout.
    const auto schrijf = [&](const QString& regel) {
        if (doel.write(regel.toUtf8()) >= 0)
            return true;
        LaatsteFout = doel.errorString();
        return false;
    };
    if (!Mag(Toegang::Handeling::Exporteren))
        return false;
    const Stand stand = Open();
    if (stand == Stand::Fout)
        return false;
    // The header is written even for an absent store, so an empty store still gives a file with
    // its header line.
    if (!schrijf(Csvregel::Kop()))
        return false;
    if (stand == Stand::Leeg)
        return true;
    QSqlQuery opdracht(Verbinding->Db());
    QString sql = QStringLiteral(
        "SELECT k.naam, a.tijdstip_ms, a.spel, a.soort, a.tafel, a.getal, a.vraag, a.antwoord, "
        "a.juist, a.duur_ms, a.tijd_op FROM zoruduzu_antwoord a "
        "JOIN zoruduzu_kind k ON k.id = a.kind");
    QVariantList waarden;
    if (kind) {
        sql += QStringLiteral(" WHERE a.kind = ?");
        waarden << *kind;
    } else if (Klasfilter) {
        sql += QStringLiteral(" WHERE k.klas = ?");
        waarden << *Klasfilter;
    }
    sql += QStringLiteral(" ORDER BY a.tijdstip_ms, a.id");
    if (!Voer(*Verbinding, opdracht, sql, waarden, LaatsteFout))
        return false;
    while (opdracht.next()) {
        // tijdstip_ms is in milliseconds since the epoch.
        const QDateTime tijd = QDateTime::fromMSecsSinceEpoch(opdracht.value(1).toLongLong());
        const QStringList velden{
            Csvregel::Veld(opdracht.value(0).toString(), true),
            // Local time with its offset from UTC: unambiguous, and what the teacher saw.
            tijd.toOffsetFromUtc(tijd.offsetFromUtc()).toString(Qt::ISODate),
            opdracht.value(2).toString(), opdracht.value(3).toString(),
            opdracht.value(4).toString(), opdracht.value(5).toString(),
            Csvregel::Veld(opdracht.value(6).toString(), false),
            Csvregel::Veld(opdracht.value(7).toString(), true), opdracht.value(8).toString(),
            opdracht.value(9).toString(), opdracht.value(10).toString(),
            Csvregel::Veld(Csvregel::Spelnaam(opdracht.value(2).toInt()), false)};
        if (!schrijf(Csvregel::Regel(velden)))
            return false;
    }
    // As in AntwoordenVan: a failed fetch must not end the file as if it were complete.
    if (opdracht.lastError().isValid()) {
        LaatsteFout = opdracht.lastError().text();
        return false;
    }
    return true;
}

bool Voortgangslezer::Wis(qint64 kind)
{
    if (!Mag(Toegang::Handeling::Wissen))
        return false;
    // When the store is absent, LaatsteFout is empty and nothing needs deleting, so this returns
    // true. A failed connection returns false.
    if (Open() != Stand::Open)
        return LaatsteFout.isEmpty();
    QSqlDatabase& db = Verbinding->Db();
    QSqlQuery opdracht(db);
    // On SQLite, BEGIN IMMEDIATE takes the write lock at the start of the transaction.
    const bool sqlite = Verbinding->IsSqlite();
    bool goed =
        Voer(*Verbinding, opdracht,
             sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"), {}, LaatsteFout);
    // The child's rows in the three linked tables go before the child row itself. Each statement
    // runs only while every earlier one succeeded.
    for (const char* tabel : {"zoruduzu_antwoord", "zoruduzu_som", "zoruduzu_diploma"})
        goed =
            goed && Voer(*Verbinding, opdracht,
                         QStringLiteral("DELETE FROM %1 WHERE kind = ?").arg(QLatin1String(tabel)),
                         {kind}, LaatsteFout);
    goed =
        goed && Voer(*Verbinding, opdracht,
                     QStringLiteral("DELETE FROM zoruduzu_kind WHERE id = ?"), {kind}, LaatsteFout);
    goed = goed && Voer(*Verbinding, opdracht, QStringLiteral("COMMIT"), {}, LaatsteFout);
    // A failed step may already have closed the connection (see Voer). Only a connection that is
    // still open gets a ROLLBACK, whose own result is not checked.
    if (!goed && Verbinding->IsOpen()) {
        QSqlQuery terug(db);
        terug.exec(QStringLiteral("ROLLBACK"));
    }
    return goed;
}

std::optional<QString> Voortgangslezer::Instelling(const QString& sleutel)
{
    switch (Open()) {
    case Stand::Leeg:
        return QString();
    case Stand::Fout:
        return std::nullopt;
    case Stand::Open:
        break;
    }
    QSqlQuery opdracht(Verbinding->Db());
    if (!Voer(*Verbinding, opdracht, Opslagschema::InstellingLezen, {sleutel}, LaatsteFout))
        return std::nullopt;
    // A setting that is not stored gives an empty string, the same as an absent store.
    return opdracht.next() ? opdracht.value(0).toString() : QString();
}

bool Voortgangslezer::ZetInstelling(const QString& sleutel, const QString& waarde)
{
    if (!Mag(Toegang::Handeling::Bewaartermijn))
        return false;
    // When the store is absent, Open leaves LaatsteFout empty, so a reason is supplied here. A
    // connection failure keeps its own text.
    if (Open() != Stand::Open) {
        if (LaatsteFout.isEmpty())
            LaatsteFout = QStringLiteral("er zijn nog geen antwoorden bewaard");
        return false;
    }
    QSqlQuery opdracht(Verbinding->Db());
    return Voer(*Verbinding, opdracht, Opslagschema::InstellingZetten, {sleutel, waarde},
                LaatsteFout);
}
