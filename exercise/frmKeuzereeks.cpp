/*
 * The click-the-answer games on top of the question series. Each question runs VraagGesteld: the
 * solution is written, a place is drawn for it and wrong numbers for the others,
 * Kandidaten::Verdeel turns these into Tag, the labels and screen-reader names follow, and the
 * pieces set off with the focus in the key group. A choice by keys ends in Kies, as a click does;
 * Kies copies the piece's text into txtAntwoord and runs ControleerAntwoord, which stops the
 * pieces, shows "Volgende" and runs the core judging only for a numeric answer. cmdVolgende_Click
 * hides "Volgende" and asks the next question.
 */
#include "exercise/frmKeuzereeks.h"

#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Kader.h"
#include "basis/Toetsengroep.h"
#include "basis/Toeval.h"
#include "exercise/Kandidaten.h"
#include "exercise/Reeksregels.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

// Tag starts with one empty text per piece and Fout with one zero per wrong place: 5 pieces give 5
// and 4.
frmKeuzereeks::frmKeuzereeks(int nummer, int plaatsen, const Diensten& d, QWidget* ouder)
    : frmVraagreeks(nummer, d, false, ouder), Tag(plaatsen), Fout(plaatsen - 1)
{
}

// The key group goes first: while QWidget's destructor takes the pieces down they still send
// it focus and hide events, and its answers to them read this screen's state, gone by then.
frmKeuzereeks::~frmKeuzereeks()
{
    delete Stukken;
}

Besturing frmKeuzereeks::VraagRij(int x, int y)
{
    return Besturing("lblVraag", Besturing::Soort::Label)
        .Op(x, y)
        .Maat(3240, 1125)
        .Midden()
        .ZelfMaat()
        .Voorgrond(0x000000C0)
        .Letter(48, Besturing::Vet)
        .Verborgen();
}

Besturing frmKeuzereeks::AntwoordRij(int x, int y)
{
    return Besturing("lblAntwoord", Besturing::Soort::Label)
        .Op(x, y)
        .Maat(2460, 1125)
        .Midden()
        .ZelfMaat()
        .Voorgrond(0x000000C0)
        .Letter(48, Besturing::Vet)
        .Verborgen();
}

Besturing frmKeuzereeks::KandidaatRij(const QString& naam, int x, int y, quint32 kleur)
{
    return Besturing(naam, Besturing::Soort::Label)
        .Op(x, y)
        .Maat(825, 840)
        .Midden()
        .ZelfMaat()
        .Voorgrond(kleur)
        .Letter(36, Besturing::Vet);
}

void frmKeuzereeks::Bouw(std::vector<Besturing> tabel, const char* kandidaten)
{
    frmVraagreeks::Bouw(std::move(tabel), Paneel::Gewoon);
    lblVraag3 = Vind<Etiket>("lblVraag3");
    lblVraag4 = Vind<Etiket>("lblVraag4");
    lblAntwoord = Vind<Etiket>("lblAntwoord");
    // Tag's size is the piece count here, so one label is looked up per piece.
    KandidaatLabels = VindReeks<Etiket>(kandidaten, static_cast<int>(Tag.size()));
    connect(cmdVolgende, &QPushButton::clicked, this, &frmKeuzereeks::cmdVolgende_Click);
}

void frmKeuzereeks::MaakGroep(const char* naam, std::vector<QWidget*> stukken)
{
    Stukken = new Toetsengroep(QString::fromLatin1(naam), std::move(stukken), this);
    // Reached while a question is open; once it is judged only "Volgende" is.
    Stukken->ZetBereikbaar(
        [this](int) { return cmdVolgende->isHidden() && !lblVraag->isHidden(); });
    connect(Stukken, &Toetsengroep::Gekozen, this, &frmKeuzereeks::KiesMetToets);
    // An arrow starts the typing afresh.
    connect(Stukken, &Toetsengroep::Gefocust, this, [this] {
        // Typend is true only while Typ moves the focus itself, so the typed digits survive that
        // move and any other focus change clears them.
        if (!Typend)
            GetypteKeuze.clear();
    });
    NoemStukken();
}

