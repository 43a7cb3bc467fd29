#include "games/spel5/frmPlommel5.h"

#include "exercise/Spelrijen.h"

#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Toetsengroep.h"
#include "basis/Toeval.h"
#include "exercise/Kaartregels.h"
#include "exercise/Oefenkeuze.h"
#include "exercise/Reeksregels.h"
#include "exercise/Tijdbron.h"

#include <algorithm>

namespace
{

constexpr int AantalParen = 5;

// The five cards of a row: the backs in plain colour with a single border, and inside
// each the face, hidden until the card is turned.
void VoegKaartrijToe(std::vector<Besturing>& tabel, const char* rug, const char* gezicht, int boven,
                     quint32 rugkleur, quint32 letterkleur)
{
    using S = Besturing::Soort;
    for (int j = 0; j < AantalParen; ++j)
        tabel.push_back(Besturing(Besturing::Reeks(rug, j), S::Plaatvak)
                            .Op(360 + 2280 * j, boven)
                            .Maat(2175, 2055)
                            .Achtergrond(rugkleur)
                            .VasteRand()
                            .Verborgen()
                            .Uitgeschakeld());
    for (int j = 0; j < AantalParen; ++j)
        tabel.push_back(Besturing(Besturing::Reeks(gezicht, j), S::Label)
                            .In(Besturing::Reeks(rug, j))
                            .Op(-15, 720)
                            .Maat(2055, 555)
                            .Midden()
                            .ZelfMaat()
                            .Voorgrond(letterkleur)
                            .Letter(24, Besturing::Vet)
                            .Verborgen()
                            .Uitgeschakeld());
}

std::vector<Besturing> Opmaaktabel()
{
    using S = Besturing::Soort;
    constexpr int Vet = Besturing::Vet;
    std::vector<Besturing> tabel{
        Besturing("img01", S::Afbeelding).Op(0, 0).Maat(11775, 8055),
        Spelrijen::Starten(),
        Spelrijen::TafelTekst(),
        Spelrijen::TafelGetal(),
        Besturing("lblInfo", S::Label)
            .Op(5640, 360)
            .Maat(5610, 480)
            .Midden()
            .ZelfMaat()
            .Tekst("bekijk de blokjes aandachtig")
            .Voorgrond(0x000000C0)
            .Letter(20.25, Vet)
            .Verborgen(),
    };
    VoegKaartrijToe(tabel, "picKaart1", "lblKaart1", 1200, 0x00C00000, 0x0000FFFF);
    VoegKaartrijToe(tabel, "picKaart2", "lblKaart2", 3360, 0x00C0C000, 0x00C00000);
    const std::vector<Besturing> onder{
        Besturing("imgControle", S::Afbeelding).Op(360, 5520).Maat(2535, 2415).Verborgen(),
        Besturing("lblAntwoord", S::Label)
            .Op(3045, 5880)
            .Maat(5970, 1125)
            .Midden()
            .ZelfMaat()
            .Voorgrond(0x000000C0)
            .Letter(48, Vet)
            .Verborgen(),
        Spelrijen::JeScore("lblScore5", 3120, 7320),
        Besturing("lblScore2", S::Label)
            .Op(5355, 7200)
            .Maat(315, 660)
            .Rechts()
            .ZelfMaat()
            .Voorgrond(0x000000C0)
            .Letter(27.75, Vet)
            .Verborgen(),
        Besturing("lblScore6", S::Label)
            .Op(5880, 7200)
            .Maat(2520, 660)
            .Rechts()
            .ZelfMaat()
            .Tekst("punten in")
            .Voorgrond(0x000000C0)
            .Letter(27.75, Vet)
            .Verborgen(),
        Besturing("lblAantalOefeningen", S::Label)
            .Op(8640, 7200)
            .Maat(315, 660)
            .ZelfMaat()
            .Voorgrond(0x000000C0)
            .Letter(27.75, Vet)
            .Verborgen(),
    };
    tabel.insert(tabel.end(), onder.begin(), onder.end());
    return tabel;
}

} // namespace

// The key group goes first: while QWidget's destructor takes the pieces down they still send
// focus and hide events, and the answers to them read this screen's state, gone by then.
frmPlommel5::~frmPlommel5()
{
    delete Blokjes;
}

