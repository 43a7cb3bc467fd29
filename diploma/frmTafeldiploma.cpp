#include "diploma/frmTafeldiploma.h"

#include "diploma/Tafelvenster.h"
#include "spraak/Voorlezer.h"

#include "basis/Aankondiging.h"
#include "basis/Achtergrondvlak.h"
#include "basis/Besturing.h"
#include "basis/EnterKnop.h"
#include "basis/Etiket.h"
#include "basis/Kleuren.h"
#include "basis/Meldingen.h"
#include "basis/Opmaak.h"
#include "diploma/Afdruk.h"
#include "diploma/Oorkondevlak.h"
#include "diploma/Tafelgegevens.h"
#include "diploma/Tafelsterren.h"
#include "exercise/Antwoordcontrole.h"
#include "exercise/Antwoordverslag.h"
#include "exercise/Tijdbron.h"
#include "music/Geluid.h"

#include <QDateTime>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace
{

constexpr quint32 Perzik = 0x00C0E0FF;
constexpr quint32 Lichtgeel = 0x00C0FFFF;
constexpr quint32 Rood = 0x000000FF;
constexpr quint32 Donkerblauw = 0x00C00000;

std::vector<Besturing> Indeling()
{
    using S = Besturing::Soort;
    constexpr int Vet = Besturing::Vet;
    return {
        Besturing("lblTitel", S::Label)
            .Op(360, 240)
            .Maat(7000, 600)
            .Tekst("Tafeldiploma")
            .Voorgrond(Rood)
            .Letter(21.75, Vet | Besturing::Onderlijnd),
        Besturing("lblOmschrijving", S::Label)
            .Op(360, 900)
            .Maat(6000, 1080)
            .Terugloop()
            .Voorgrond(Donkerblauw)
            .Letter(12, Vet),
        Besturing("cmdStarten", S::Knop)
            .Op(360, 2040)
            .Maat(2400, 660)
            .Tekst("Starten")
            .Letter(14, Vet),
        Besturing("lblVraag", S::Label)
            .Op(360, 2160)
            .Maat(4800, 900)
            .Midden()
            .Voorgrond(0x000000C0)
            .Letter(36, Vet)
            .Verborgen(),
        Besturing("txtAntwoord", S::Tekstvak)
            .Op(1440, 3360)
            .Maat(1800, 660)
            .Midden()
            .Achtergrond(Lichtgeel)
            .Voorgrond(Donkerblauw)
            .Letter(24, Vet)
            .MaxLengte(6)
            .Verborgen(),
        Besturing("cmdVerder", S::Knop)
            .Op(3480, 3360)
            .Maat(1560, 660)
            .Tekst("Verder")
            .Letter(14, Vet)
            .Verborgen(),
        Besturing("lblNog", S::Label)
            .Op(360, 4440)
            .Maat(6000, 480)
            .Voorgrond(Donkerblauw)
            .Letter(16, Vet),
        Besturing("lblTijd", S::Label)
            .Op(360, 5040)
            .Maat(6000, 480)
            .Voorgrond(Donkerblauw)
            .Letter(16, Vet),
        Besturing("lblUitslag", S::Label)
            .Op(360, 2040)
            .Maat(6000, 1320)
            .Terugloop()
            .Voorgrond(Rood)
            .Letter(16, Vet)
            .Verborgen(),
        Besturing("lstFout", S::Lijst).Op(360, 3480).Maat(3600, 3600).Letter(14).Verborgen(),
        Besturing("cmdDoorElkaar", S::Knop)
            .Op(4200, 3480)
            .Maat(3000, 660)
            .Tekst("Oefen door elkaar")
            .Letter(12, Vet)
            .Verborgen(),
        Besturing("cmdAfdrukken", S::Knop)
            .Op(360, 3480)
            .Maat(3000, 660)
            .Tekst("Afdrukken")
            .Letter(12, Vet)
            .Verborgen(),
        Besturing("cmdPdf", S::Knop)
            .Op(360, 4320)
            .Maat(3000, 660)
            .Tekst("Opslaan als PDF")
            .Letter(12, Vet)
            .Verborgen(),
        Besturing("cmdTerug", S::Knop)
            .Op(360, 7680)
            .Maat(3960, 600)
            .Tekst("Terug naar Mijn tafels")
            .Letter(12),
    };
}

QString Klokje(qint64 ms)
{
    const qint64 seconden = std::max<qint64>(0, (ms + 999) / 1000);
    return QStringLiteral("%1:%2").arg(seconden / 60).arg(seconden % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

frmTafeldiploma::frmTafeldiploma(const QString& naam, const Diplomainstelling& instelling,
                                 const Diplomadiensten& d, QWidget* ouder)
    : QMainWindow(ouder, Qt::Window), Kind(naam), Instelling(instelling.Geordend()), diensten(d),
      Vlak(new Achtergrondvlak)
{
    Tafelvenster::Richt(*this, Vlak, "frmTafeldiploma", QStringLiteral("Tafeldiploma"), Perzik,
                        Indeling());
    lblVraag = Opmaak::Vind<Etiket>(Vlak, "lblVraag");
    lblNog = Opmaak::Vind<Etiket>(Vlak, "lblNog");
    lblTijd = Opmaak::Vind<Etiket>(Vlak, "lblTijd");
    lblUitslag = Opmaak::Vind<Etiket>(Vlak, "lblUitslag");
    txtAntwoord = Opmaak::Vind<QLineEdit>(Vlak, "txtAntwoord");
    txtAntwoord->setAccessibleName(QStringLiteral("Tik je antwoord in"));
    cmdStarten = Opmaak::Vind<QPushButton>(Vlak, "cmdStarten");
    cmdVerder = Opmaak::Vind<QPushButton>(Vlak, "cmdVerder");
    cmdAfdrukken = Opmaak::Vind<QPushButton>(Vlak, "cmdAfdrukken");
    cmdPdf = Opmaak::Vind<QPushButton>(Vlak, "cmdPdf");
    cmdDoorElkaar = Opmaak::Vind<QPushButton>(Vlak, "cmdDoorElkaar");
    cmdTerug = Opmaak::Vind<QPushButton>(Vlak, "cmdTerug");
    lstFout = Opmaak::Vind<QTreeWidget>(Vlak, "lstFout");
    lstFout->setHeaderLabels({QStringLiteral("nog oefenen")});
    lstFout->setAccessibleName(
        QStringLiteral("de sommen die fout gingen, met het juiste antwoord"));

    // The certificate beside the buttons, as large as the design's right half allows.
    picOorkonde = new Oorkondevlak(Vlak->Ontwerp());
    picOorkonde->setObjectName("picOorkonde");
    picOorkonde->setGeometry(Kleuren::NaarPixels(6600), Kleuren::NaarPixels(240),
                             Kleuren::NaarPixels(5880), Kleuren::NaarPixels(8160));
    picOorkonde->hide();

    auto* omschrijving = Opmaak::Vind<Etiket>(Vlak, "lblOmschrijving");
    omschrijving->setText(Instelling.Omschrijving());
    lblNog->setText(QStringLiteral("%1 sommen").arg(Instelling.AantalSommen()));

    connect(cmdStarten, &QPushButton::clicked, this, &frmTafeldiploma::cmdStarten_Click);
    connect(cmdVerder, &QPushButton::clicked, this, &frmTafeldiploma::cmdVerder_Click);
    connect(cmdAfdrukken, &QPushButton::clicked, this, &frmTafeldiploma::cmdAfdrukken_Click);
    connect(cmdPdf, &QPushButton::clicked, this, &frmTafeldiploma::cmdPdf_Click);
    connect(cmdDoorElkaar, &QPushButton::clicked, this, &frmTafeldiploma::cmdDoorElkaar_Click);
    connect(cmdTerug, &QPushButton::clicked, this, &frmTafeldiploma::cmdTerug_Click);
    for (QPushButton* knop : {cmdStarten, cmdAfdrukken, cmdPdf, cmdDoorElkaar, cmdTerug})
        EnterKnop::Op(knop);
    tmrTijd.setInterval(1000);
    connect(&tmrTijd, &QTimer::timeout, this, &frmTafeldiploma::tmrTijd_Timer);
    setTabOrder(cmdAfdrukken, cmdPdf);
    setTabOrder(cmdPdf, cmdTerug);
    setTabOrder(lstFout, cmdDoorElkaar);
    setTabOrder(cmdDoorElkaar, cmdTerug);
    cmdStarten->setFocus();
}

void frmTafeldiploma::cmdStarten_Click()
{
    if (Fase != Stand::Voor)
        return;
    Sommen = Diplomatoets::KiesSommen(Instelling, diensten.toeval);
    Antwoorden.clear();
    Fase = Stand::Bezig;
    cmdStarten->hide();
    cmdTerug->hide();
    for (QWidget* deel : std::initializer_list<QWidget*>{lblVraag, txtAntwoord, cmdVerder})
        deel->show();
    BegonOp = diensten.tijd.Nu();
    tmrTijd.start();
    if (diensten.voorlezer)
        diensten.voorlezer->ZegOpdracht(Opmaak::Vind<Etiket>(Vlak, "lblOmschrijving")->text());
    NieuweSom();
}

void frmTafeldiploma::NieuweSom()
{
    if (Antwoorden.size() >= Sommen.size()) {
        Einde();
        return;
    }
    const Tafelsom som = Sommen[Antwoorden.size()];
    lblVraag->setText(som.Vraag());
    txtAntwoord->clear();
    txtAntwoord->setFocus();
    GesteldOp = diensten.tijd.Nu();
    // Read aloud, a sum's own time limit and its answer's time start once it has been heard.
    Gehoord = false;
    const auto gehoord = [this] {
        if (Fase != Stand::Bezig)
            return;
        Gehoord = true;
        GesteldOp = diensten.tijd.Nu();
    };
    if (diensten.voorlezer)
        diensten.voorlezer->ZegVraag(som.Vraag(), this, gehoord);
    else
        gehoord();
    const int nog = static_cast<int>(Sommen.size() - Antwoorden.size());
    lblNog->setText(nog == 1 ? QStringLiteral("nog 1 som")
                             : QStringLiteral("nog %1 sommen").arg(nog));
    ToonTijd();
    Aankondiging::Meld(this, QStringLiteral("hoeveel is %1, %2").arg(som.Vraag(), lblNog->text()));
}

void frmTafeldiploma::ToonTijd()
{
    const qint64 nu = diensten.tijd.Nu();
    if (Instelling.SecondenTotaal > 0)
        lblTijd->setText(
            QStringLiteral("nog %1 tijd")
                .arg(Klokje(qint64(Instelling.SecondenTotaal) * 1000 - (nu - BegonOp))));
    else if (Instelling.SecondenPerSom > 0)
        lblTijd->setText(QStringLiteral("nog %1 s voor deze som")
                             .arg(std::max<qint64>(0, (qint64(Instelling.SecondenPerSom) * 1000 -
                                                       (nu - GesteldOp) + 999) /
                                                          1000)));
    else
        lblTijd->setText(QStringLiteral("tijd %1").arg(Klokje(nu - BegonOp)));
}

void frmTafeldiploma::cmdVerder_Click()
{
    if (Fase != Stand::Bezig)
        return;
    if (!Antwoordcontrole::Valideer(this, diensten.meldingen, txtAntwoord))
        return;
    Noteer(false);
    NieuweSom();
}

void frmTafeldiploma::Noteer(bool tijdOp)
{
    const Tafelsom som = Sommen[Antwoorden.size()];
    Antwoordrecord opgave;
    opgave.Spel = Tafelsterren::SpelDiploma;
    opgave.Bewerking = som.Soort;
    opgave.Tafel = som.Tafel;
    opgave.Getal = som.Getal;
    opgave.Vraag = som.Vraag();
    const Antwoordrecord oordeel = Antwoordcontrole::Beoordeel(
        opgave, txtAntwoord->text(), diensten.tijd.Nu() - GesteldOp, tijdOp);
    Antwoorden.append(oordeel);
    diensten.verslag.Noteer(oordeel);
}

void frmTafeldiploma::tmrTijd_Timer()
{
    if (Fase != Stand::Bezig)
        return;
    const qint64 nu = diensten.tijd.Nu();
    if (Instelling.SecondenTotaal > 0 && nu - BegonOp >= qint64(Instelling.SecondenTotaal) * 1000) {
        Einde();
        return;
    }
    if (Instelling.SecondenPerSom > 0 && Gehoord &&
        nu - GesteldOp >= qint64(Instelling.SecondenPerSom) * 1000) {
        // What stands in the box counts, if it is a number; the clock ran out all the same.
        Noteer(true);
        NieuweSom();
        return;
    }
    ToonTijd();
}

Oorkonde frmTafeldiploma::Certificaat() const
{
    Oorkonde oorkonde;
    oorkonde.Naam = Kind.trimmed();
    oorkonde.Tafels = Instelling.TafelTekst();
    oorkonde.Soort = Instelling.SoortTekst();
    oorkonde.Datum = QDateTime::fromMSecsSinceEpoch(Datum).date();
    oorkonde.Juist = Uitslag.Juist;
    oorkonde.Sommen = Uitslag.Sommen;
    oorkonde.DuurMs = Uitslag.TijdMs;
    return oorkonde;
}

void frmTafeldiploma::Einde()
{
    tmrTijd.stop();
    const qint64 duur = diensten.tijd.Nu() - BegonOp;
    Uitslag = Diplomatoets::Beoordeel(Instelling, Sommen, Antwoorden, duur);
    Datum = diensten.gegevens.NuMs();
    Diplomaverslag verslag;
    verslag.TijdstipMs = Datum;
    verslag.Instelling = Instelling;
    verslag.Juist = Uitslag.Juist;
    verslag.Sommen = Uitslag.Sommen;
    verslag.DuurMs = duur;
    verslag.Geslaagd = Uitslag.Geslaagd;
    diensten.gegevens.BewaarDiploma(Kind, verslag);

    for (QWidget* deel : std::initializer_list<QWidget*>{lblVraag, txtAntwoord, cmdVerder})
        deel->hide();
    lblNog->hide();
    lblTijd->hide();
    lblUitslag->show();
    cmdTerug->show();
    if (Uitslag.Geslaagd) {
        Fase = Stand::Geslaagd;
        lblUitslag->setText(QStringLiteral("Proficiat! Je hebt je tafeldiploma: %1 van de %2 "
                                           "juist in %3.")
                                .arg(Uitslag.Juist)
                                .arg(Uitslag.Sommen)
                                .arg(Oorkonde::Duur(duur)));
        picOorkonde->Zet(Certificaat());
        picOorkonde->show();
        cmdAfdrukken->show();
        cmdPdf->show();
        cmdAfdrukken->setFocus();
        diensten.geluid.Speel(Geluid::Effect::Applaus);
    } else {
        Fase = Stand::NietGeslaagd;
        lblUitslag->setText(QStringLiteral("Je had %1 van de %2 sommen juist. Oefen deze sommen "
                                           "nog even, dan lukt het de volgende keer!")
                                .arg(Uitslag.Juist)
                                .arg(Uitslag.Sommen));
        lstFout->clear();
        for (const Tafelsom& som : Uitslag.Fout)
            lstFout->addTopLevelItem(new QTreeWidgetItem({som.Verbetering()}));
        lstFout->show();
        cmdDoorElkaar->show();
        cmdDoorElkaar->setFocus();
    }
    Aankondiging::Meld(this, lblUitslag->text());
    if (diensten.voorlezer)
        diensten.voorlezer->Zeg(lblUitslag->text(), Voorlezer::Soort::Melding);
}

void frmTafeldiploma::cmdAfdrukken_Click()
{
    if (Fase == Stand::Geslaagd)
        diensten.afdruk.Druk(this, Certificaat());
}

void frmTafeldiploma::cmdPdf_Click()
{
    if (Fase != Stand::Geslaagd)
        return;
    const QString voorstel =
        QDir::home().filePath(QStringLiteral("Tafeldiploma %1.pdf")
                                  .arg(Kind.trimmed())
                                  .replace(QLatin1Char('/'), QLatin1Char('-')));
    const QString pad = diensten.afdruk.KiesPdf(this, voorstel);
    if (pad.isEmpty())
        return;
    if (!Certificaat().SchrijfPdf(pad))
        diensten.meldingen.Toon(
            this, QStringLiteral("Het bestand %1 kon niet geschreven worden.").arg(pad),
            QStringLiteral("Opslaan als PDF"), Meldingen::Icoon::Uitroepteken);
}

void frmTafeldiploma::cmdDoorElkaar_Click()
{
    if (Fase == Stand::NietGeslaagd)
        emit DoorElkaarGekozen(Uitslag.Fout, Instelling.Tafels, Instelling.Maal, Instelling.Deel);
}

void frmTafeldiploma::cmdTerug_Click()
{
    // No way out in the middle of the test but closing the window; the test then counts as
    // not taken.
    if (Fase == Stand::Bezig)
        return;
    emit TerugGekozen();
}

void frmTafeldiploma::keyPressEvent(QKeyEvent* gebeurtenis)
{
    switch (gebeurtenis->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (gebeurtenis->isAutoRepeat())
            return;
        if (Fase == Stand::Voor)
            cmdStarten_Click();
        else if (Fase == Stand::Bezig)
            cmdVerder_Click();
        return;
    case Qt::Key_Escape:
        cmdTerug_Click();
        return;
    default:
        QMainWindow::keyPressEvent(gebeurtenis);
    }
}
