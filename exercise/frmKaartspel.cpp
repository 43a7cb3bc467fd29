/*
 * Shared steps of the card games. Herstel's hooks (KlaarZetten, ScoreOpNul) clear the cards, the
 * mark and the score line and reset Score and AantalBeurten, and ToonSpel shows the lines again.
 * Each judged pair goes through Beoordeel, which adds to Score and shows it in lblScore2,
 * TelBeurt, which rewrites the turn words, and Noteer, which passes a record to diensten.verslag.
 * EindeAlsAllesGevonden ends the game from what lblScore2 reads, and the game supplies KaartenWeg
 * and calls these steps in its own order.
 */
#include "exercise/frmKaartspel.h"

#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Plaatjes.h"
#include "basis/Toeval.h"
#include "exercise/Antwoordverslag.h"
#include "exercise/Reeksregels.h"
#include "exercise/Scorelijn.h"
#include "exercise/Tijdbron.h"
#include "music/Geluid.h"

#include <QLineEdit>

void frmKaartspel::Bouw(std::vector<Besturing> tabel, Paneel paneel)
{
    // The base adds the settings panel and lays out the whole table first; only then can the names
    // below be found.
    frmOefening::Bouw(std::move(tabel), paneel);
    img01 = Vind<Beeld>("img01");
    imgControle = Vind<Beeld>("imgControle");
    lblVraag4 = Vind<Etiket>("lblVraag4");
    lblInfo = Vind<Etiket>("lblInfo");
    lblScore2 = Vind<Etiket>("lblScore2");
    lblScore5 = Vind<Etiket>("lblScore5");
    lblScore6 = Vind<Etiket>("lblScore6");
    lblAantalOefeningen = Vind<Etiket>("lblAantalOefeningen");
    // In game 6 "je score :" stands on the row above the counts: the line leaves it be.
    new Scorelijn({lblScore5, lblScore2, lblScore6, lblAantalOefeningen});
}

void frmKaartspel::LaadPlaatjes()
{
    // Called from Herstel, so both marks are loaded before any pair is judged.
    Goed = Plaatjes::UitBeeld(QStringLiteral("goed.gif"));
    Fout = Plaatjes::UitBeeld(QStringLiteral("fout.gif"));
}

void frmKaartspel::KlaarZetten()
{
    KaartenWeg();
    WisTeken();
    imgControle->hide();
    ToonSpeldelen(false);
}

void frmKaartspel::ScoreOpNul()
{
    Score = 0;
    // Only the points label is written here; the turn words are left to the game.
    lblScore2->setText(QStringLiteral("0"));
    AantalBeurten = 0;
}

void frmKaartspel::ToonSpel()
{
    ToonSpeldelen(true);
}

void frmKaartspel::ToonSpeldelen(bool zichtbaar)
{
    // lblVraag2 is found by the base's Bouw, the other labels by this one.
    const QList<QWidget*> delen{lblVraag2, lblVraag4,          lblInfo, lblScore5, lblScore2,
                                lblScore6, lblAantalOefeningen};
    for (QWidget* deel : delen)
        deel->setVisible(zichtbaar);
}

QString frmKaartspel::Opdracht() const
{
    return lblInfo->text();
}

void frmKaartspel::Beoordeel(bool juist, int punten, const QString& som)
{
    // A wrong pair is read with no sum, so only the verdict is heard.
    ZegOordeel(juist, juist ? som : QString());
    if (juist) {
        // The sum is done in int and narrowed back to the 16-bit field; Score 8 with punten 2
        // gives 10, the value EindeAlsAllesGevonden waits for.
        Score = static_cast<qint16>(Score + punten);
        lblScore2->setText(QString::number(Score));
    }
    imgControle->setPixmap(juist ? Goed : Fout);
    imgControle->show();
    diensten.geluid.Speel(juist ? Geluid::Effect::Goed : Geluid::Effect::Fout);
}

void frmKaartspel::TelBeurt()
{
    ++AantalBeurten;
    // The counter goes up first, so the words count the turn just taken.
    const Kaartregels::Scoreregel regel = Kaartregels::Score(Score, AantalBeurten);
    lblAantalOefeningen->setText(regel.beurten);
    lblScore6->setText(regel.puntwoord);
}

void frmKaartspel::MeldOordeel(bool juist, const QString& som, int score, int beurten)
{
    // Uses the score and turns passed in, not the members, so the caller decides which moment the
    // message describes.
    const Kaartregels::Scoreregel regel = Kaartregels::Score(score, beurten);
    QStringList delen{juist ? QStringLiteral("juist") : QStringLiteral("fout")};
    if (juist)
        delen << som;
    // The score line as one phrase joined by blanks, added after the verdict and sum with commas
    // between.
    delen << QStringList{lblScore5->text(), regel.score, regel.puntwoord, regel.beurten}.join(
        QLatin1Char(' '));
    Meld(delen.join(QStringLiteral(", ")));
}

void frmKaartspel::EindeAlsAllesGevonden()
{
    // Judged from the text lblScore2 shows: only the exact value 10 ends the game, any other value
    // leaves it running.
    if (lblScore2->text().toInt() != 10)
        return;
    diensten.geluid.Speel(Geluid::Effect::Applaus);
    ToonEinde(QStringLiteral("Je hebt alle oefeningen JUIST opgelost."),
              QStringLiteral("PROFICIAT !"));
    ToonSpeldelen(false);
    WisTeken();
    imgControle->hide();
    KaartenWeg();
    img01->show();
}

void frmKaartspel::WisTeken()
{
    imgControle->setPixmap(QPixmap());
}

const Kaartregels::Schikking&
frmKaartspel::KiesSchikking(const std::vector<Kaartregels::Schikking>& keuze)
{
    // The generator is reseeded before each deal; one draw picks the index into keuze, kept in
    // Schikking for the rest of the game.
    diensten.toeval.Herzaai();
    Schikking = static_cast<qint16>(
        Reeksregels::Geheel(diensten.toeval.Trek(), static_cast<int>(keuze.size())));
    return keuze[Schikking];
}

void frmKaartspel::LeesTafelEnSoort()
{
    // A table text that is no number reads as 0 through toInt.
    Tafel = static_cast<qint16>(txtTafel->text().toInt());
    Bewerking = VraagSoort();
}

void frmKaartspel::Noteer(int getal, const QString& vraagkaart, const QString& oplossing,
                          const QString& antwoordkaart, bool juist, qint64 sinds)
{
    Antwoordrecord antwoord;
    antwoord.Spel = Nummer();
    antwoord.Bewerking = Bewerking;
    antwoord.Tafel = Tafel;
    antwoord.Getal = getal;
    antwoord.Vraag = Kaartregels::Vraag(vraagkaart);
    antwoord.Oplossing = oplossing;
    antwoord.Antwoord = antwoordkaart;
    antwoord.Juist = juist;
    // Both readings come from diensten.tijd: only the distance between two readings of that clock
    // means anything.
    antwoord.DuurMs = diensten.tijd.Nu() - sinds;
    diensten.verslag.Noteer(antwoord);
}