frmPlommel5::frmPlommel5(const Diensten& d, QWidget* ouder) : frmKaartspel(5, d, true, ouder)
{
    Bouw(Opmaaktabel(), Paneel::Gewoon);
    ZetOpeningsprent("img01", QStringLiteral("kasteel3.jpg"));
    lblAntwoord = Vind<Etiket>("lblAntwoord");
    Boven = {VindReeks<Beeld>("picKaart1", AantalParen),
             VindReeks<Etiket>("lblKaart1", AantalParen),
             {},
             &txtOplossing1,
             &txtIndex1,
             &txtAntwoord1};
    Onder = {VindReeks<Beeld>("picKaart2", AantalParen),
             VindReeks<Etiket>("lblKaart2", AantalParen),
             {},
             &txtOplossing2,
             &txtIndex2,
             &txtAntwoord2};
    // A click on a card's back or on its face is the same click.
    Opmaak::KoppelKlik(Boven.pic, this, &frmPlommel5::picKaart1_Click);
    Opmaak::KoppelKlik(Boven.lbl, this, &frmPlommel5::picKaart1_Click);
    Opmaak::KoppelKlik(Onder.pic, this, &frmPlommel5::picKaart2_Click);
    Opmaak::KoppelKlik(Onder.lbl, this, &frmPlommel5::picKaart2_Click);
    // With the keys: arrows over the two rows, Enter or Space turns a card.
    std::vector<QWidget*> kaarten(Boven.pic.begin(), Boven.pic.end());
    kaarten.insert(kaarten.end(), Onder.pic.begin(), Onder.pic.end());
    Blokjes = new Toetsengroep(QStringLiteral("Blokjes"), kaarten, this);
    connect(Blokjes, &Toetsengroep::Gekozen, this, [this](int kaart) {
        if (kaart < AantalParen)
            picKaart1_Click(kaart);
        else
            picKaart2_Click(kaart - AantalParen);
    });

    tmrStart.setInterval(6000);
    tmrKaart.setInterval(3000);
    tmrKaart2.setInterval(3000);
    connect(&tmrStart, &QTimer::timeout, this, &frmPlommel5::tmrStart_Timer);
    connect(&tmrKaart, &QTimer::timeout, this, &frmPlommel5::tmrKaart_Timer);
    connect(&tmrKaart2, &QTimer::timeout, this, &frmPlommel5::tmrKaart2_Timer);

    Herstel();
}

void frmPlommel5::KaartenWeg()
{
    for (Kaartrij* rij : {&Boven, &Onder}) {
        for (int j = 0; j < AantalParen; ++j) {
            rij->lbl[j]->hide();
            rij->lbl[j]->setEnabled(false);
            rij->pic[j]->hide();
            rij->pic[j]->setEnabled(false);
        }
    }
    lblAntwoord->hide();
}

void frmPlommel5::KlaarZetten()
{
    frmKaartspel::KlaarZetten();
    // A new game starts with no card turned. tmrStart is left alone: a looking time that
    // was running still ends.
    txtKeuze = QStringLiteral("0");
}

void frmPlommel5::ScoreOpNul()
{
    frmKaartspel::ScoreOpNul();
    // Before the first turn the number stands alone, without its word.
    lblAantalOefeningen->setText(QStringLiteral("0"));
}

void frmPlommel5::TimersUit()
{
    tmrKaart.stop();
    tmrKaart2.stop();
}

void frmPlommel5::ToonSpel()
{
    for (int j = 0; j < AantalParen; ++j) {
        Boven.pic[j]->show();
        Onder.pic[j]->show();
    }
    frmKaartspel::ToonSpel();
}

void frmPlommel5::Beginnen()
{
    MaakKaarten();
    LegKaarten();
    for (int j = 0; j < AantalParen; ++j) {
        Boven.lbl[j]->show();
        Onder.lbl[j]->show();
    }
    NoemKaarten();
    // No click counts while the child looks at the cards, also when the looking time of a
    // game left by "Opnieuw beginnen" ran out in between and switched the cards on.
    ZetKaartenAan(false);
    tmrStart.start();
    Meld(lblInfo->text());
}

void frmPlommel5::MaakKaarten()
{
    diensten.toeval.Herzaai();
    LeesTafelEnSoort();
    const bool maal = Bewerking == Antwoordrecord::Soort::Maal;
    // One multiplier from each of 1-2, 3-4, 5-6, 7-8 and 9-10; or five different sums the
    // child should meet, chosen among all ten.
    const QVector<int> gekozen =
        Oefent() ? diensten.keuze.KiesSet(Bewerking, Tafel, AantalParen, 1) : QVector<int>();
    for (int i = 0; i < AantalParen; ++i) {
        Vermenigvuldigers[i] = Oefent()
                                   ? std::clamp(gekozen.value(i, 2 * i + 1), 1, 10)
                                   : 2 * i + 1 + Reeksregels::Geheel(diensten.toeval.Trek(), 2);
        const Kaartregels::Paar paar =
            Kaartregels::MaakPaar(maal, Tafel, Vermenigvuldigers[i], txtOperand);
        txtKaart1[i] = paar.vraag;
        txtKaart2[i] = paar.antwoord;
    }
}

void frmPlommel5::LegKaarten()
{
    const Kaartregels::Schikking& schikking = KiesSchikking(Kaartregels::SchikkingenBlokjes());
    for (int j = 0; j < AantalParen; ++j) {
        Boven.tag[j] = QString::number(schikking.eerste[j] + 1);
        Boven.lbl[j]->setText(txtKaart1[schikking.eerste[j]]);
        Onder.tag[j] = QString::number(schikking.tweede[j] + 1);
        Onder.lbl[j]->setText(txtKaart2[schikking.tweede[j]]);
    }
}

