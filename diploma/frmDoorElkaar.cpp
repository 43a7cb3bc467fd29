/*
 * Runs one series of mixed table sums in a window. The constructor builds the controls from
 * Indeling, looks them up by name, wires the buttons, the timer and the clock box, feeds the
 * child's stored answers into Model and Kiezer, then calls Begin. Begin resets the counters and
 * the bar, and NieuweVraag sets Fase to Vraag and asks the next sum: first the queued Eerst sums,
 * then Kiezer's choice. Beoordeel grades, records the answer in Model, Kiezer and the report, and
 * sets Fase to Oordeel. Volgende then leads back to NieuweVraag until Gemaakt reaches Reeks, when
 * Einde sets Fase to Einde; the check, next and timer handlers and the Enter key act only in their
 * own phase.
 */
#include "diploma/frmDoorElkaar.h"

#include "diploma/Tafelvenster.h"
#include "spraak/Voorlezer.h"

#include "basis/Aankondiging.h"
#include "basis/Achtergrondvlak.h"
#include "basis/Beeld.h"
#include "basis/Besturing.h"
#include "basis/EnterKnop.h"
#include "basis/Etiket.h"
#include "basis/Kleuren.h"
#include "basis/Opmaak.h"
#include "basis/Plaatjes.h"
#include "diploma/Diplomainstelling.h"
#include "diploma/Tafelgegevens.h"
#include "diploma/Tafelsterren.h"
#include "exercise/Antwoordcontrole.h"
#include "exercise/Antwoordverslag.h"
#include "exercise/Knopwacht.h"
#include "exercise/Reeksregels.h"
#include "exercise/Tijdbron.h"
#include "music/Geluid.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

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
    // The names here are the keys the constructor, Begin and Einde pass to Opmaak::Vind, so
    // renaming one means renaming it there too. cmdControleer and cmdVolgende share one spot:
    // NieuweVraag and Beoordeel show one and hide the other, and cmdVolgende starts hidden.
    return {
        Besturing("lblTitel", S::Label)
            .Op(360, 240)
            .Maat(12000, 600)
            .Tekst("Oefen door elkaar")
            .Voorgrond(Rood)
            .Letter(21.75, Vet | Besturing::Onderlijnd),
        Besturing("lblTafels", S::Label)
            .Op(360, 900)
            .Maat(12000, 420)
            .Voorgrond(Donkerblauw)
            .Letter(12, Vet),
        Besturing("lblHoeveel", S::Label)
            .Op(1200, 1680)
            .Maat(3000, 540)
            .Tekst("Hoeveel is")
            .Voorgrond(0x00000000)
            .Letter(20.25, Vet),
        Besturing("lblVraag", S::Label)
            .Op(600, 2280)
            .Maat(4800, 900)
            .Midden()
            .Voorgrond(0x000000C0)
            .Letter(36, Vet),
        Besturing("txtAntwoord", S::Tekstvak)
            .Op(1440, 3480)
            .Maat(1800, 660)
            .Midden()
            .Achtergrond(Lichtgeel)
            .Voorgrond(Donkerblauw)
            .Letter(24, Vet)
            .MaxLengte(6),
        Besturing("cmdControleer", S::Knop)
            .Op(3480, 3480)
            .Maat(1560, 660)
            .Tekst("Juist ?")
            .Letter(14, Vet),
        Besturing("cmdVolgende", S::Knop)
            .Op(3480, 3480)
            .Maat(1560, 660)
            .Tekst("Volgende")
            .Letter(14, Vet)
            .Verborgen(),
        Besturing("lblVerbetering", S::Label)
            .Op(600, 4440)
            .Maat(6000, 840)
            .Midden()
            .Voorgrond(Rood)
            .Letter(30, Vet),
        Besturing("imgControle", S::Afbeelding).Op(7200, 1680).Maat(2400, 2400).Verborgen(),
        Besturing("imgKlok", S::Afbeelding).Op(10080, 1680).Maat(1800, 1760).Verborgen(),
        Besturing("lblTijd", S::Label)
            .Op(10560, 2760)
            .Maat(840, 600)
            .Midden()
            .Voorgrond(0x00FFFF00)
            .Letter(24, Vet)
            .Verborgen(),
        Besturing("chkTijd", S::Vinkje)
            .Op(10080, 3600)
            .Maat(2280, 360)
            .Tekst("met de klok")
            .Achtergrond(Lichtgeel)
            .Letter(11),
        Besturing("lblScore", S::Label)
            .Op(360, 6600)
            .Maat(8000, 480)
            .Voorgrond(Donkerblauw)
            .Letter(16, Vet),
        Besturing("cmdOpnieuw", S::Knop)
            .Op(360, 7440)
            .Maat(2880, 600)
            .Tekst("Nog een reeks")
            .Letter(12, Vet)
            .Verborgen(),
        Besturing("cmdTerug", S::Knop)
            .Op(8400, 7440)
            .Maat(3960, 600)
            .Tekst("Terug naar Mijn tafels")
            .Letter(12),
    };
}

} // namespace

