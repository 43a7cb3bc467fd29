/*
 * Drives the road from the menu through "Mijn tafels" to mixed practice or the diploma test and
 * back. Three guarded pointers track which screens live. Each screen deletes itself on close, and
 * its destroyed signal clears its pointer and calls Scherm_Weg, which decides what shows next or
 * emits Afgelopen. Open must come first: both start methods do nothing without "Mijn tafels".
 */
#include "app/Tafelroute.h"

#include "app/Spelverslag.h"
#include "diploma/Diplomadiensten.h"
#include "diploma/Tafelgegevens.h"
#include "diploma/frmDoorElkaar.h"
#include "diploma/frmMijnTafels.h"
#include "diploma/frmTafeldiploma.h"

#include <QTimer>

Tafelroute::Tafelroute(Tafelgegevens& gegevens, Afdruk& afdruk, Antwoordopslag& opslag,
                       Leerstanden& kennis, Meldingen& meldingen, Geluid& geluid, Tijdbron& tijd,
                       Toeval& toeval, QObject* ouder)
    : QObject(ouder), Gegevens(gegevens), Printer(afdruk), Opslag(opslag), Kennis(kennis),
      Berichten(meldingen), Effecten(geluid), Tijd(tijd), Willekeur(toeval)
{
}

Tafelroute::~Tafelroute()
{
    for (QWidget* scherm : std::initializer_list<QWidget*>{Oefenen, Toets, Mijn}) {
        if (scherm) {
            // Disconnected first, so that the destroyed handlers cannot run Scherm_Weg, and
            // perhaps emit Afgelopen, while this object is itself being torn down.
            scherm->disconnect(this);
            delete scherm;
        }
    }
}

bool Tafelroute::IsOpen() const
{
    return Mijn || Oefenen || Toets;
}

frmMijnTafels* Tafelroute::MijnTafels() const
{
    return Mijn;
}

frmDoorElkaar* Tafelroute::DoorElkaar() const
{
    return Oefenen;
}

frmTafeldiploma* Tafelroute::Diploma() const
{
    return Toets;
}

bool Tafelroute::Open(const QString& naam)
{
    // A blank name, or a road already open, is refused; the name is kept as typed, and each
    // Spelverslag trims it again.
    if (naam.trimmed().isEmpty() || IsOpen())
        return false;
    Naam = naam;
    Mijn = new frmMijnTafels(naam, Gegevens);
    Mijn->setAttribute(Qt::WA_DeleteOnClose);
    connect(Mijn, &frmMijnTafels::DoorElkaarGekozen, this,
            [this](const QVector<int>& tafels, bool maal, bool deel) {
                StartDoorElkaar(tafels, maal, deel, {});
            });
    connect(Mijn, &frmMijnTafels::DiplomaGekozen, this, &Tafelroute::StartDiploma);
    connect(Mijn, &frmMijnTafels::TerugGekozen, this, [this] {
        if (Mijn)
            Mijn->close();
    });
    // QWidget's destructor tells before the pointers to it are cleared.
    connect(Mijn, &QObject::destroyed, this, [this] {
        Mijn = nullptr;
        Scherm_Weg();
    });
    Mijn->showMaximized();
    return true;
}

void Tafelroute::StartDoorElkaar(const QVector<int>& tafels, bool maal, bool deel,
                                 const QVector<Tafelsom>& eerst)
{
    if (Oefenen || !Mijn)
        return;
    // Parented to Kennis only until the screen exists, then handed to the screen so that it goes
    // with it.
    auto* verslag = new Spelverslag(Opslag, Naam, &Kennis);
    const Diplomadiensten diensten{Berichten, Effecten, Tijd,    Willekeur,
                                   *verslag,  Gegevens, Printer, Lezer};
    // eerst holds the sums to start with: empty from "Mijn tafels", a failed test's wrong sums
    // when it comes from the diploma screen.
    Oefenen = new frmDoorElkaar(Naam, tafels, maal, deel, eerst, diensten);
    verslag->setParent(Oefenen);
    Oefenen->setAttribute(Qt::WA_DeleteOnClose);
    connect(Oefenen, &frmDoorElkaar::TerugGekozen, this, &Tafelroute::TerugNaarMijnTafels);
    connect(Oefenen, &QObject::destroyed, this, [this] {
        Oefenen = nullptr;
        Scherm_Weg();
    });
    Oefenen->showMaximized();
    // The new screen shows before "Mijn tafels" hides and the test closes; when practice starts
    // from a failed test, the test's destroyed then finds practice open, and Scherm_Weg leaves
    // everything as it is.
    Mijn->hide();
    if (Toets)
        Toets->close();
}

void Tafelroute::StartDiploma()
{
    if (Toets || !Mijn)
        return;
    auto* verslag = new Spelverslag(Opslag, Naam, &Kennis);
    const Diplomadiensten diensten{Berichten, Effecten, Tijd,    Willekeur,
                                   *verslag,  Gegevens, Printer, Lezer};
    // The teacher's test settings are read anew at every start, so a change applies to the next
    // test.
    Toets = new frmTafeldiploma(Naam, Gegevens.Toetsinstelling(), diensten);
    verslag->setParent(Toets);
    Toets->setAttribute(Qt::WA_DeleteOnClose);
    connect(Toets, &frmTafeldiploma::TerugGekozen, this, &Tafelroute::TerugNaarMijnTafels);
    connect(Toets, &frmTafeldiploma::DoorElkaarGekozen, this,
            [this](const QVector<Tafelsom>& fout, const QVector<int>& tafels, bool maal,
                   bool deel) { StartDoorElkaar(tafels, maal, deel, fout); });
    connect(Toets, &QObject::destroyed, this, [this] {
        Toets = nullptr;
        Scherm_Weg();
    });
    Toets->showMaximized();
    Mijn->hide();
}

void Tafelroute::TerugNaarMijnTafels()
{
    if (!Mijn)
        return;
    // Refreshed before it shows; closing the game screens afterwards reaches Scherm_Weg with "Mijn
    // tafels" visible, so nothing more happens there.
    Mijn->Vernieuw();
    Mijn->showMaximized();
    if (Oefenen)
        Oefenen->close();
    if (Toets)
        Toets->close();
}

void Tafelroute::Scherm_Weg()
{
    // A practice or test window closed from the desktop returns to "Mijn tafels"; once
    // "Mijn tafels" itself is gone, the road ends at the menu.
    if (Mijn && Mijn->isHidden() && !Oefenen && !Toets) {
        Mijn->Vernieuw();
        Mijn->showMaximized();
    }
    if (!Mijn) {
        // close with WA_DeleteOnClose defers the deletion, so the pointers are still set right
        // after it; Afgelopen waits until the last screen's destroyed calls this again with all
        // three gone, and is emitted once.
        if (Oefenen)
            Oefenen->close();
        if (Toets)
            Toets->close();
        if (!Oefenen && !Toets)
            emit Afgelopen();
    }
}
