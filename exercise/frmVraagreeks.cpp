/*
 * Runs one series of questions for games 1, 2 and 4. Bouw finds the shared controls and sets up
 * the result list, and Beginnen clears that list and asks the first question. Each call of
 * NieuweVraag either ends the series, once AantalGemaakt reaches txtAantalOefn, or draws a
 * question into Opgave, shows it and starts its answer time in GesteldOp. ControleerAntwoord
 * judges the answer against txtOplossing, which SchrijfOplossing must have written for the open
 * question, then adds the result row, updates the score and counts the question. Vraagteller and
 * GelezenVraag link a read-aloud callback to the question it belongs to.
 */
#include "exercise/frmVraagreeks.h"

#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Kleuren.h"
#include "basis/Meldingen.h"
#include "basis/Toeval.h"
#include "exercise/Antwoordcontrole.h"
#include "exercise/Antwoordverslag.h"
#include "exercise/Gezicht.h"
#include "exercise/Knopwacht.h"
#include "exercise/Oefenkeuze.h"
#include "exercise/Reeksregels.h"
#include "exercise/Scorelijn.h"
#include "exercise/Tijdbron.h"
#include "music/Geluid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

void frmVraagreeks::Bouw(std::vector<Besturing> tabel, Paneel paneel)
{
    // The base Bouw comes first because it places the table's controls, and each Vind below stops
    // the program when its name is not in the table.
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
    // "Volgende" appears with the verdict, where the child may have just clicked.
    VolgendeWacht = Bewaak(cmdVolgende);
    // Each Scorelijn takes the labels of one score line in reading order: the same groups that
    // ToonLopendeScore/LopendeScoretekst and ToonEindscore/Eindscoretekst use.
    new Scorelijn({lblScore5, lblScore2, lblScore6, lblAantalOefeningen});
    new Scorelijn({lblScore3, lblScore, lblScore4});

    Gezicht::ZetIn(imgGoed, imgFout);

    lstOefeningen->setHeaderLabels({QStringLiteral("De oefeningen"), QStringLiteral("De oplossing"),
                                    QStringLiteral("Je antwoord"), QStringLiteral("Score")});
    // One width for each of the four headers, converted to pixels with Kleuren::NaarPixels.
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

bool frmVraagreeks::VolgendeKlaar() const
{
    return VolgendeWacht->Klaar();
}

namespace
{

// Joins the labels' texts with single spaces, so a screen reader gets the line as one sentence.
QString Lijn(std::initializer_list<const Etiket*> labels)
{
    QStringList delen;
    for (const Etiket* deel : labels)
        delen << deel->text();
    return delen.join(QLatin1Char(' '));
}

} // namespace

QString frmVraagreeks::LopendeScoretekst() const
{
    return Lijn({lblScore5, lblScore2, lblScore6, lblAantalOefeningen});
}

QString frmVraagreeks::Eindscoretekst() const
{
    return Lijn({lblScore3, lblScore, lblScore4});
}

void frmVraagreeks::MeldOordeel(bool juist, const QString& oplossing)
{
    // A wrong answer with solution "56" is announced as "fout, 56, " followed by the running score
    // line; the spoken verdict includes the solution only when the answer is wrong.
    QStringList delen{juist ? QStringLiteral("juist") : QStringLiteral("fout")};
    if (!oplossing.isEmpty())
        delen << oplossing;
    delen << LopendeScoretekst();
    Meld(delen.join(QStringLiteral(", ")));
    ZegOordeel(juist, juist ? QString() : oplossing);
}

void frmVraagreeks::ScoreOpNul()
{
    // Stops waiting for any reading, so a late "heard" callback from the old series cannot restart
    // the answer time.
    VraagNietMeerGelezen();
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
    // With txtAantalOefn "10", the call after the tenth answer ends the series instead of asking.
    // VoorVraag and the hidden mark still apply on this last call.
    if (AantalGemaakt == txtAantalOefn.toInt()) {
        EindeReeks();
        return;
    }
    diensten.toeval.Herzaai();
    Tafel = static_cast<qint16>(txtTafel->text().toInt());
    const Antwoordrecord::Soort soort = VraagSoort();
    const int trekking =
        Oefent() ? diensten.keuze.Kies(soort, Tafel)
                 : Reeksregels::Trekking(diensten.toeval.Trek(), txtMaximaalGetal.toInt());
    // For multiplication Getal1 is the drawn multiplier (7 with table 8 gives 7 x 8). For division
    // it is the product (8 * 7 = 56), so 56 divided by 8 comes out whole at 7.
    Getal1 = soort == Antwoordrecord::Soort::Maal ? trekking : Tafel * trekking;
    lblVraag->setText(
        Reeksregels::Vraagtekst(QString::number(Getal1), txtOperand, QString::number(Tafel)));
    // A fresh record, so no answer or verdict from the previous question carries over.
    Opgave = Antwoordrecord();
    Opgave.Spel = Nummer();
    Opgave.Bewerking = soort;
    Opgave.Tafel = Tafel;
    Opgave.Getal = trekking;
    Opgave.Vraag = lblVraag->text();
    WisAntwoord();
    VraagGesteld();
    // The answer time counts from here: game 1's question stands with the focus in its box
    // and its clock running; the balloons of game 2 set off and the hats of game 4 answer
    // clicks from now on.
    GesteldOp = diensten.tijd.Nu();
    // VoorDeVraag is said at most once: it is cleared straight after use.
    Meld(VoorDeVraag + QStringLiteral("hoeveel is ") + lblVraag->text());
    VoorDeVraag.clear();
    // Read aloud, the question counts as asked once it has been heard.
    const int vraag = ++Vraagteller;
    // The callback acts only while GelezenVraag still names its own question. A later question, or
    // VraagNietMeerGelezen, makes it do nothing, so it never resets another question's answer
    // time. When ZegVraag returns false, GelezenVraag stays 0.
    if (ZegVraag(lblVraag->text(), [this, vraag] {
            if (GelezenVraag != vraag)
                return;
            GelezenVraag = 0;
            GesteldOp = diensten.tijd.Nu();
            VraagGehoord();
        }))
        GelezenVraag = vraag;
}

void frmVraagreeks::SchrijfOplossing()
{
    txtOplossing =
        Reeksregels::Oplossing(Opgave.Bewerking == Antwoordrecord::Soort::Maal, Tafel, Getal1);
}

void frmVraagreeks::ControleerAntwoord(Afloop afloop)
{
    VraagNietMeerGelezen();
    // The copy carries the solution; Opgave itself stays as the question was made.
    Antwoordrecord opgave = Opgave;
    opgave.Oplossing = txtOplossing;
    // The answer time runs from GesteldOp, which is when the question appeared or, when read
    // aloud, when it was heard.
    const Antwoordrecord oordeel = Antwoordcontrole::Beoordeel(
        opgave, Antwoord(), diensten.tijd.Nu() - GesteldOp, afloop == Afloop::TijdOp);
    lstOefeningen->addTopLevelItem(new QTreeWidgetItem(Reeksregels::Resultaatrij(oordeel)));

    if (oordeel.Juist) {
        ++AantalJuist;
        lblScore->setText(QString::number(AantalJuist));
        lblScore2->setText(QString::number(AantalJuist));
    }
    // When the clock ran out, the sound still plays and the row and count are still recorded; only
    // the mark stays hidden.
    const bool metTeken = !oordeel.TijdOp;
    if (metTeken)
        imgControle->setPixmap((oordeel.Juist ? imgGoed : imgFout)->pixmap());
    diensten.geluid.Speel(oordeel.Juist ? Geluid::Effect::Goed : Geluid::Effect::Fout);
    if (metTeken)
        imgControle->show();

    // Counted after the verdict, so the next NieuweVraag sees the tenth answer and ends the
    // series.
    ++AantalGemaakt;
    lblAantalOefeningen->setText(QString::number(AantalGemaakt));
    diensten.verslag.Noteer(oordeel);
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
    // Told before the box, while the focus is still on the game's controls.
    VoorDeVraag.clear();
    Meld(Eindscoretekst());
    ToonEinde(melding, titel);
    // ToonEinde returns only once the box is closed, so the list and ReeksGedaan come after the
    // child dismisses it.
    lstOefeningen->show();
    ReeksGedaan();
}
