#include "voortgang/Diplomaregister.h"

#include "voortgang/Kindnaam.h"
#include "voortgang/Opslagschema.h"
#include "voortgang/Opslagverbinding.h"
#include "voortgang/Sqlopdracht.h"

#include <QSqlQuery>
#include <QVariant>

Diplomaregister::Diplomaregister(const Opslaginstellingen& instellingen, bool alleenLezen)
    : Verbinding(std::make_unique<Opslagverbinding>(
          instellingen,
          alleenLezen ? Opslagverbinding::Doel::Lezen : Opslagverbinding::Doel::Schrijven))
{
}

bool Diplomaregister::Open()
{
    if (Verbinding->Open())
        return true;
    LaatsteFout = Verbinding->Ontbreekt() ? QString() : Verbinding->Fout();
    return false;
}

Diplomaregister::~Diplomaregister() = default;

using Sqlopdracht::Voer;

bool Diplomaregister::Bewaar(const QString& naam, const Diploma& diploma)
{
    const QString schoon = Kindnaam::Schoon(naam);
    if (schoon.isEmpty())
        return false;
    if (!Verbinding->Open()) {
        LaatsteFout = Verbinding->Fout();
        return false;
    }
    QSqlDatabase& db = Verbinding->Db();
    QSqlError fout;
    const QString sleutel = Kindnaam::Sleutel(schoon);
    if (Verbinding->SchrijftViaFunctie()) {
        // A children's role on a school's server: through the store's own door.
        QSqlQuery opdracht(db);
        if (Voer(opdracht, QStringLiteral("SELECT zoruduzu_diploma_bewaar(?, ?, ?, ?, ?, ?, ?, ?)"),
                 {sleutel, schoon, diploma.TijdstipMs, diploma.Instelling, diploma.Juist,
                  diploma.Sommen, diploma.DuurMs, diploma.Geslaagd ? 1 : 0},
                 fout)) {
            LaatsteFout.clear();
            return true;
        }
        LaatsteFout = fout.text();
        Verbinding->NaFout(fout);
        return false;
    }
    bool goed = Sqlopdracht::Voer(
        db, Verbinding->IsSqlite() ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"),
        fout);
    QSqlQuery opdracht(db);
    goed = goed &&
           Voer(opdracht,
                QStringLiteral("INSERT INTO zoruduzu_kind (sleutel, naam) VALUES (?, ?) "
                               "ON CONFLICT (sleutel) DO NOTHING"),
                {sleutel, schoon}, fout) &&
           Voer(opdracht,
                QStringLiteral("INSERT INTO zoruduzu_diploma (kind, tijdstip_ms, instelling, "
                               "juist, sommen, duur_ms, geslaagd) SELECT id, ?, ?, ?, ?, ?, ? "
                               "FROM zoruduzu_kind WHERE sleutel = ?"),
                {diploma.TijdstipMs, diploma.Instelling, diploma.Juist, diploma.Sommen,
                 diploma.DuurMs, diploma.Geslaagd ? 1 : 0, sleutel},
                fout);
    opdracht.finish();
    if (goed && Sqlopdracht::Voer(db, QStringLiteral("COMMIT"), fout)) {
        LaatsteFout.clear();
        return true;
    }
    LaatsteFout = fout.text();
    QSqlError genegeerd;
    Sqlopdracht::Voer(db, QStringLiteral("ROLLBACK"), genegeerd);
    Verbinding->NaFout(fout);
    return false;
}

