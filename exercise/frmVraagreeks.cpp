#include "exercise/frmVraagreeks.h"

#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Kleuren.h"
#include "basis/Meldingen.h"
#include "basis/Toeval.h"
#include "exercise/Gezicht.h"
#include "exercise/Reeksregels.h"
#include "music/Geluid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

Besturing frmVraagreeks::Resultatenlijst(int x, int y)
{
    return Besturing("lstOefeningen", Besturing::Soort::Lijst)
        .Op(x, y)
        .Maat(7455, 3975)
        .Voorgrond(0x00C00000)
        .Achtergrond(0x00C0E0FF)
        .Letter(14.25, Besturing::Vet)
        .Verborgen();
}

std::vector<Besturing> frmVraagreeks::LopendeScoreRijen(int y)
{
    using S = Besturing::Soort;
    return {
        Besturing("lblScore5", S::Label)
            .Op(360, y + 120)
            .Maat(1830, 480)
            .Midden()
            .ZelfMaat()
            .Tekst("je score :")
            .Voorgrond(0x00C00000)
            .Letter(20.25, Besturing::Vet | Besturing::Onderlijnd)
            .Verborgen(),
        Besturing("lblScore2", S::Label)
            .Op(2595, y)
            .Maat(315, 660)
            .Rechts()
            .ZelfMaat()
            .Voorgrond(0x000000C0)
            .Letter(27.75, Besturing::Vet)
            .Verborgen(),
        Besturing("lblScore6", S::Label)
            .Op(3000, y)
            .Maat(690, 660)
            .Midden()
            .ZelfMaat()
            .Tekst("op")
            .Voorgrond(0x000000C0)
            .Letter(27.75, Besturing::Vet)
            .Verborgen(),
        Besturing("lblAantalOefeningen", S::Label)
            .Op(3840, y)
            .Maat(315, 660)
            .ZelfMaat()
            .Voorgrond(0x000000C0)
            .Letter(27.75, Besturing::Vet)
            .Verborgen(),
    };
}

std::vector<Besturing> frmVraagreeks::EindscoreRijen(int xTekst, int xScore, int xOp10, int y)
{
    using S = Besturing::Soort;
    return {
        Besturing("lblScore3", S::Label)
            .Op(xTekst, y)
            .Maat(1830, 480)
            .Midden()
            .ZelfMaat()
            .Tekst("je score :")
            .Voorgrond(0x00C00000)
            .Letter(20.25, Besturing::Vet | Besturing::Onderlijnd)
            .Verborgen(),
        Besturing("lblScore", S::Label)
            .Op(xScore, y)
            .Maat(225, 480)
            .Rechts()
            .ZelfMaat()
            .Voorgrond(0x000000C0)
            .Letter(20.25, Besturing::Vet)
            .Verborgen(),
        Besturing("lblScore4", S::Label)
            .Op(xOp10, y)
            .Maat(1080, 480)
            .Midden()
            .ZelfMaat()
            .Tekst("op 10")
            .Voorgrond(0x000000C0)
            .Letter(20.25, Besturing::Vet)
            .Verborgen(),
    };
}

Besturing frmVraagreeks::VolgendeRij(int x, int y)
{
    return Besturing("cmdVolgende", Besturing::Soort::Knop)
        .Op(x, y)
        .Maat(2175, 795)
        .Tekst("Volgende")
        .Achtergrond(0x0000FF00)
        .Letter(21.75)
        .Uitgeschakeld()
        .Verborgen();
}

Besturing frmVraagreeks::HoeveelIsRij(const char* naam, int x, int y)
{
    return Besturing(naam, Besturing::Soort::Label)
        .Op(x, y)
        .Maat(2010, 480)
        .Midden()
        .ZelfMaat()
        .Tekst("hoeveel is")
        .Voorgrond(0x00C00000)
        .Letter(20.25, Besturing::Vet)
        .Verborgen();
}

Besturing frmVraagreeks::ControleRij(int x, int y)
{
    return Besturing("imgControle", Besturing::Soort::Afbeelding)
        .Op(x, y)
        .Maat(735, 735)
        .Verborgen();
}

std::vector<Besturing> frmVraagreeks::GezichtRijen(int xGoed, int xFout, int y)
{
    using S = Besturing::Soort;
    return {
        Besturing("imgGoed", S::Afbeelding).Op(xGoed, y).Maat(480, 480).Verborgen(),
        Besturing("imgFout", S::Afbeelding).Op(xFout, y).Maat(480, 480).Verborgen(),
    };
}

