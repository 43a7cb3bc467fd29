/*
 * Runs game 3: each series fills ten tiles with table questions and lays them over an animal
 * picture drawn at random. A click on a tile, or Enter on it, opens that tile's question beside
 * the board. ControleerAntwoord checks the answer, and Beoordeel records it with its duration and
 * hides the tile when it is right, so solved tiles uncover the picture. The series ends in
 * EindeReeks once the judged answers reach txtAantalOefn, or in TijdOm when the clock runs out;
 * both reset the board through RuimBordOp. Vraagteller and GelezenVraag tie each read-aloud
 * callback to its own question.
 */
#include "games/spel3/frmPlommel3.h"

#include "exercise/Spelrijen.h"

#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Plaatjes.h"
#include "basis/Toetsengroep.h"
#include "basis/Toeval.h"
#include "exercise/Antwoordverslag.h"
#include "exercise/Gezicht.h"
#include "exercise/Oefenkeuze.h"
#include "exercise/Reeksregels.h"
#include "exercise/Scorelijn.h"
#include "exercise/Tijdbron.h"
#include "music/Geluid.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace
{

// Assembles the rows for Bouw in stacking order: the ten tiles, the question label inside each
// tile, the remaining pieces, then the faces.
std::vector<Besturing> Opmaaktabel()
{
    using S = Besturing::Soort;
    constexpr int Vet = Besturing::Vet;
    constexpr int VetOnderlijnd = Besturing::Vet | Besturing::Onderlijnd;
    std::vector<Besturing> tabel;
    // An earlier tile lies above a later one: tile 4 above tile 9 in the centre cell.
    for (int i = 0; i < Vakjesraster::AantalVakjes; ++i) {
        const QPoint plaats = Vakjesraster::Plaats(i);
        // Tiles start disabled and hidden; ToonSpel enables and shows them, and KlaarZetten
        // returns them to this state.
        tabel.push_back(Besturing(Besturing::Reeks("picVraag", i), S::Plaatvak)
                            .Op(plaats.x(), plaats.y())
                            .Maat(Vakjesraster::Breedte, Vakjesraster::Hoogte)
                            .Achtergrond(0x00C00000)
                            .VerdiepteRand()
                            .Uitgeschakeld()
                            .Verborgen());
    }
    for (int i = 0; i < Vakjesraster::AantalVakjes; ++i) {
        // Each question label lies inside its tile, 720 twips down. It is 360 twips in for the
        // centre tile 4 and 240 for every other tile, tile 9 included.
        tabel.push_back(Besturing(Besturing::Reeks("lblVraag", i), S::Label)
                            .In(Besturing::Reeks("picVraag", i))
                            .Op(Vakjesraster::VraagLinks(i), 720)
                            .Maat(1890, 660)
                            .ZelfMaat()
                            .Voorgrond(0x0000FFFF)
                            .Letter(27.75, Vet)
                            .Uitgeschakeld()
                            .Verborgen());
    }
    const std::vector<Besturing> rest{
        Spelrijen::Juist(9000, 3360),
        Spelrijen::Antwoordvak(9240, 2160),
        Spelrijen::Starten(),
        Besturing("imgMan", S::Afbeelding).Op(7680, 120).Maat(4215, 7815).Verborgen(),
        // The seconds lie on the stopwatch, so their row comes before it.
        Besturing("lblTijd", S::Label)
            .Op(9600, 6240)
            .Maat(750, 660)
            .Midden()
            .Tekst("30")
            .Voorgrond(0x00FFFF00)
            .Letter(27.75, Vet)
            .Verborgen(),
        Besturing("img03", S::Afbeelding).Op(8520, 5160).Maat(2775, 2715).Verborgen(),
        Besturing("lblKlik", S::Label)
            .Op(7680, 120)
            .Maat(4890, 720)
            .Midden()
            .ZelfMaat()
            .Tekst("klik op een vakje")
            .Voorgrond(0x000000FF)
            .Letter(27.75, Vet)
            .Verborgen(),
        Besturing("imgKlik", S::Afbeelding).Op(8160, 1080).Maat(3495, 6735).Verborgen(),
        Besturing("img02", S::Afbeelding).Op(0, 0).Maat(12015, 8055).VasteRand(),
        Spelrijen::Vraag("lblOpdracht", 8760, 720),
        Spelrijen::TikJeAntwoordIn("lblVraag5", 8280, 1560),
        // The hidden animal covers exactly the nine cells of the tiles.
        Besturing("img01", S::Afbeelding).Op(360, 1080).Maat(7215, 6855).VasteRand().Verborgen(),
        Spelrijen::Controle(8160, 3360).VasteRand(),
        Spelrijen::TafelGetal(),
        Spelrijen::TafelTekst("lblVraag3"),
        // The score line reads "score :", the score, "op", the number of judged answers;
        // the two numbers are sized to their text from a one-digit box.
        Spelrijen::Telling("lblAantalOefeningen", 11280, 4320),
        Spelrijen::Telling("lblScore", 9960, 4320).Rechts(),
        Besturing("lblScore3", S::Label)
            .Op(8280, 4440)
            .Maat(1380, 480)
            .Midden()
            .ZelfMaat()
            .Tekst("score :")
            .Voorgrond(0x00C00000)
            .Letter(20.25, VetOnderlijnd)
            .Verborgen(),
        Spelrijen::Op("lblScore4", 10440, 4320),
        Spelrijen::HoeveelIs("lblVraag4", 9000, 240),
    };
    // These rows come after the tiles, so the hidden animal img01 lies beneath them and shows only
    // where a tile has been hidden.
    tabel.insert(tabel.end(), rest.begin(), rest.end());
    for (Besturing& rij : Spelrijen::Gezichten(7560, 6960, 8880))
        tabel.push_back(std::move(rij));
    return tabel;
}

} // namespace