void frmKeuzereeks::NoemStukken()
{
    for (int plaats = 0; plaats < static_cast<int>(Stukken->Leden().size()); ++plaats) {
        QWidget* stuk = Stukken->Leden()[plaats];
        const QString naam = Stuknaam(plaats);
        if (stuk->accessibleName() != naam)
            stuk->setAccessibleName(naam);
    }
}

void frmKeuzereeks::KlaarZetten()
{
    lstOefeningen->hide();
    imgControle->hide();
    for (Etiket* deel : {lblVraag, lblVraag2, lblVraag3, lblVraag4, lblAntwoord})
        deel->hide();
    ToonLopendeScore(false);
    ToonEindscore(false);
    ToonVolgende(false);
}

void frmKeuzereeks::ToonSpel()
{
    for (Etiket* deel : {lblVraag, lblVraag2, lblVraag3, lblVraag4})
        deel->show();
    ToonLopendeScore(true);
}

QString frmKeuzereeks::Antwoord() const
{
    return txtAntwoord;
}

void frmKeuzereeks::WisAntwoord()
{
    txtAntwoord.clear();
}

void frmKeuzereeks::VoorVraag()
{
    lblAntwoord->hide();
}

void frmKeuzereeks::VraagGesteld()
{
    // PlaatsAntwoorden reads txtOplossing, which must hold this question's solution by then; the
    // pieces set off only once they carry their numbers.
    SchrijfOplossing();
    PlaatsAntwoorden();
    StukkenVertrekken();
    GetypteKeuze.clear();
    Stukken->GeefFocus();
}

void frmKeuzereeks::ReeksGedaan()
{
    ToonEindscore(true);
    ToonLopendeScore(false);
    for (Etiket* deel : {lblVraag, lblVraag2, lblVraag3, lblVraag4})
        deel->hide();
    // The pieces that stay on the screen take the focus no more.
    Stukken->Herzie();
}

void frmKeuzereeks::PlaatsAntwoorden()
{
    // One draw after reseeding picks the solution's place among the Tag.size() pieces.
    diensten.toeval.Herzaai();
    JuistePlaats = static_cast<qint16>(
        Reeksregels::Geheel(diensten.toeval.Trek(), static_cast<int>(Tag.size())));
    KiesFouteAntwoorden();
    // Verdeel builds every piece's text from the solution, its place and the wrong numbers; the
    // labels and names then follow Tag.
    Tag = Kandidaten::Verdeel(txtOplossing, JuistePlaats, Fout);
    for (int plaats = 0; plaats < Tag.size(); ++plaats)
        KandidaatLabels[plaats]->setText(Tag[plaats]);
    NoemStukken();
}

void frmKeuzereeks::KiesFouteAntwoorden()
{
    // The wrong numbers fit the question on the screen, also when the panel shows another
    // kind or table by now.
    const int grens =
        Kandidaten::Bovengrens(Opgave.Bewerking == Antwoordrecord::Soort::Maal, Opgave.Tafel);
    // One draw per wrong place, each bounded by the limit for the question's kind and table.
    for (qint16& fout : Fout)
        fout = static_cast<qint16>(Kandidaten::Fout(diensten.toeval.Trek(), grens));
}

void frmKeuzereeks::Kies(int plaats)
{
    txtAntwoord = Tag[plaats];
    ControleerAntwoord();
}