void frmVraagreeks::Bouw(std::vector<Besturing> tabel, Paneel paneel)
{
    frmOefening::Bouw(std::move(tabel), paneel);
    lblVraag = Vind<Etiket>("lblVraag");
    lstOefeningen = Vind<QTreeWidget>("lstOefeningen");
    lblScore = Vind<Etiket>("lblScore");
    lblScore2 = Vind<Etiket>("lblScore2");
    lblScore3 = Vind<Etiket>("lblScore3");
    lblScore4 = Vind<Etiket>("lblScore4");
    lblScore5 = Vind<Etiket>("lblScore5");
    lblScore6 = Vind<Etiket>("lblScore6");
    lblAantalOefeningen = Vind<Etiket>("lblAantalOefeningen");
    cmdVolgende = Vind<QPushButton>("cmdVolgende");
    imgControle = Vind<Beeld>("imgControle");
    imgGoed = Vind<Beeld>("imgGoed");
    imgFout = Vind<Beeld>("imgFout");

    imgGoed->setPixmap(Gezicht::Lachend());
    imgFout->setPixmap(Gezicht::Droevig());

    lstOefeningen->setHeaderLabels({QStringLiteral("De oefeningen"), QStringLiteral("De oplossing"),
                                    QStringLiteral("Je antwoord"), QStringLiteral("Score")});
    const int breedtes[] = {2300, 2100, 2000, 1000};
    for (int kolom = 0; kolom < 4; ++kolom)
        lstOefeningen->setColumnWidth(kolom, Kleuren::NaarPixels(breedtes[kolom]));
    lstOefeningen->setSortingEnabled(false);
    lstOefeningen->header()->setSectionsClickable(false);
    lstOefeningen->header()->setStretchLastSection(false);
    lstOefeningen->setUniformRowHeights(true);
    lstOefeningen->setSelectionMode(QAbstractItemView::NoSelection);
    // The list only shows the answers: with the focus it would frame a row as if chosen.
    lstOefeningen->setFocusPolicy(Qt::NoFocus);
}

void frmVraagreeks::ToonLopendeScore(bool zichtbaar)
{
    for (Etiket* deel : {lblScore5, lblScore2, lblScore6, lblAantalOefeningen})
        deel->setVisible(zichtbaar);
}

void frmVraagreeks::ToonEindscore(bool zichtbaar)
{
    for (Etiket* deel : {lblScore3, lblScore, lblScore4})
        deel->setVisible(zichtbaar);
}

void frmVraagreeks::ToonVolgende(bool zichtbaar)
{
    cmdVolgende->setEnabled(zichtbaar);
    cmdVolgende->setVisible(zichtbaar);
}

void frmVraagreeks::ScoreOpNul()
{
    AantalJuist = 0;
    lblScore->setText(QStringLiteral("0"));
    lblScore2->setText(QStringLiteral("0"));
    AantalGemaakt = 0;
    lblAantalOefeningen->setText(QStringLiteral("0"));
}

void frmVraagreeks::Beginnen()
{
    lstOefeningen->clear();
    NieuweVraag();
}

void frmVraagreeks::NieuweVraag()
{
    imgControle->hide();
    VoorVraag();
    if (AantalGemaakt == txtAantalOefn.toInt()) {
        EindeReeks();
        return;
    }
    diensten.toeval.Herzaai();
    Tafel = static_cast<qint16>(txtTafel->text().toInt());
    const int trekking = Reeksregels::Trekking(diensten.toeval.Trek(), txtMaximaalGetal.toInt());
    Getal1 = optMaal->isChecked() ? trekking : Tafel * trekking;
    lblVraag->setText(
        Reeksregels::Vraagtekst(QString::number(Getal1), txtOperand, QString::number(Tafel)));
    WisAntwoord();
    VraagGesteld();
}

void frmVraagreeks::SchrijfOplossing()
{
    txtOplossing = Reeksregels::Oplossing(optMaal->isChecked(), Tafel, Getal1);
}

void frmVraagreeks::ControleerAntwoord(bool metTeken)
{
    const QString antwoord = Antwoord();
    const QString score = Reeksregels::Beoordeel(txtOplossing, antwoord);
    auto* rij = new QTreeWidgetItem(QStringList{lblVraag->text(), txtOplossing, antwoord, score});
    lstOefeningen->addTopLevelItem(rij);

    const bool juist = rij->text(3) == QStringLiteral("1");
    if (juist) {
        ++AantalJuist;
        lblScore->setText(QString::number(AantalJuist));
        lblScore2->setText(QString::number(AantalJuist));
    }
    if (metTeken)
        imgControle->setPixmap((juist ? imgGoed : imgFout)->pixmap());
    diensten.geluid.Speel(juist ? Geluid::Effect::Goed : Geluid::Effect::Fout);
    if (metTeken)
        imgControle->show();

    ++AantalGemaakt;
    lblAantalOefeningen->setText(QString::number(AantalGemaakt));
}

void frmVraagreeks::EindeReeks()
{
    // The final score stands in lblScore, which always shows AantalJuist.
    QString melding;
    QString titel;
    if (AantalJuist == 10) {
        diensten.geluid.Speel(Geluid::Effect::Applaus);
        melding = QStringLiteral("Je hebt alle 10 oefeningen JUIST opgelost.");
        titel = QStringLiteral("PROFICIAT !");
    } else {
        melding = QStringLiteral("Je maakte 10 oefeningen.");
        titel = QStringLiteral("EINDE VAN DE REEKS OEFENINGEN.");
    }
    ToonEinde(melding, titel);
    lstOefeningen->show();
    ReeksGedaan();
}