// The key group goes first: while QWidget's destructor takes the pieces down they still send
// focus and hide events, and the answers to them read this screen's state, gone by then.
frmPlommel3::~frmPlommel3()
{
    // Vakjes has this screen as its QObject parent; deleting it here removes it from the children,
    // so it is not deleted a second time.
    delete Vakjes;
}

frmPlommel3::frmPlommel3(const Diensten& d, QWidget* ouder) : frmOefening(3, d, true, ouder)
{
    Bouw(Opmaaktabel(), Paneel::KlokSpel3);
    ZetOpeningsprent("img02", QStringLiteral("kasteel2.jpg"));
    picVraag = VindReeks<Beeld>("picVraag", Vakjesraster::AantalVakjes);
    lblVraag = VindReeks<Etiket>("lblVraag", Vakjesraster::AantalVakjes);
    img01 = Vind<Beeld>("img01");
    img03 = Vind<Beeld>("img03");
    imgKlik = Vind<Beeld>("imgKlik");
    imgMan = Vind<Beeld>("imgMan");
    imgControle = Vind<Beeld>("imgControle");
    imgGoed = Vind<Beeld>("imgGoed");
    imgFout = Vind<Beeld>("imgFout");
    lblKlik = Vind<Etiket>("lblKlik");
    lblOpdracht = Vind<Etiket>("lblOpdracht");
    lblVraag3 = Vind<Etiket>("lblVraag3");
    lblVraag4 = Vind<Etiket>("lblVraag4");
    lblVraag5 = Vind<Etiket>("lblVraag5");
    lblScore = Vind<Etiket>("lblScore");
    lblScore3 = Vind<Etiket>("lblScore3");
    lblScore4 = Vind<Etiket>("lblScore4");
    lblAantalOefeningen = Vind<Etiket>("lblAantalOefeningen");
    lblTijd = Vind<Etiket>("lblTijd");
    txtAntwoord = Vind<QLineEdit>("txtAntwoord");
    txtAntwoord->setAccessibleName(lblVraag5->text());
    cmdControleer = Vind<QPushButton>("cmdControleer");

    Gezicht::ZetIn(imgGoed, imgFout);
    new Scorelijn({lblScore3, lblScore, lblScore4, lblAantalOefeningen});

    // A tile and the question printed on it answer a click alike.
    Opmaak::KoppelKlik(picVraag, this, &frmPlommel3::picVraag_Click);
    Opmaak::KoppelKlik(lblVraag, this, &frmPlommel3::lblVraag_Click);
    // With the keys: arrows over the tiles, Enter opens a question. Tile 9 lies beneath tile 4
    // and is reached only once tile 4 has gone.
    Vakjes = new Toetsengroep(QStringLiteral("Vakjes"),
                              std::vector<QWidget*>(picVraag.begin(), picVraag.end()), this);
    // Beoordeel hides tile 4 when its question is answered right, and RuimBordOp shows it again,
    // so tile 9 drops out of reach on each new board.
    Vakjes->ZetBereikbaar([this](int i) { return i != 9 || picVraag[4]->isHidden(); });
    // Choosing a tile with Enter goes the same way as clicking it.
    connect(Vakjes, &Toetsengroep::Gekozen, this, &frmPlommel3::KiesVakje);
    NoemVakjes();
    connect(cmdControleer, &QPushButton::clicked, this, &frmPlommel3::cmdControleer_Click);

    KoppelKlok(Klok, lblTijd, img03);
    connect(&Klok.tmrTijd, &QTimer::timeout, this, &frmPlommel3::tmrTijd_Timer);
    // Started only in RuimBordOp; its handler hides the last mark and stops it, so the mark stays
    // 1200 ms after a series ends.
    tmrControle.setInterval(1200);
    connect(&tmrControle, &QTimer::timeout, this, &frmPlommel3::tmrControle_Timer);

    Herstel();
}

