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

void frmVraagreeks::Bouw(std::vector<Besturing> tabel, Paneel paneel)
{
    frmOefening::Bouw(std::move(tabel), paneel);
    lblVraag = Vind<Etiket>("lblVraag");
    txtAntwoord = Vind<QLineEdit>("txtAntwoord");
    lstOefeningen = Vind<QTreeWidget>("lstOefeningen");
    lblScore = Vind<Etiket>("lblScore");
    lblScore2 = Vind<Etiket>("lblScore2");
    lblAantalOefeningen = Vind<Etiket>("lblAantalOefeningen");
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
    txtAntwoord->clear();
    VraagGesteld();
}

void frmVraagreeks::SchrijfOplossing()
{
    txtOplossing = Reeksregels::Oplossing(optMaal->isChecked(), Tafel, Getal1);
}

void frmVraagreeks::ControleerAntwoord(bool metTeken)
{
    const QString score = Reeksregels::Beoordeel(txtOplossing, txtAntwoord->text());
    auto* rij = new QTreeWidgetItem(
        QStringList{lblVraag->text(), txtOplossing, txtAntwoord->text(), score});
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