std::optional<QList<Diplomaregister::Diploma>> Diplomaregister::Lees(const QString& waar,
                                                                     const QVariant& waarde)
{
    if (!Open())
        return LaatsteFout.isEmpty() ? std::optional<QList<Diploma>>(QList<Diploma>())
                                     : std::nullopt;
    QSqlQuery opdracht(Verbinding->Db());
    QSqlError fout;
    // A children's role on a school's server reads one named child's diplomas, no more.
    const bool viaFunctie = Verbinding->LeestViaFunctie();
    if (viaFunctie && waar != QLatin1String("k.sleutel")) {
        LaatsteFout = QStringLiteral("deze rol leest alleen de diploma's van één kind");
        return std::nullopt;
    }
    const QString sql =
        viaFunctie ? QStringLiteral("SELECT naam, tijdstip_ms, instelling, juist, sommen, duur_ms, "
                                    "geslaagd FROM zoruduzu_diplomas_van(?)")
                   : QStringLiteral("SELECT k.naam, d.tijdstip_ms, d.instelling, d.juist, "
                                    "d.sommen, d.duur_ms, d.geslaagd FROM zoruduzu_diploma d "
                                    "JOIN zoruduzu_kind k ON k.id = d.kind WHERE %1 = ? "
                                    "ORDER BY d.tijdstip_ms, d.id")
                         .arg(waar);
    if (!Voer(opdracht, sql, {waarde}, fout)) {
        LaatsteFout = fout.text();
        Verbinding->NaFout(fout);
        return std::nullopt;
    }
    QList<Diploma> diplomas;
    while (opdracht.next())
        diplomas.append({opdracht.value(0).toString(), opdracht.value(1).toLongLong(),
                         opdracht.value(2).toString(), opdracht.value(3).toInt(),
                         opdracht.value(4).toInt(), opdracht.value(5).toLongLong(),
                         opdracht.value(6).toInt() != 0});
    LaatsteFout.clear();
    return diplomas;
}

std::optional<QList<Diplomaregister::Diploma>> Diplomaregister::Van(const QString& naam)
{
    return Lees(QStringLiteral("k.sleutel"), Kindnaam::Sleutel(Kindnaam::Schoon(naam)));
}

std::optional<QList<Diplomaregister::Diploma>> Diplomaregister::VanKind(qint64 kind)
{
    return Lees(QStringLiteral("d.kind"), kind);
}

std::optional<QList<Diplomaregister::Diploma>> Diplomaregister::VanKlas(qint64 klas)
{
    return Lees(QStringLiteral("k.klas"), klas);
}

std::optional<QList<Diplomaregister::Diploma>> Diplomaregister::Alle()
{
    return Lees(QStringLiteral("1"), 1);
}

std::optional<QString> Diplomaregister::Instelling(const QString& naam)
{
    if (!Open())
        return LaatsteFout.isEmpty() ? std::optional<QString>(QString()) : std::nullopt;
    QSqlQuery opdracht(Verbinding->Db());
    QSqlError fout;
    // A children's role on a school's server reads the diploma test's setting and no other.
    const bool viaFunctie = Verbinding->LeestViaFunctie();
    if (viaFunctie && naam != QLatin1String("diplomatoets"))
        return QString();
    const bool gelukt =
        viaFunctie ? Voer(opdracht, QStringLiteral("SELECT zoruduzu_diplomatoets()"), {}, fout)
                   : Voer(opdracht, Opslagschema::InstellingLezen, {naam}, fout);
    if (!gelukt) {
        LaatsteFout = fout.text();
        Verbinding->NaFout(fout);
        return std::nullopt;
    }
    LaatsteFout.clear();
    return opdracht.next() && !opdracht.value(0).isNull() ? opdracht.value(0).toString()
                                                          : QString();
}

bool Diplomaregister::ZetInstelling(const QString& naam, const QString& waarde)
{
    if (!Verbinding->Open()) {
        LaatsteFout = Verbinding->Fout();
        return false;
    }
    QSqlQuery opdracht(Verbinding->Db());
    QSqlError fout;
    if (!Voer(opdracht, Opslagschema::InstellingZetten, {naam, waarde}, fout)) {
        LaatsteFout = fout.text();
        Verbinding->NaFout(fout);
        return false;
    }
    LaatsteFout.clear();
    return true;
}