void frmPlommel3::LaadPlaatjes()
{
    img03->setPixmap(Plaatjes::UitBeeld(QStringLiteral("chronometer.gif")));
    imgKlik->setPixmap(Plaatjes::UitBeeld(QStringLiteral("vraagteken1.gif")));
    imgMan->setPixmap(Plaatjes::UitBeeld(QStringLiteral("manmethond.gif")));
}

void frmPlommel3::KlaarZetten()
{
    for (QWidget* w : {img01, img03, imgKlik, imgMan, imgControle})
        w->hide();
    // The settings can be changed only before "Starten".
    mnuInstellen->setEnabled(true);
    // The explicit QWidget* list is needed because the pieces have different pointer types, which
    // a plain braced list in a range-for cannot deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblKlik, lblVraag2, lblVraag3, lblVraag4, lblVraag5, lblOpdracht, lblScore, lblScore3,
             lblScore4, lblAantalOefeningen, lblTijd, txtAntwoord})
        w->hide();
    cmdControleer->setEnabled(false);
    cmdControleer->hide();
    Klok.Beginwaarde();
    for (int i = 0; i < Vakjesraster::AantalVakjes; ++i) {
        lblVraag[i]->setText(QString());
        lblVraag[i]->setEnabled(false);
        lblVraag[i]->hide();
        picVraag[i]->setEnabled(false);
        picVraag[i]->hide();
    }
    // With every label emptied, each tile is named plain "vakje".
    NoemVakjes();
}

void frmPlommel3::ScoreOpNul()
{
    // 0 matches no question number, so a read-aloud callback still pending does nothing.
    GelezenVraag = 0;
    AantalJuist = 0;
    lblScore->setText(QStringLiteral("0"));
    AantalGemaakt = 0;
    lblAantalOefeningen->setText(QStringLiteral("0"));
}

void frmPlommel3::TimersUit()
{
    tmrControle.stop();
    Klok.Uit();
}

void frmPlommel3::ToonSpel()
{
    mnuInstellen->setEnabled(false);
    imgKlik->show();
    for (int i = 0; i < Vakjesraster::AantalVakjes; ++i) {
        lblVraag[i]->setEnabled(true);
        lblVraag[i]->show();
        picVraag[i]->setEnabled(true);
        picVraag[i]->show();
    }
    lblKlik->show();
    lblVraag2->show();
    lblVraag3->show();
}