void frmKeuzereeks::ControleerAntwoord()
{
    // The movement stops before the pieces are put back at rest, and before any verdict shows.
    TimersUit();
    ToonVolgende(true);
    StukkenTerug();
    Stukken->Herzie();
    GetypteKeuze.clear();
    // Whatever chose, "Volgende" is what comes next.
    cmdVolgende->setFocus();
    // A text that is no number counts as too late: it is announced and spoken, and the core
    // judging does not run.
    if (!Reeksregels::IsGetal(txtAntwoord)) {
        VraagNietMeerGelezen();
        Meld(QStringLiteral("te laat"));
        ZegTekst(QStringLiteral("te laat"), Voorleesregel::Soort::Oordeel);
        return;
    }
    // Saved before the core steps, so a rise afterwards tells this answer was right: 3 before and
    // 4 after reads as right.
    const qint16 juistVoor = AantalJuist;
    frmVraagreeks::ControleerAntwoord();
    lblAntwoord->setText(QStringLiteral("= ") + txtOplossing);
    lblAntwoord->show();
    MeldOordeel(AantalJuist > juistVoor, lblVraag->text() + QLatin1Char(' ') + lblAntwoord->text());
}

void frmKeuzereeks::cmdVolgende_Click()
{
    ToonVolgende(false);
    NieuweVraag();
}

void frmKeuzereeks::EnterGedrukt()
{
    // Typed digits take precedence over moving on.
    if (!GetypteKeuze.isEmpty())
        KiesGetypt();
    // As in the typed game, Enter moves on once the answer is judged.
    else if (VolgendeKlaar())
        cmdVolgende_Click();
}

void frmKeuzereeks::KiesMetToets(int plaats)
{
    // With digits typed, Enter or Space picks the piece showing that exact number, whichever piece
    // has the focus.
    if (!GetypteKeuze.isEmpty())
        KiesGetypt();
    else if (KanKiezen(plaats))
        Kies(plaats);
}

void frmKeuzereeks::KiesGetypt()
{
    // Only an exact match is chosen: with pieces showing 12 and 15, a typed 1 chooses nothing and
    // the typing is cleared.
    const int plaats = GetoondGetal(GetypteKeuze, true);
    GetypteKeuze.clear();
    if (plaats >= 0)
        Kies(plaats);
}

int frmKeuzereeks::GetoondGetal(const QString& begin, bool heel) const
{
    // The first piece in place order whose text matches, whose number shows and which takes a
    // choice; -1 when none does.
    for (int plaats = 0; plaats < Tag.size(); ++plaats) {
        const bool past = heel ? Tag[plaats] == begin : Tag[plaats].startsWith(begin);
        if (past && GetalTeZien(plaats) && KanKiezen(plaats))
            return plaats;
    }
    return -1;
}

void frmKeuzereeks::Typ(QChar cijfer)
{
    // A number that no piece shows starts again with this digit.
    GetypteKeuze += cijfer;
    if (GetoondGetal(GetypteKeuze, false) < 0)
        GetypteKeuze = cijfer;
    // An exact match wins over a prefix: with 36 before 3, typing 3 focuses the piece showing 3,
    // and a following 6 makes 36 and moves to that piece.
    int plaats = GetoondGetal(GetypteKeuze, true);
    if (plaats < 0)
        plaats = GetoondGetal(GetypteKeuze, false);
    // Not even the single digit matches a piece that shows and takes a choice: nothing is kept.
    if (plaats < 0) {
        GetypteKeuze.clear();
        return;
    }
    // The flag tells the Gefocust handler that this focus move came from typing.
    Typend = true;
    Stukken->Focus(plaats);
    Typend = false;
}

void frmKeuzereeks::keyPressEvent(QKeyEvent* gebeurtenis)
{
    const QString tekst = gebeurtenis->text();
    // The settings panel takes the keys while it is open.
    if (fraInstellen->isHidden() && tekst.size() == 1 && tekst[0].isDigit() &&
        tekst[0].unicode() < 128) {
        Typ(tekst[0]);
        return;
    }
    // Backspace takes off one typed digit; with nothing typed it goes to the series' own handling.
    if (gebeurtenis->key() == Qt::Key_Backspace && !GetypteKeuze.isEmpty()) {
        GetypteKeuze.chop(1);
        return;
    }
    frmVraagreeks::keyPressEvent(gebeurtenis);
}
