#include "games/spel1/frmPlommel1.h"

#include "exercise/Spelrijen.h"

#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Plaatjes.h"
#include "basis/Vorm.h"
#include "exercise/Knopwacht.h"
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
    return Besturing::Samen({
        {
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
            Spelrijen::Starten(),
            Besturing("shp01", S::Rechthoek)
                .Op(240, 120)
                .Maat(3495, 855)
                .Rand(0x00C00000, 5)
                .Verborgen(),
            Spelrijen::TafelTekst(),
            Spelrijen::TafelGetal(),
            Spelrijen::HoeveelIs("lblVraag5", 1200, 1080),
            Spelrijen::Vraag("lblVraag", 975, 1560),
            Spelrijen::TikJeAntwoordIn("lblVraag3", 360, 2520),
            Spelrijen::Antwoordvak(1440, 3120),
            Spelrijen::Juist(3360, 3120),
            // "Volgende" lies on the place of "Juist ?"; only one of the two is ever shown.
            Spelrijen::Volgende(3120, 3120),
            Spelrijen::Controle(4560, 4080),
        },
        Spelrijen::LopendeScore(4200),
        {Spelrijen::Resultatenlijst(120, 3120)},
        Spelrijen::Eindscore(3240, 5415, 5760, 7200),
        Spelrijen::Gezichten(5400, 4800, 8880),
    });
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
    lblTijd = Vind<QLabel>("lblTijd");
    txtAntwoord = Vind<QLineEdit>("txtAntwoord");
    txtAntwoord->setAccessibleName(lblVraag3->text());
    cmdControleer = Vind<QPushButton>("cmdControleer");
    // "Juist ?" comes back where "Volgende" was just clicked.
    JuistWacht = Bewaak(cmdControleer);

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
    ToonEindscore(false);
    ToonVraagdelen(false);
    cmdControleer->setEnabled(false);
    cmdControleer->hide();
    ToonVolgende(false);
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
    const QList<QWidget*> delen{lblVraag,  lblVraag2, lblVraag3,  lblVraag4,
                                lblVraag5, shp01,     txtAntwoord};
    for (QWidget* deel : delen)
        deel->setVisible(zichtbaar);
    ToonLopendeScore(zichtbaar);
}

QString frmPlommel1::Antwoord() const
{
    return txtAntwoord->text();
}

void frmPlommel1::WisAntwoord()
{
    txtAntwoord->clear();
}

void frmPlommel1::VraagGesteld()
{
    txtAntwoord->setFocus();
    if (chkTijd->isChecked())
        Klok.Aan();
    // Read aloud, the clock waits until the question has been heard (VraagGehoord).
    if (LeestVoor())
        Klok.Uit();
    Klok.Beginwaarde();
}

void frmPlommel1::VraagGehoord()
{
    if (chkTijd->isChecked())
        Klok.Aan();
}

QString frmPlommel1::Opdracht() const
{
    return lblVraag3->text();
}

void frmPlommel1::ReeksGedaan()
{
    Klok.Toon(false);
    ToonEindscore(true);
    ToonVraagdelen(false);
    cmdControleer->setEnabled(false);
    cmdControleer->hide();
}

void frmPlommel1::cmdControleer_Click()
{
    Klok.Uit();
    // After a message the clock stays off, also once the question has been heard.
    VraagNietMeerGelezen();
    SchrijfOplossing();
    if (!ValideerAntwoord(txtAntwoord))
        return;
    const qint16 juistVoor = AantalJuist;
    const bool knopHadFocus = cmdControleer->hasFocus();
    ControleerAntwoord();
    cmdControleer->setEnabled(false);
    cmdControleer->hide();
    ToonVolgende(true);
    // Pressed with Space, "Volgende" takes over where "Juist ?" was.
    if (knopHadFocus)
        cmdVolgende->setFocus();
    MeldOordeel(AantalJuist > juistVoor);
}

void frmPlommel1::cmdVolgende_Click()
{
    cmdControleer->setEnabled(true);
    cmdControleer->show();
    ToonVolgende(false);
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
    ControleerAntwoord(Afloop::TijdOp);
    VoorDeVraag = QStringLiteral("de tijd is om. ");
    ZegTekst(QStringLiteral("de tijd is om"), Voorleesregel::Soort::Oordeel);
    NieuweVraag();
}

void frmPlommel1::EnterGedrukt()
{
    // Enter answers, and once the answer is judged, moves on: what a child expects. Only one
    // of the two buttons is ever shown.
    if (JuistWacht->Klaar())
        cmdControleer_Click();
    else if (VolgendeKlaar())
        cmdVolgende_Click();
}