void frmPlommel3::Beginnen()
{
    NieuweReeks();
    Vakjes->GeefFocus();
    // Announces the lblKlik instruction once the focus is on the tiles.
    Meld(lblKlik->text());
}

void frmPlommel3::NieuweReeks()
{
    imgControle->hide();
    // The tiles carry the kind their operator shows and the table they show, until the
    // series ends.
    Reekssoort = VraagSoort();
    // A text that is no number gives 0, as QString::toInt does on failure.
    Tafel = static_cast<qint16>(txtTafel->text().toInt());
    if (Reekssoort == Antwoordrecord::Soort::Maal)
        VulVakjesMaal();
    else
        VulVakjesDeel();
    KiesPrent();
}

void frmPlommel3::VulVakjesMaal()
{
    VulVakjes(true);
}

void frmPlommel3::VulVakjesDeel()
{
    VulVakjes(false);
}

void frmPlommel3::VulVakjes(bool maal)
{
    diensten.toeval.Herzaai();
    if (Oefent()) {
        // The sums the child should meet, a sum on two tiles at most.
        const QVector<int> set =
            diensten.keuze.KiesSet(Reekssoort, Tafel, Vakjesraster::AantalVakjes, 2);
        // A set shorter than ten leaves its missing tiles at multiplier 1, and every value is
        // clamped to 1 .. 10; for example, a set of 8 gives tiles 8 and 9 the multiplier 1.
        for (int i = 0; i < Vakjesraster::AantalVakjes; ++i)
            Vermenigvuldigers[i] = std::clamp(set.value(i, 1), 1, 10);
    } else {
        // Outside practice the tiles follow one of Vakjesraster's five fixed orders, each of which
        // uses every multiplier 1 .. 10 once.
        Volgorde = static_cast<qint16>(
            Reeksregels::Geheel(diensten.toeval.Trek(), Vakjesraster::AantalVolgordes));
        for (int i = 0; i < Vakjesraster::AantalVakjes; ++i)
            Vermenigvuldigers[i] = Vakjesraster::Vermenigvuldiger(Volgorde, i);
    }
    // For deeltafel the tile keeps the product: table 7 and multiplier 3 give txtVraag "21", to be
    // divided by 7; for maaltafel it keeps "3".
    for (int i = 0; i < Vakjesraster::AantalVakjes; ++i)
        txtVraag[i] = QString::number(maal ? Vermenigvuldigers[i] : Tafel * Vermenigvuldigers[i]);
    for (int i = 0; i < Vakjesraster::AantalVakjes; ++i)
        lblVraag[i]->setText(
            Reeksregels::Vraagtekst(txtVraag[i], txtOperand, QString::number(Tafel)));
    // The names are refreshed after the texts, so each tile is announced with its question.
    NoemVakjes();
}

void frmPlommel3::NoemVakjes()
{
    for (int i = 0; i < Vakjesraster::AantalVakjes; ++i) {
        const QString vraag = lblVraag[i]->text();
        // An empty question leaves the bare name "vakje" rather than one with a trailing space.
        picVraag[i]->setAccessibleName(vraag.isEmpty() ? QStringLiteral("vakje")
                                                       : QStringLiteral("vakje ") + vraag);
    }
}

void frmPlommel3::KiesPrent()
{
    diensten.toeval.Herzaai();
    // Draws which animal picture lies beneath the tiles for this series.
    const int k = Reeksregels::Geheel(diensten.toeval.Trek(), 10);
    img01->setPixmap(Plaatjes::UitBeeld(QStringLiteral("dieren%1.jpg").arg(k + 1)));
    img01->show();
}

void frmPlommel3::picVraag_Click(int index)
{
    KiesVakje(index);
}

void frmPlommel3::lblVraag_Click(int index)
{
    KiesVakje(index);
}