// Set holds every sum of the chosen tables and kinds, the pool Kiezer picks from. Eerst is this
// window's own queue, which NieuweVraag empties from the front.
frmDoorElkaar::frmDoorElkaar(const QString& naam, const QVector<int>& tafels, bool maal, bool deel,
                             const QVector<Tafelsom>& eerst, const Diplomadiensten& d,
                             QWidget* ouder)
    : QMainWindow(ouder, Qt::Window), Kind(naam), Set(Tafelsom::Van(tafels, maal, deel)),
      Eerst(eerst), diensten(d), Vlak(new Achtergrondvlak)
{
    // The controls must exist before the lookups below, so Richt has to run first.
    Tafelvenster::Richt(*this, Vlak, "frmDoorElkaar", QStringLiteral("Oefen door elkaar"), Perzik,
                        Indeling());
    lblVraag = Opmaak::Vind<Etiket>(Vlak, "lblVraag");
    lblVerbetering = Opmaak::Vind<Etiket>(Vlak, "lblVerbetering");
    lblScore = Opmaak::Vind<Etiket>(Vlak, "lblScore");
    txtAntwoord = Opmaak::Vind<QLineEdit>(Vlak, "txtAntwoord");
    txtAntwoord->setAccessibleName(QStringLiteral("Tik je antwoord in"));
    cmdControleer = Opmaak::Vind<QPushButton>(Vlak, "cmdControleer");
    cmdVolgende = Opmaak::Vind<QPushButton>(Vlak, "cmdVolgende");
    cmdOpnieuw = Opmaak::Vind<QPushButton>(Vlak, "cmdOpnieuw");
    cmdTerug = Opmaak::Vind<QPushButton>(Vlak, "cmdTerug");
    chkTijd = Opmaak::Vind<QCheckBox>(Vlak, "chkTijd");
    imgControle = Opmaak::Vind<Beeld>(Vlak, "imgControle");
    auto* klok = Opmaak::Vind<Beeld>(Vlak, "imgKlok");
    klok->setPixmap(Plaatjes::UitBeeld(QStringLiteral("chronometer.gif")));
    Klok.Koppel(Opmaak::Vind<QLabel>(Vlak, "lblTijd"), klok);
    // keyPressEvent lets Enter move past a verdict only once VolgendeWacht reports Klaar.
    VolgendeWacht = new Knopwacht(cmdVolgende, diensten.tijd);

    // The series' bar, under the question, in the design's units like the rest.
    prgReeks = new QProgressBar(Vlak->Ontwerp());
    // The bar is placed by hand rather than through Indeling, so its position is converted with
    // Kleuren::NaarPixels from the same units. It shows, for example, "3 van 20".
    prgReeks->setObjectName("prgReeks");
    prgReeks->setGeometry(Kleuren::NaarPixels(360), Kleuren::NaarPixels(5760),
                          Kleuren::NaarPixels(12000), Kleuren::NaarPixels(480));
    prgReeks->setFormat(QStringLiteral("%v van %m"));
    prgReeks->setAccessibleName(QStringLiteral("hoe ver de reeks is"));

    // This Diplomainstelling is only a carrier for TafelTekst and SoortTekst, so the heading reads
    // the same as on a diploma.
    Diplomainstelling uitleg;
    uitleg.Tafels = tafels;
    uitleg.Maal = maal;
    uitleg.Deel = deel;
    Opmaak::Vind<Etiket>(Vlak, "lblTafels")
        ->setText(uitleg.TafelTekst() + QStringLiteral(", ") + uitleg.SoortTekst());

    connect(cmdControleer, &QPushButton::clicked, this, &frmDoorElkaar::cmdControleer_Click);
    connect(cmdVolgende, &QPushButton::clicked, this, &frmDoorElkaar::cmdVolgende_Click);
    connect(cmdOpnieuw, &QPushButton::clicked, this, &frmDoorElkaar::cmdOpnieuw_Click);
    connect(cmdTerug, &QPushButton::clicked, this, &frmDoorElkaar::cmdTerug_Click);
    connect(&Klok.tmrTijd, &QTimer::timeout, this, &frmDoorElkaar::tmrTijd_Timer);
    // The clock's visibility follows the box. Turning it on starts the clock only while a question
    // is open, so ticking it during a verdict or at the end starts nothing.
    connect(chkTijd, &QCheckBox::toggled, this, [this](bool aan) {
        Klok.Toon(aan);
        if (!aan)
            Klok.Uit();
        else if (Fase == Stand::Vraag)
            Klok.Aan();
    });
    for (QPushButton* knop : {cmdOpnieuw, cmdTerug})
        EnterKnop::Op(knop);
    setTabOrder(txtAntwoord, cmdControleer);
    setTabOrder(cmdControleer, cmdVolgende);
    setTabOrder(cmdVolgende, chkTijd);
    setTabOrder(chkTijd, cmdOpnieuw);
    setTabOrder(cmdOpnieuw, cmdTerug);

    // The chooser starts from everything the child answered before.
    for (const Leerstand::Gedateerd& antwoord : diensten.gegevens.Antwoorden(Kind)) {
        Model.Verwerk(antwoord.Antwoord, antwoord.MomentMs);
        Kiezer.Verwerk(antwoord.Antwoord, antwoord.MomentMs);
    }
    // chkTijd is not ticked in Indeling, and its toggled signal has not fired yet, so the clock is
    // hidden here to match.
    Klok.Toon(false);
    Begin();
}

