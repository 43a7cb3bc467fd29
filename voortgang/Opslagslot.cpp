/*
 * Keeps the teacher's password as a hash in the row `wachtwoord` of zoruduzu_instelling, opening a
 * fresh Opslagverbinding for every call. Lees and Klopt go through LeesHash, which tells a store
 * without a hash (an empty array) from one that could not be read (nullopt, reason in
 * LaatsteFout). Zet hashes with Wachtwoordhash::Maak and writes through a writer's connection.
 */
#include "voortgang/Opslagslot.h"

#include "toegang/Wachtwoordhash.h"
#include "voortgang/Opslagschema.h"
#include "voortgang/Opslagverbinding.h"
#include "voortgang/Sqlopdracht.h"

#include <QSqlQuery>
#include <QVariant>

const QString Opslagslot::Sleutel = QStringLiteral("wachtwoord");

Opslagslot::Opslagslot(const Opslaginstellingen& instellingen) : Instellingen(instellingen) {}

std::optional<QByteArray> Opslagslot::LeesHash()
{
    LaatsteFout.clear();
    // A connection for each look: the slot is asked seldom, and holds no file open between.
    Opslagverbinding verbinding(Instellingen, Opslagverbinding::Doel::Lezen);
    if (!verbinding.Open()) {
        // A reader's connection to a store that is not there yet counts as no password set, not as
        // a failure.
        if (verbinding.Ontbreekt())
            return QByteArray();
        LaatsteFout = verbinding.Fout();
        return std::nullopt;
    }
    QSqlQuery opdracht(verbinding.Db());
    QSqlError fout;
    if (!Sqlopdracht::Voer(opdracht, Opslagschema::InstellingLezen, {Sleutel}, fout)) {
        LaatsteFout = fout.text();
        return std::nullopt;
    }
    // No row gives the empty array too; the hash is kept as Latin-1 text.
    return opdracht.next() ? opdracht.value(0).toString().toLatin1() : QByteArray();
}

Wachtwoordslot::Stand Opslagslot::Lees()
{
    const std::optional<QByteArray> hash = LeesHash();
    if (!hash)
        return Stand::Onbekend;
    // An unreadable store is Onbekend, never Geen.
    return hash->isEmpty() ? Stand::Geen : Stand::Gezet;
}

bool Opslagslot::Klopt(const QString& wachtwoord)
{
    const std::optional<QByteArray> hash = LeesHash();
    if (!hash)
        return false;
    // Nothing to compare against: false, like a wrong password, but with LaatsteFout set.
    if (hash->isEmpty()) {
        LaatsteFout = QStringLiteral("er is nog geen wachtwoord ingesteld");
        return false;
    }
    return Wachtwoordhash::Klopt(*hash, wachtwoord);
}

bool Opslagslot::Zet(const QString& wachtwoord)
{
    LaatsteFout.clear();
    const QByteArray hash = Wachtwoordhash::Maak(wachtwoord);
    if (hash.isEmpty()) {
        LaatsteFout = QStringLiteral("het wachtwoord kon niet versleuteld worden");
        return false;
    }
    // A writer's connection: on a new machine this makes the store.
    Opslagverbinding verbinding(Instellingen, Opslagverbinding::Doel::Schrijven);
    if (!verbinding.Open()) {
        LaatsteFout = verbinding.Fout();
        return false;
    }
    QSqlQuery opdracht(verbinding.Db());
    QSqlError fout;
    if (!Sqlopdracht::Voer(opdracht, Opslagschema::InstellingZetten,
                           {Sleutel, QString::fromLatin1(hash)}, fout)) {
        LaatsteFout = fout.text();
        return false;
    }
    return true;
}