void frmPlommel3::KiesVakje(int vakje)
{
    const bool maal = Reekssoort == Antwoordrecord::Soort::Maal;
    // The solution is fixed at the click, from the tile's own number.
    txtOplossing = Reeksregels::Oplossing(maal, Tafel, txtVraag[vakje].toInt());
    GekozenVakje = static_cast<qint16>(vakje);
    lblOpdracht->setText(lblVraag[vakje]->text());
    // A fresh record, so no field of the previous question carries over.
    Opgave = Antwoordrecord();
    Opgave.Spel = Nummer();
    Opgave.Bewerking = Reekssoort;
    Opgave.Tafel = Tafel;
    // Getal holds the multiplier even for deeltafel, where the tile shows the product.
    Opgave.Getal = Vermenigvuldigers[vakje];
    Opgave.Vraag = lblOpdracht->text();
    imgControle->hide();
    imgKlik->hide();
    lblKlik->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblVraag4, lblVraag5, lblOpdracht, lblScore, lblScore3,
                                         lblScore4, lblAantalOefeningen, txtAntwoord})
        w->show();
    txtAntwoord->clear();
    txtAntwoord->setFocus();
    cmdControleer->setEnabled(true);
    cmdControleer->show();
    // The series clock goes on from where it stood; read aloud, it stands still while the
    // question is read.
    KlokVolgtSchakelaar();
    if (LeestVoor())
        Klok.Uit();
    // The answer time counts from here, the tile's question shown; another tile's
    // question counts from its own click.
    GesteldOp = diensten.tijd.Nu();
    Meld(QStringLiteral("hoeveel is ") + lblOpdracht->text());
    // Vraagteller numbers each opened question, and the callback below acts only while
    // GelezenVraag still holds that number. If tile 2 opens as question 5 and tile 6 as question 6
    // before the reading ends, the callback of 5 returns at once. Judging sets GelezenVraag to 0,
    // so a late callback never restarts the clock or moves GesteldOp.
    const int vraag = ++Vraagteller;
    if (ZegVraag(lblOpdracht->text(), [this, vraag] {
            if (GelezenVraag != vraag)
                return;
            GelezenVraag = 0;
            GesteldOp = diensten.tijd.Nu();
            KlokVolgtSchakelaar();
        }))
        GelezenVraag = vraag;
}

QString frmPlommel3::Opdracht() const
{
    // The instruction is "klik op een vakje", the text lblKlik is given in the table.
    return lblKlik->text();
}

void frmPlommel3::cmdControleer_Click()
{
    ControleerAntwoord();
}

void frmPlommel3::ControleerAntwoord()
{
    // The clock stops before validation, and setting GelezenVraag to 0 keeps a pending read-aloud
    // callback from starting it again.
    Klok.Uit();
    GelezenVraag = 0;
    // After a message the clock waits for the next tile click.
    if (!ValideerAntwoord(txtAntwoord))
        return;
    // Beoordeel raises AantalJuist only for a right answer, so comparing with this copy tells
    // right from wrong.
    const qint16 juistVoor = AantalJuist;
    Beoordeel(false);
    // Only answers that pass validation are counted here; a timed-out answer is judged in TijdOm
    // but not counted.
    ++AantalGemaakt;
    lblAantalOefeningen->setText(QString::number(AantalGemaakt));
    // Joins the four score labels, for example "score : 3 op 4", which becomes "juist, score : 3
    // op 4" after a right answer.
    const QString score = QStringList{lblScore3->text(), lblScore->text(), lblScore4->text(),
                                      lblAantalOefeningen->text()}
                              .join(QLatin1Char(' '));
    const QString oordeel =
        (AantalJuist > juistVoor ? QStringLiteral("juist, ") : QStringLiteral("fout, ")) + score;
    ZegOordeel(AantalJuist > juistVoor);
    // The series ends when the number of judged answers equals the count in txtAantalOefn.
    const bool einde = AantalGemaakt == txtAantalOefn.toInt();
    if (einde) {
        // Told before the box, while the answer box still has the focus.
        Meld(oordeel);
        EindeReeks();
    }
    // At the end the mark lies beneath the man with the dog.
    imgControle->show();
    SluitVraag();
    // Back to the tiles, at the tile just answered or, when it went, the nearest.
    if (!einde) {
        Vakjes->GeefFocus();
        Meld(oordeel);
    }
}