void frmDoorElkaar::Begin()
{
    // The series is at least Reekslengte long, and longer when more sums are queued. With 25 in
    // Eerst it is 25 and all are asked. With 3 queued it is 20: 3 queued, then 17 chosen. Since
    // every queued sum is asked, a later "Nog een reeks" starts with an empty queue and a length
    // of 20.
    Reeks = std::max<int>(Reekslengte, static_cast<int>(Eerst.size()));
    Juist = 0;
    Gemaakt = 0;
    prgReeks->setRange(0, Reeks);
    prgReeks->setValue(0);
    cmdOpnieuw->hide();
    lblScore->clear();
    // Einde hid these, so they must be shown again when "Nog een reeks" restarts.
    for (QWidget* deel : std::initializer_list<QWidget*>{lblVraag, txtAntwoord,
                                                         Opmaak::Vind<Etiket>(Vlak, "lblHoeveel")})
        deel->show();
    if (diensten.voorlezer)
        diensten.voorlezer->ZegOpdracht(Opmaak::Vind<Etiket>(Vlak, "lblTitel")->text() +
                                        QStringLiteral(": ") +
                                        Opmaak::Vind<Etiket>(Vlak, "lblTafels")->text());
    NieuweVraag();
}

void frmDoorElkaar::NieuweVraag()
{
    imgControle->hide();
    lblVerbetering->clear();
    cmdVolgende->hide();
    cmdVolgende->setEnabled(false);
    // The end test comes before a sum is picked, so the Volgende after the last verdict leads
    // straight to Einde.
    if (Gemaakt >= Reeks) {
        Einde();
        return;
    }
    if (!Eerst.isEmpty())
        Som = Eerst.takeFirst();
    else
        Som = Kiezer.Kies(Set, Model, diensten.toeval, diensten.gegevens.NuMs());
    Fase = Stand::Vraag;
    lblVraag->setText(Som.Vraag());
    txtAntwoord->clear();
    txtAntwoord->setReadOnly(false);
    cmdControleer->show();
    cmdControleer->setEnabled(true);
    txtAntwoord->setFocus();
    Klok.Beginwaarde();
    // With a reader this is set again in gehoord. Without one, gehoord runs at once and the two
    // values match.
    GesteldOp = diensten.tijd.Nu();
    Aankondiging::Meld(this, QStringLiteral("hoeveel is ") + Som.Vraag());
    // Read aloud, the clock and the answer's time start once the question has been heard, so
    // that a child who listens is not slower than one who reads.
    const auto gehoord = [this] {
        // The reader may finish after the child has already answered. This check keeps a late
        // callback from moving GesteldOp or restarting the clock.
        if (Fase != Stand::Vraag)
            return;
        GesteldOp = diensten.tijd.Nu();
        if (chkTijd->isChecked())
            Klok.Aan();
    };
    if (diensten.voorlezer)
        diensten.voorlezer->ZegVraag(Som.Vraag(), this, gehoord);
    else
        gehoord();
}

