/*
 * Carries out three teacher commands without a window, each returning the exit status: 0 on
 * success, 1 after a message on stderr. Exporteer checks that a password is set, asks for it on
 * the terminal and unlocks through Toegang before any file is written. NieuwWachtwoord asks twice
 * and keeps the old password on any failure. Bijwerken only opens the store for writing.
 */
#include "app/Leraarsopdracht.h"

#include "app/Terminalwachtwoord.h"
#include "toegang/Toegang.h"
#include "toegang/Wachtwoordhash.h"
#include "toegang/Wachtwoordslot.h"
#include "voortgang/Opslagverbinding.h"
#include "voortgang/Serverslot.h"
#include "voortgang/Voortgangsexport.h"

#include <cstdio>

namespace
{

void Zeg(const QString& tekst)
{
    std::fprintf(stderr, "zoruduzu: %s\n", qPrintable(tekst));
}

} // namespace

int Leraarsopdracht::Exporteer(const Opslaginstellingen& instellingen, Wachtwoordslot& slot,
                               const QString& bestand, const QString& naam)
{
    Toegang toegang(slot);
    // A missing password is reported, with how to set one, before anything is asked on the
    // terminal.
    switch (slot.Lees()) {
    case Wachtwoordslot::Stand::Onbekend:
        Zeg(QStringLiteral("de voortgang kon niet gelezen worden: %1").arg(slot.Fout()));
        return 1;
    case Wachtwoordslot::Stand::Geen:
        Zeg(QStringLiteral("er is nog geen wachtwoord voor de voortgang: stel het in bij het "
                           "eerste openen van het overzicht, of met zoruduzu --voortgang "
                           "--nieuw-wachtwoord"));
        return 1;
    case Wachtwoordslot::Stand::Gezet:
        break;
    }
    const std::optional<QString> wachtwoord =
        Terminalwachtwoord::Lees(QStringLiteral("Wachtwoord van de leerkracht: "));
    if (!wachtwoord) {
        Zeg(QStringLiteral("geen wachtwoord gegeven"));
        return 1;
    }
    // Every outcome other than Open and Opslagfout, a wrong password among them, counts as
    // refused.
    switch (toegang.Ontgrendel(*wachtwoord)) {
    case Toegang::Uitslag::Open:
        break;
    case Toegang::Uitslag::Opslagfout:
        Zeg(QStringLiteral("het wachtwoord kon niet gecontroleerd worden: %1").arg(slot.Fout()));
        return 1;
    default:
        Zeg(QStringLiteral("het wachtwoord klopt niet; er is niets geschreven"));
        return 1;
    }
    // On a school's server the export reads as the teacher's own role.
    const auto* server = dynamic_cast<const Serverslot*>(&slot);
    // A server slot supplies the settings of the role it signed in with. Otherwise the given
    // settings are used unchanged.
    const Opslaginstellingen lezen = server ? server->Aangemeld() : instellingen;
    QString fout;
    // Without the export right, no export is tried. An empty naam exports every child's answers; a
    // name exports only that child's.
    if (!toegang.Mag(Toegang::Handeling::Exporteren) ||
        !(naam.isEmpty() ? Voortgangsexport::NaarBestand(lezen, bestand, fout)
                         : Voortgangsexport::NaarBestandVan(lezen, bestand, naam, fout))) {
        Zeg(fout);
        return 1;
    }
    return 0;
}

int Leraarsopdracht::NieuwWachtwoord(Wachtwoordslot& slot)
{
    std::fprintf(stderr,
                 "Een nieuw wachtwoord voor het overzicht van de voortgang (minstens %d "
                 "tekens). Alle antwoorden blijven bewaard.\n",
                 Wachtwoordhash::MinimumLengte);
    const std::optional<QString> nieuw =
        Terminalwachtwoord::Lees(QStringLiteral("Nieuw wachtwoord: "));
    // The repeat is asked only after a first answer, so cancelling the first prompt skips the
    // second.
    const std::optional<QString> herhaling =
        nieuw ? Terminalwachtwoord::Lees(QStringLiteral("Nog een keer: ")) : std::nullopt;
    if (!nieuw || !herhaling) {
        Zeg(QStringLiteral("geen wachtwoord gegeven; het oude blijft"));
        return 1;
    }
    // Herstel checks the length and whether both entries match before storing. Any result other
    // than the three named ones is reported as a storage failure, with the slot's error.
    switch (Toegang::Herstel(slot, *nieuw, *herhaling)) {
    case Toegang::Uitslag::Open:
        std::fputs("Het nieuwe wachtwoord is ingesteld.\n", stderr);
        return 0;
    case Toegang::Uitslag::TeKort:
        Zeg(QStringLiteral("het wachtwoord moet minstens %1 tekens lang zijn; het oude blijft")
                .arg(Wachtwoordhash::MinimumLengte));
        return 1;
    case Toegang::Uitslag::Ongelijk:
        Zeg(QStringLiteral("de twee wachtwoorden zijn niet gelijk; het oude blijft"));
        return 1;
    default:
        Zeg(QStringLiteral("het wachtwoord kon niet bewaard worden: %1").arg(slot.Fout()));
        return 1;
    }
}

int Leraarsopdracht::Bijwerken(const Opslaginstellingen& instellingen)
{
    // Opening for writing makes or updates the tables. Nothing else is read, so no password is
    // asked.
    Opslagverbinding verbinding(instellingen, Opslagverbinding::Doel::Schrijven);
    if (!verbinding.Open()) {
        Zeg(QStringLiteral("de tabellen konden niet bijgewerkt worden: %1").arg(verbinding.Fout()));
        return 1;
    }
    return 0;
}