void frmPlommel3::Beoordeel(bool tijdOp)
{
    // Starts from the record KiesVakje filled, then adds the answer, the solution, the verdict and
    // the time since GesteldOp.
    Antwoordrecord oordeel = Opgave;
    oordeel.Oplossing = txtOplossing;
    oordeel.Antwoord = txtAntwoord->text();
    oordeel.Juist = Reeksregels::IsJuist(oordeel.Oplossing, oordeel.Antwoord);
    oordeel.DuurMs = diensten.tijd.Nu() - GesteldOp;
    oordeel.TijdOp = tijdOp;
    // Only the score rises here; the caller counts the answer.
    if (oordeel.Juist) {
        ++AantalJuist;
        lblScore->setText(QString::number(AantalJuist));
    }
    // The mark takes the face's picture now; ControleerAntwoord shows it and TijdOm does not.
    imgControle->setPixmap((oordeel.Juist ? imgGoed : imgFout)->pixmap());
    diensten.geluid.Speel(oordeel.Juist ? Geluid::Effect::Goed : Geluid::Effect::Fout);
    if (oordeel.Juist) {
        // A right answer hides its tile and label, uncovering that part of img01; for tile 4 it
        // also makes tile 9 reachable.
        lblVraag[GekozenVakje]->hide();
        picVraag[GekozenVakje]->hide();
    }
    diensten.verslag.Noteer(oordeel);
}

void frmPlommel3::EindeReeks()
{
    QString melding;
    QString titel;
    // Full marks are read from lblScore's text, which Beoordeel sets to AantalJuist.
    if (lblScore->text().toInt() == 10) {
        diensten.geluid.Speel(Geluid::Effect::Applaus);
        melding = QStringLiteral("Je hebt alle 10 oefeningen JUIST opgelost.");
        titel = QStringLiteral("PROFICIAT ! EEN PRIMA RESULTAAT !");
    } else {
        melding = QStringLiteral("Je maakte 10 oefeningen.");
        titel = QStringLiteral("EINDE VAN DE REEKS OEFENINGEN.");
    }
    ToonEinde(melding, titel);
    RuimBordOp();
}

void frmPlommel3::RuimBordOp()
{
    // Every tile comes back, empty and disabled, and covers the picture again.
    for (int i = 0; i < Vakjesraster::AantalVakjes; ++i) {
        lblVraag[i]->setText(QString());
        lblVraag[i]->setEnabled(false);
        picVraag[i]->show();
        picVraag[i]->setEnabled(false);
    }
    NoemVakjes();
    for (QWidget* w : {lblScore, lblScore3, lblScore4, lblAantalOefeningen})
        w->hide();
    // Lets the last mark stand for 1200 ms before tmrControle_Timer hides it.
    tmrControle.start();
    Klok.Toon(false);
    imgMan->show();
}

void frmPlommel3::SluitVraag()
{
    cmdControleer->setEnabled(false);
    cmdControleer->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblVraag4, lblVraag5, lblOpdracht, txtAntwoord})
        w->hide();
}

void frmPlommel3::tmrControle_Timer()
{
    imgControle->hide();
    tmrControle.stop();
}

void frmPlommel3::tmrTijd_Timer()
{
    if (Klok.Tik())
        TijdOm();
}

void frmPlommel3::TijdOm()
{
    Klok.Uit();
    GelezenVraag = 0;
    // The open answer is judged as it stands, without the number test; the mark is not
    // shown and the answer is not counted, but it was judged and is handed on.
    Beoordeel(true);
    ToonEinde(QStringLiteral("Je hebt alle tijd opgebruikt."),
              QStringLiteral("OEPS ! DE TIJD IS VERSTREKEN !"));
    RuimBordOp();
    // SluitVraag hides the answer box and the button, since the time can run out while a question
    // is open.
    SluitVraag();
}

void frmPlommel3::EnterGedrukt()
{
    // Enter judges only while a question is open, with its button shown and enabled; otherwise
    // this screen does nothing with it.
    if (!cmdControleer->isHidden() && cmdControleer->isEnabled())
        cmdControleer_Click();
}
