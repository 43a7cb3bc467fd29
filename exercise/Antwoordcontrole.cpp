#include "exercise/Antwoordcontrole.h"

#include "basis/Meldingen.h"
#include "exercise/Reeksregels.h"

#include <QLineEdit>

bool Antwoordcontrole::Valideer(QWidget* scherm, Meldingen& meldingen, QLineEdit* antwoord)
{
    if (Reeksregels::IsGetal(antwoord->text()))
        return true;
    const QString titel = QStringLiteral("OEPS ! EEN FOUTJE !");
    if (antwoord->text().isEmpty()) {
        meldingen.Toon(scherm, QStringLiteral("Een antwoord intikken a.u.b. !"), titel,
                       Meldingen::Icoon::Uitroepteken);
    } else {
        meldingen.Toon(scherm, QStringLiteral("Je mag enkel cijfers invullen !"), titel,
                       Meldingen::Icoon::Uitroepteken);
        antwoord->clear();
    }
    antwoord->setFocus();
    return false;
}

Antwoordrecord Antwoordcontrole::Beoordeel(const Antwoordrecord& opgave, const QString& antwoord,
                                           qint64 duurMs, bool tijdOp)
{
    Antwoordrecord oordeel = opgave;
    if (oordeel.Oplossing.isEmpty())
        oordeel.Oplossing = Reeksregels::Oplossing(
            opgave.Bewerking == Antwoordrecord::Soort::Maal, opgave.Tafel,
            opgave.Bewerking == Antwoordrecord::Soort::Maal ? opgave.Getal
                                                            : opgave.Getal * opgave.Tafel);
    oordeel.Antwoord = antwoord;
    oordeel.Juist = Reeksregels::IsJuist(oordeel.Oplossing, oordeel.Antwoord);
    oordeel.DuurMs = duurMs;
    oordeel.TijdOp = tijdOp;
    return oordeel;
}