void frmPlommel5::tmrStart_Timer()
{
    lblInfo->setText(QStringLiteral("klik op de juiste blokjes"));
    tmrStart.stop();
    for (int j = 0; j < AantalParen; ++j) {
        Boven.lbl[j]->hide();
        Onder.lbl[j]->hide();
    }
    NoemKaarten();
    ZetKaartenAan(true);
    Meld(lblInfo->text());
    ZegOpdracht(lblInfo->text());
}

void frmPlommel5::picKaart1_Click(int index)
{
    DraaiOm(Boven, index);
}

void frmPlommel5::picKaart2_Click(int index)
{
    DraaiOm(Onder, index);
}

void frmPlommel5::DraaiOm(Kaartrij& rij, int index)
{
    // A turn is one card of each row: a second card of the row already turned in this turn,
    // or that card again, is not taken.
    if (txtKeuze == QStringLiteral("1") && RijVanDezeBeurt == &rij)
        return;
    if (txtKeuze == QStringLiteral("0"))
        BeurtBegon = diensten.tijd.Nu();
    lblAntwoord->setText(QString());
    rij.lbl[index]->show();
    // The card just turned, read aloud: a question or a number.
    ZegTekst(Kaartregels::Vraag(rij.lbl[index]->text()), Voorleesregel::Soort::Vraag);
    NoemKaarten();
    *rij.txtOplossing = rij.tag[index];
    *rij.txtIndex = QString::number(index);
    *rij.txtAntwoord = rij.lbl[index]->text();
    RijVanDezeBeurt = &rij;
    txtKeuze = QString::number(txtKeuze.toInt() + 1);
    if (txtKeuze == QStringLiteral("2"))
        ControleerAntwoord();
}

void frmPlommel5::ControleerAntwoord()
{
    const bool juist = txtOplossing1 == txtOplossing2;
    // Told while the card just turned still has the focus, before the pause takes it.
    MeldOordeel(juist, txtAntwoord1 + QLatin1Char(' ') + txtAntwoord2, Score + (juist ? 2 : 0),
                AantalBeurten + 1);
    // No click counts during the pause that follows.
    ZetKaartenAan(false);
    Beoordeel(juist, 2, txtAntwoord1 + QLatin1Char(' ') + txtAntwoord2);
    // A turn holds a card of each row, so the top card is one of this turn: its pair gives
    // the question and the answer it wants.
    const int paar = txtOplossing1.toInt() - 1;
    Noteer(Vermenigvuldigers[paar], txtAntwoord1, txtKaart2[paar], txtAntwoord2, juist, BeurtBegon);
    if (juist) {
        lblAntwoord->setText(txtAntwoord1 + QLatin1Char(' ') + txtAntwoord2);
        lblAntwoord->show();
        tmrKaart.start();
    } else {
        lblAntwoord->hide();
        lblAntwoord->setText(QString());
        tmrKaart2.start();
    }
    TelBeurt();
    txtKeuze = QStringLiteral("0");
    EindeAlsAllesGevonden();
}

void frmPlommel5::tmrKaart_Timer()
{
    const int boven = txtIndex1.toInt();
    const int onder = txtIndex2.toInt();
    Boven.pic[boven]->hide();
    Boven.lbl[boven]->hide();
    Onder.pic[onder]->hide();
    Onder.lbl[onder]->hide();
    WisTeken();
    imgControle->hide();
    tmrKaart.stop();
    // The found sum stays on the screen until the next card is turned.
    ZetKaartenAan(true);
}

void frmPlommel5::tmrKaart2_Timer()
{
    Boven.lbl[txtIndex1.toInt()]->hide();
    Onder.lbl[txtIndex2.toInt()]->hide();
    NoemKaarten();
    WisTeken();
    imgControle->hide();
    tmrKaart2.stop();
    ZetKaartenAan(true);
}

void frmPlommel5::ZetKaartenAan(bool aan)
{
    // The focus leaves the cards for the pause and comes back to them after it.
    if (!aan)
        Blokjes->Pauzeer();
    for (Kaartrij* rij : {&Boven, &Onder}) {
        for (int j = 0; j < AantalParen; ++j) {
            rij->pic[j]->setEnabled(aan);
            rij->lbl[j]->setEnabled(aan);
        }
    }
    if (aan)
        Blokjes->Hervat();
}

void frmPlommel5::NoemKaarten()
{
    for (const Kaartrij* rij : {&Boven, &Onder}) {
        for (int j = 0; j < AantalParen; ++j) {
            const QString naam =
                rij->lbl[j]->isHidden() ? QStringLiteral("blokje, dicht") : rij->lbl[j]->text();
            if (rij->pic[j]->accessibleName() != naam)
                rij->pic[j]->setAccessibleName(naam);
        }
    }
}
