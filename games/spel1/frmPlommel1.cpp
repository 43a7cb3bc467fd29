#include "games/spel1/frmPlommel1.h"

#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Plaatjes.h"
#include "basis/Vorm.h"
#include "exercise/Reeksregels.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace
{

std::vector<Besturing> Opmaaktabel()
{
    using S = Besturing::Soort;
    constexpr int Vet = Besturing::Vet;
    constexpr int VetOnderlijnd = Besturing::Vet | Besturing::Onderlijnd;
    return {
        Besturing("img01", S::Afbeelding).Op(5400, 0).Maat(6480, 7920),
        Besturing("img03", S::Afbeelding).Op(480, 2040).Maat(4815, 5955),
        // The seconds stand on the stopwatch in a box of fixed size; they lie on it, so
        // their row comes before it.
        Besturing("lblTijd", S::Label)
            .Op(1800, 6240)
            .Maat(750, 660)
            .Midden()
            .Voorgrond(0x00FFFF00)
            .Letter(27.75, Vet)
            .Verborgen(),
        Besturing("img02", S::Afbeelding).Op(720, 5160).Maat(2775, 2715).Verborgen(),
        frmOefening::StartRij(),
        Besturing("shp01", S::Rechthoek)
            .Op(240, 120)
            .Maat(3495, 855)
            .Rand(0x00C00000, 5)
            .Verborgen(),
        frmOefening::TafelTekstRij(),
        frmOefening::TafelGetalRij(),
        Besturing("lblVraag5", S::Label)
            .Op(1200, 1080)
            .Maat(2010, 480)
            .Midden()
            .ZelfMaat()
            .Tekst("hoeveel is")
            .Voorgrond(0x00C00000)
            .Letter(20.25, Vet)
            .Verborgen(),
        Besturing("lblVraag", S::Label)
            .Op(975, 1560)
            .Maat(2430, 720)
            .Midden()
            .ZelfMaat()
            .Voorgrond(0x000000C0)
            .Letter(36, Vet)
            .Verborgen(),
        Besturing("lblVraag3", S::Label)
            .Op(360, 2520)
            .Maat(3420, 480)
            .Midden()
            .ZelfMaat()
            .Tekst("tik je antwoord in")
            .Voorgrond(0x00C00000)
            .Letter(20.25, Vet)
            .Verborgen(),
        Besturing("txtAntwoord", S::Tekstvak)
            .Op(1440, 3120)
            .Maat(1455, 870)
            .Midden()
            .Achtergrond(0x00C0FFFF)
            .Voorgrond(0x00FF0000)
            .Letter(36, Vet)
            .Verborgen(),
        Besturing("cmdControleer", S::Knop)
            .Op(3360, 3120)
            .Maat(1935, 795)
            .Tekst("Juist ?")
            .Achtergrond(0x0000FFFF)
            .Letter(21.75)
            .Uitgeschakeld()
            .Verborgen(),
        Besturing("cmdVolgende", S::Knop)
            .Op(3120, 3120)
            .Maat(2175, 795)
            .Tekst("Volgende")
            .Achtergrond(0x0000FF00)
            .Letter(21.75)
            .Uitgeschakeld()
            .Verborgen(),
        Besturing("imgControle", S::Afbeelding).Op(4560, 4080).Maat(735, 735).Verborgen(),
        Besturing("lblScore5", S::Label)
            .Op(360, 4320)
            .Maat(1830, 480)
            .Midden()
            .ZelfMaat()
            .Tekst("je score :")
            .Voorgrond(0x00C00000)
            .Letter(20.25, VetOnderlijnd)
            .Verborgen(),
        Besturing("lblScore2", S::Label)
            .Op(2595, 4200)
            .Maat(315, 660)
            .Rechts()
            .ZelfMaat()
            .Voorgrond(0x000000C0)
            .Letter(27.75, Vet)
            .Verborgen(),
        Besturing("lblScore6", S::Label)
            .Op(3000, 4200)
            .Maat(690, 660)
            .Midden()
            .ZelfMaat()
            .Tekst("op")
            .Voorgrond(0x000000C0)
            .Letter(27.75, Vet)
            .Verborgen(),
        Besturing("lblAantalOefeningen", S::Label)
            .Op(3840, 4200)
            .Maat(315, 660)
            .ZelfMaat()
            .Voorgrond(0x000000C0)
            .Letter(27.75, Vet)
            .Verborgen(),
        frmVraagreeks::Resultatenlijst(120, 3120),
        Besturing("lblScore3", S::Label)
            .Op(3240, 7200)
            .Maat(1830, 480)
            .Midden()
            .ZelfMaat()
            .Tekst("je score :")
            .Voorgrond(0x00C00000)
            .Letter(20.25, VetOnderlijnd)
            .Verborgen(),
        Besturing("lblScore", S::Label)
            .Op(5415, 7200)
            .Maat(225, 480)
            .Rechts()
            .ZelfMaat()
            .Voorgrond(0x000000C0)
            .Letter(20.25, Vet)
            .Verborgen(),
        Besturing("lblScore4", S::Label)
            .Op(5760, 7200)
            .Maat(1080, 480)
            .Midden()
            .ZelfMaat()
            .Tekst("op 10")
            .Voorgrond(0x000000C0)
            .Letter(20.25, Vet)
            .Verborgen(),
        Besturing("imgGoed", S::Afbeelding).Op(5400, 8880).Maat(480, 480).Verborgen(),
        Besturing("imgFout", S::Afbeelding).Op(4800, 8880).Maat(480, 480).Verborgen(),
    };
}

} // namespace