void frmDoorElkaar::cmdControleer_Click()
{
    if (Fase != Stand::Vraag)
        return;
    // The clock stops while the answer is checked, so time spent on Valideer's message does not
    // count. If the check fails, the clock resumes only when the box is ticked.
    Klok.Uit();
    if (!Antwoordcontrole::Valideer(this, diensten.meldingen, txtAntwoord)) {
        if (chkTijd->isChecked())
            Klok.Aan();
        return;
    }
    Beoordeel(false);
}

void frmDoorElkaar::tmrTijd_Timer()
{
    // Only a tick that Klok.Tik reports as the end goes on.
    if (Fase != Stand::Vraag || !Klok.Tik())
        return;
    Klok.Uit();
    // A text that is no number waits for "Juist ?", which tells the child why, as in game 1.
    const QString antwoord = txtAntwoord->text();
    // An empty field is graded as a time-out. Only a non-empty, non-numeric text waits.
    if (!antwoord.isEmpty() && !Reeksregels::IsGetal(antwoord))
        return;
    Beoordeel(true);
}

void frmDoorElkaar::Beoordeel(bool tijdOp)
{
    Antwoordrecord opgave;
    opgave.Spel = Tafelsterren::SpelDoorElkaar;
    opgave.Bewerking = Som.Soort;
    opgave.Tafel = Som.Tafel;
    opgave.Getal = Som.Getal;
    opgave.Vraag = Som.Vraag();
    // The time taken runs from GesteldOp, which is when the question was heard, not when it
    // appeared.
    const Antwoordrecord oordeel = Antwoordcontrole::Beoordeel(
        opgave, txtAntwoord->text(), diensten.tijd.Nu() - GesteldOp, tijdOp);
    // One moment serves both Model and Kiezer, so they record the answer at the same time.
    const qint64 nu = diensten.gegevens.NuMs();
    Model.Verwerk(oordeel, nu);
    Kiezer.Verwerk(oordeel, nu);
    diensten.verslag.Noteer(oordeel);

    // Fase changes before the widgets do, so a timer tick or Enter arriving now is ignored by the
    // Vraag-only handlers.
    Fase = Stand::Oordeel;
    ++Gemaakt;
    if (oordeel.Juist)
        ++Juist;
    prgReeks->setValue(Gemaakt);
    diensten.geluid.Speel(oordeel.Juist ? Geluid::Effect::Goed : Geluid::Effect::Fout);
    imgControle->setPixmap(Plaatjes::UitBeeld(oordeel.Juist ? QStringLiteral("goed.gif")
                                                            : QStringLiteral("fout.gif")));
    imgControle->show();
    // The correction at once: a child learns from the right answer, not from the face alone.
    if (!oordeel.Juist)
        lblVerbetering->setText(Som.Verbetering());
    if (diensten.voorlezer)
        diensten.voorlezer->ZegOordeel(oordeel.Juist,
                                       oordeel.Juist ? QString() : Som.Verbetering());
    lblScore->setText(QStringLiteral("je score : %1 op %2").arg(Juist).arg(Gemaakt));
    txtAntwoord->setReadOnly(true);
    // This is read before the hide, because hiding the focused button moves focus elsewhere.
    // Volgende takes focus when the check button had it or the field lost it; otherwise focus
    // stays in the read-only field.
    const bool knopHadFocus = cmdControleer->hasFocus();
    cmdControleer->hide();
    cmdControleer->setEnabled(false);
    cmdVolgende->setEnabled(true);
    cmdVolgende->show();
    if (knopHadFocus || !txtAntwoord->hasFocus())
        cmdVolgende->setFocus();
    // A time-out replaces the verdict text whatever the grade, for example "de tijd is om, 7 x 8 =
    // 56, je score : 3 op 5".
    QString melding =
        oordeel.Juist ? QStringLiteral("juist") : QStringLiteral("fout, ") + Som.Verbetering();
    if (tijdOp)
        melding = QStringLiteral("de tijd is om, ") + Som.Verbetering();
    Aankondiging::Meld(this, melding + QStringLiteral(", ") + lblScore->text());
}

void frmDoorElkaar::cmdVolgende_Click()
{
    // A click outside the verdict phase does nothing.
    if (Fase == Stand::Oordeel)
        NieuweVraag();
}

void frmDoorElkaar::Einde()
{
    Fase = Stand::Einde;
    Klok.Uit();
    cmdControleer->hide();
    for (QWidget* deel : std::initializer_list<QWidget*>{lblVraag, txtAntwoord,
                                                         Opmaak::Vind<Etiket>(Vlak, "lblHoeveel")})
        deel->hide();
    // Reeks is at least 20, so Gemaakt is never zero here. Applause needs every sum of the series
    // right.
    if (Juist == Gemaakt)
        diensten.geluid.Speel(Geluid::Effect::Applaus);
    lblScore->setText(QStringLiteral("Klaar! je score : %1 op %2").arg(Juist).arg(Gemaakt));
    cmdOpnieuw->show();
    cmdOpnieuw->setFocus();
    Aankondiging::Meld(this, lblScore->text());
    if (diensten.voorlezer)
        diensten.voorlezer->Zeg(lblScore->text(), Voorlezer::Soort::Melding);
}

void frmDoorElkaar::cmdOpnieuw_Click()
{
    Begin();
}

// The clock stops before the signal, so it does not keep ticking once the caller leaves this
// window.
void frmDoorElkaar::cmdTerug_Click()
{
    Klok.Uit();
    emit TerugGekozen();
}

void frmDoorElkaar::keyPressEvent(QKeyEvent* gebeurtenis)
{
    // Enter does the phase's own action. At the end it follows the focus: Terug when Terug holds
    // it, otherwise a new series. Escape always goes back, and other keys reach the base class.
    switch (gebeurtenis->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held Enter answers once: its repeats would run through the verdict.
        if (gebeurtenis->isAutoRepeat())
            return;
        if (Fase == Stand::Vraag)
            cmdControleer_Click();
        else if (Fase == Stand::Oordeel && VolgendeWacht->Klaar())
            cmdVolgende_Click();
        else if (Fase == Stand::Einde && focusWidget() == cmdTerug)
            cmdTerug_Click();
        else if (Fase == Stand::Einde)
            cmdOpnieuw_Click();
        return;
    case Qt::Key_Escape:
        cmdTerug_Click();
        return;
    default:
        QMainWindow::keyPressEvent(gebeurtenis);
    }
}