frmPlommel1::frmPlommel1(const Diensten& d, QWidget* ouder) : frmVraagreeks(1, d, true, ouder)
{
    Bouw(Opmaaktabel(), Paneel::KlokSpel1);
    ZetOpeningsprent("img03", QStringLiteral("leerling.gif"));
    img01 = Vind<Beeld>("img01");
    img02 = Vind<Beeld>("img02");
    shp01 = Vind<Vorm>("shp01");
    lblVraag3 = Vind<Etiket>("lblVraag3");
    lblVraag4 = Vind<Etiket>("lblVraag4");
    lblVraag5 = Vind<Etiket>("lblVraag5");
    lblScore3 = Vind<Etiket>("lblScore3");
    lblScore4 = Vind<Etiket>("lblScore4");
    lblScore5 = Vind<Etiket>("lblScore5");
    lblScore6 = Vind<Etiket>("lblScore6");
    lblTijd = Vind<QLabel>("lblTijd");
    cmdControleer = Vind<QPushButton>("cmdControleer");
    cmdVolgende = Vind<QPushButton>("cmdVolgende");

    KoppelKlok(Klok, lblTijd, img02);
    connect(&Klok.tmrTijd, &QTimer::timeout, this, &frmPlommel1::tmrTijd_Timer);
    connect(cmdControleer, &QPushButton::clicked, this, &frmPlommel1::cmdControleer_Click);
    connect(cmdVolgende, &QPushButton::clicked, this, &frmPlommel1::cmdVolgende_Click);

    Herstel();
}

void frmPlommel1::LaadPlaatjes()
{
    img01->setPixmap(Plaatjes::UitBeeld(QStringLiteral("leraar.gif")));
    img02->setPixmap(Plaatjes::UitBeeld(QStringLiteral("chronometer.gif")));
}

void frmPlommel1::KlaarZetten()
{
    lstOefeningen->hide();
    img02->hide();
    imgControle->hide();
    lblTijd->hide();
    lblScore->hide();
    lblScore3->hide();
    lblScore4->hide();
    ToonVraagdelen(false);
    cmdControleer->setEnabled(false);
    cmdControleer->hide();
    cmdVolgende->setEnabled(false);
    cmdVolgende->hide();
    Klok.Beginwaarde();
}

void frmPlommel1::TimersUit()
{
    Klok.Uit();
}

void frmPlommel1::ToonSpel()
{
    cmdControleer->setEnabled(true);
    cmdControleer->show();
    ToonVraagdelen(true);
    KlokVolgtSchakelaar();
}

void frmPlommel1::ToonVraagdelen(bool zichtbaar)
{
    const QList<QWidget*> delen{lblVraag,           lblVraag2, lblVraag3, lblVraag4, lblVraag5,
                                txtAntwoord,        shp01,     lblScore5, lblScore2, lblScore6,
                                lblAantalOefeningen};
    for (QWidget* deel : delen)
        deel->setVisible(zichtbaar);
}

void frmPlommel1::VraagGesteld()
{
    txtAntwoord->setFocus();
    if (chkTijd->isChecked())
        Klok.Aan();
    Klok.Beginwaarde();
}

void frmPlommel1::ReeksGedaan()
{
    Klok.Toon(false);
    lblScore->show();
    lblScore3->show();
    lblScore4->show();
    ToonVraagdelen(false);
    cmdControleer->setEnabled(false);
    cmdControleer->hide();
}

void frmPlommel1::cmdControleer_Click()
{
    Klok.Uit();
    SchrijfOplossing();
    if (!ValideerAntwoord(txtAntwoord))
        return;
    ControleerAntwoord();
    cmdControleer->setEnabled(false);
    cmdControleer->hide();
    cmdVolgende->setEnabled(true);
    cmdVolgende->show();
}

void frmPlommel1::cmdVolgende_Click()
{
    cmdControleer->setEnabled(true);
    cmdControleer->show();
    cmdVolgende->setEnabled(false);
    cmdVolgende->hide();
    NieuweVraag();
}

void frmPlommel1::tmrTijd_Timer()
{
    if (Klok.Tik())
        TijdOm();
}

void frmPlommel1::TijdOm()
{
    Klok.Uit();
    SchrijfOplossing();
    // A text that is no number waits for "Juist ?", which tells the child why.
    const QString antwoord = txtAntwoord->text();
    if (!antwoord.isEmpty() && !Reeksregels::IsGetal(antwoord))
        return;
    ControleerAntwoord(false);
    NieuweVraag();
}

void frmPlommel1::EnterGedrukt()
{
    // Enter answers, and once the answer is judged, moves on: what a child expects.
    if (!cmdControleer->isHidden() && cmdControleer->isEnabled())
        cmdControleer_Click();
    else if (!cmdVolgende->isHidden() && cmdVolgende->isEnabled())
        cmdVolgende_Click();
}
