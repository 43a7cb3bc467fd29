/*
 * Tests the game-1 screen, where the child types the answer to a multiplication or division
 * question and confirms it against a clock. Before each test a fresh bundle of fakes is built and
 * a new, shown screen is made from its services. Start queues the draws that decide the questions
 * and clicks "Starten"; Antwoord types a text and clicks "Juist ?". Checks read widgets by object
 * name, plus the fakes' records of boxes shown, sounds played and answers reported. The clock is
 * driven by calling the timer slot tick by tick rather than by waiting.
 */
#include "Reekstest.h"
#include "Spelomgeving.h"
#include "basis/Beeld.h"
#include "exercise/Gezicht.h"
#include "exercise/Reeksregels.h"
#include "games/spel1/frmPlommel1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using Effect = Geluid::Effect;
using Icoon = Meldingen::Icoon;

// Each slot is one scenario; the _data slots feed their rows to the slot of the same name.
class tst_frmPlommel1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void volledigeReeks_data();
    void volledigeReeks();
    void antwoordWordtAlsTekstBeoordeeld_data();
    void antwoordWordtAlsTekstBeoordeeld();
    void foutieveInvoerTeltNiets_data();
    void foutieveInvoerTeltNiets();
    void vraagEnOplossing_data();
    void vraagEnOplossing();
    void tijdOm_data();
    void tijdOm();
    void tijdOmBijDeTiendeVraagEindigtDeReeks();
    void zonderKlokGeenTijd();
    void instellingenOverlevenOpnieuwMaarGeenNieuwScherm();
    void tafelWordtBijElkeVraagGelezen();
    void enterAntwoordtEnGaatVerder();
    void enterSluitHetPaneel();
    void opnieuwMiddenInDeReeks();
    void lijstToontGeenHuidigeRij_data();
    void lijstToontGeenHuidigeRij();
    void elkOordeelGaatDoorMetZijnTijd();
    void deSoortWachtOpHetHerstel();

private:
    // Looks a child up by object name on the current screen; findChild gives null when no child
    // has that name.
    template <class T> T* Vind(const char* naam) { return scherm->findChild<T*>(naam); }
    void Start(QList<int> vermenigvuldigers);
    void Antwoord(const QString& tekst);

    // The fake random source, boxes, sounds, time and report that the screen is built with; tests
    // steer and inspect the screen through it.
    std::unique_ptr<Spelomgeving> omgeving;
    // QPointer turns null when the screen is destroyed, so deleting it again in cleanup is
    // harmless after a test has deleted it itself.
    QPointer<frmPlommel1> scherm;
};

void tst_frmPlommel1::initTestCase()
{
    QApplication::setStyle("Fusion");
    // The C locale keeps number texts from depending on the machine's locale settings.
    QLocale::setDefault(QLocale::c());
}

void tst_frmPlommel1::init()
{
    omgeving = std::make_unique<Spelomgeving>();
    // The screen must be shown, or isVisible would be false for every widget and the visibility
    // checks would mean nothing.
    scherm = new frmPlommel1(omgeving->diensten);
    scherm->show();
}

void tst_frmPlommel1::cleanup()
{
    // The screen goes before the environment whose services it was built with.
    delete scherm;
    omgeving.reset();
}

void tst_frmPlommel1::Start(QList<int> vermenigvuldigers)
{
    // DrawVoor turns multiplier k into the draw that yields it; the draws are queued in the order
    // the questions take them.
    for (int k : vermenigvuldigers)
        omgeving->toeval.Trekkingen << NepToeval::DrawVoor(k);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
}

void tst_frmPlommel1::Antwoord(const QString& tekst)
{
    auto* vak = Vind<QLineEdit>("txtAntwoord");
    // Cleared first, so the typed text does not add to a previous answer.
    vak->clear();
    QTest::keyClicks(vak, tekst);
    QTest::mouseClick(Vind<QPushButton>("cmdControleer"), Qt::LeftButton);
}

// A whole series clicked through: the end box (applause first when all are right), the
// list of ten rows in answering order and the final score line.
void tst_frmPlommel1::volledigeReeks_data()
{
    // The shared rows give each case its number of errors and the end box's expected title and
    // message for game 1.
    EindeVanDeReeksData(1);
}

void tst_frmPlommel1::volledigeReeks()
{
    QFETCH(int, fouten);
    QFETCH(QString, titel);
    QFETCH(QString, melding);
    // With the default table 5, question i reads "reeks[i] x 5"; for example the first is "7 x 5"
    // with solution 35.
    const QList<int> reeks{7, 1, 10, 3, 4, 5, 6, 2, 8, 9};
    Start(reeks);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("%1 x 5").arg(reeks[i]));
        // When the row asks for errors, only the fifth question (index 4) is answered wrong, with
        // "0".
        const bool fout = i == 4 && fouten > 0;
        Antwoord(fout ? "0" : QString::number(reeks[i] * 5));
        QVERIFY(Vind<QPushButton>("cmdVolgende")->isVisible());
        QVERIFY(Vind<QPushButton>("cmdControleer")->isHidden());
        QVERIFY(Vind<QLabel>("imgControle")->isVisible());
        QVERIFY(omgeving->meldingen.Getoond.isEmpty());
        // After the tenth answer the loop stops; the click below is the one that ends the series.
        if (i < 9)
            QTest::mouseClick(Vind<QPushButton>("cmdVolgende"), Qt::LeftButton);
    }
    QCOMPARE(Vind<QLabel>("lblScore2")->text(), QString::number(10 - fouten));
    QCOMPARE(Vind<QLabel>("lblAantalOefeningen")->text(), QString("10"));

    bool lijstZichtbaarTijdensMelding = true;
    QList<Effect> geluidTijdensMelding;
    // The hook runs while the box is up, capturing whether the list is shown yet and which sounds
    // have played by then.
    omgeving->meldingen.BijTonen = [&](const NepMeldingen::Melding&) {
        lijstZichtbaarTijdensMelding = Vind<QTreeWidget>("lstOefeningen")->isVisible();
        geluidTijdensMelding = omgeving->geluid.Gespeeld;
    };
    QTest::mouseClick(Vind<QPushButton>("cmdVolgende"), Qt::LeftButton);

    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    const auto box = omgeving->meldingen.Getoond.first();
    QCOMPARE(box.titel, titel);
    QCOMPARE(box.tekst, melding + "\n\nNog een keertje ? Kies in het Menu 'Opnieuw beginnen'.");
    QCOMPARE(box.icoon, Icoon::Informatie);
    QVERIFY(!lijstZichtbaarTijdensMelding);
    // Applause comes only for a faultless series, exactly once, and as the last sound before the
    // box.
    QCOMPARE(geluidTijdensMelding.count(Effect::Applaus), fouten == 0 ? 1 : 0);
    if (fouten == 0)
        QCOMPARE(geluidTijdensMelding.last(), Effect::Applaus);

    auto* lijst = Vind<QTreeWidget>("lstOefeningen");
    QVERIFY(lijst->isVisible());
    QCOMPARE(lijst->topLevelItemCount(), 10);
    for (int i = 0; i < 10; ++i) {
        const bool fout = i == 4 && fouten > 0;
        const QString oplossing = QString::number(reeks[i] * 5);
        // A row holds the question, the solution, the typed answer and "1" or "0" for right or
        // wrong.
        QCOMPARE(Resultaatrij(scherm, i), (QStringList{QString("%1 x 5").arg(reeks[i]), oplossing,
                                                       fout ? "0" : oplossing, fout ? "0" : "1"}));
    }
    QCOMPARE(Vind<QLabel>("lblScore")->text(), QString::number(10 - fouten));
    for (auto naam : {"lblScore", "lblScore3", "lblScore4", "img01"})
        QVERIFY2(Vind<QWidget>(naam)->isVisible(), naam);
    for (auto naam : {"lblScore2", "lblScore5", "lblScore6", "lblAantalOefeningen", "lblVraag",
                      "lblVraag2", "lblVraag3", "lblVraag4", "lblVraag5", "txtAntwoord", "shp01",
                      "cmdControleer", "cmdVolgende", "img02", "img03", "lblTijd"})
        QVERIFY2(Vind<QWidget>(naam)->isHidden(), naam);
    QVERIFY(!Vind<QPushButton>("cmdControleer")->isEnabled());
    // Ten questions mean ten reseeds of the fake random source.
    QCOMPARE(omgeving->toeval.Herzaaiingen, 10);
}

// "Juist ?" judges the typed text against the solution character for character.
void tst_frmPlommel1::antwoordWordtAlsTekstBeoordeeld_data()
{
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<bool>("juist");
    QTest::newRow("35") << "35" << true;
    // Numerically equal texts still count as wrong: leading zero, spaces, a plus sign and a
    // decimal comma all differ from "35".
    QTest::newRow("035") << "035" << false;
    QTest::newRow("spatie ervoor") << " 35" << false;
    QTest::newRow("spatie erna") << "35 " << false;
    QTest::newRow("+35") << "+35" << false;
    QTest::newRow("35,0") << "35,0" << false;
}

void tst_frmPlommel1::antwoordWordtAlsTekstBeoordeeld()
{
    QFETCH(QString, antwoord);
    QFETCH(bool, juist);
    Start({7});
    Antwoord(antwoord);
    QVERIFY(omgeving->meldingen.Getoond.isEmpty());
    // The typed text goes into the row just as it was typed.
    QCOMPARE(Resultaatrij(scherm, 0), (QStringList{"7 x 5", "35", antwoord, juist ? "1" : "0"}));
    QCOMPARE(omgeving->geluid.Gespeeld, QList<Effect>{juist ? Effect::Goed : Effect::Fout});
    // The face is compared pixel by pixel with the laughing or sad picture.
    const QImage gezicht = (juist ? Gezicht::Lachend() : Gezicht::Droevig()).toImage();
    QCOMPARE(Vind<QLabel>("imgControle")->pixmap().toImage(), gezicht);
    QCOMPARE(Vind<QLabel>("lblScore2")->text(), QString(juist ? "1" : "0"));
    QCOMPARE(Vind<QLabel>("lblAantalOefeningen")->text(), QString("1"));
}

// An empty or non-number answer gets its message and changes nothing but the box.
void tst_frmPlommel1::foutieveInvoerTeltNiets_data()
{
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<QString>("melding");
    QTest::addColumn<QString>("overblijvend");
    QTest::newRow("leeg") << ""
                          << "Een antwoord intikken a.u.b. !"
                          << "";
    QTest::newRow("abc") << "abc"
                         << "Je mag enkel cijfers invullen !"
                         << "";
    QTest::newRow("3a") << "3a"
                        << "Je mag enkel cijfers invullen !"
                        << "";
    QTest::newRow("spatie") << " "
                            << "Je mag enkel cijfers invullen !"
                            << "";
}

void tst_frmPlommel1::foutieveInvoerTeltNiets()
{
    QFETCH(QString, antwoord);
    QFETCH(QString, melding);
    QFETCH(QString, overblijvend);
    Start({7});
    // Two ticks take the clock from 10 to 8 before the bad input arrives.
    scherm->tmrTijd_Timer();
    scherm->tmrTijd_Timer();
    Antwoord(antwoord);
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    QCOMPARE(omgeving->meldingen.Getoond[0].tekst, melding);
    QCOMPARE(omgeving->meldingen.Getoond[0].titel, QString("OEPS ! EEN FOUTJE !"));
    QCOMPARE(omgeving->meldingen.Getoond[0].icoon, Icoon::Uitroepteken);
    // The box empties the answer field in every case.
    QCOMPARE(Vind<QLineEdit>("txtAntwoord")->text(), overblijvend);
    QCOMPARE(Vind<QTreeWidget>("lstOefeningen")->topLevelItemCount(), 0);
    QVERIFY(omgeving->geluid.Gespeeld.isEmpty());
    QCOMPARE(scherm->AantalGemaakt, 0);
    QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("7 x 5"));
    QVERIFY(Vind<QPushButton>("cmdControleer")->isVisible());
    QVERIFY(Vind<QLabel>("imgControle")->isHidden());
    // The clock stays off for this question, showing the seconds that were left.
    QVERIFY(!scherm->Klok.Loopt());
    // Stopped after two ticks, the clock still reads 8.
    QCOMPARE(Vind<QLabel>("lblTijd")->text(), QString("8"));
}

// Question texts and solutions for both kinds, also when the kind changes mid-question.
void tst_frmPlommel1::vraagEnOplossing_data()
{
    QTest::addColumn<int>("tafel");
    QTest::addColumn<bool>("deel");
    QTest::addColumn<double>("trekking");
    QTest::addColumn<bool>("wissel");
    QTest::addColumn<QString>("vraag");
    QTest::addColumn<QString>("oplossing");
    // The draws 0.0 and 0.99 give multipliers 1 and 10. For "deel" the question shows the product:
    // 0.99 with table 10 gives "100 : 10", with solution 10.
    QTest::newRow("7 x 5") << 5 << false << NepToeval::DrawVoor(7) << false << "7 x 5"
                           << "35";
    QTest::newRow("10 x 10") << 10 << false << 0.99 << false << "10 x 10"
                             << "100";
    QTest::newRow("10 : 10") << 10 << true << 0.0 << false << "10 : 10"
                             << "1";
    QTest::newRow("100 : 10") << 10 << true << 0.99 << false << "100 : 10"
                              << "10";
    QTest::newRow("35 : 5") << 5 << true << NepToeval::DrawVoor(7) << false << "35 : 5"
                            << "7";
    // Here "deeltafel" is chosen only after the question appears, and the answer is still judged
    // as 7 x 5.
    QTest::newRow("maal, dan deel") << 5 << false << NepToeval::DrawVoor(7) << true << "7 x 5"
                                    << "35";
}

void tst_frmPlommel1::vraagEnOplossing()
{
    QFETCH(int, tafel);
    QFETCH(bool, deel);
    QFETCH(double, trekking);
    QFETCH(bool, wissel);
    QFETCH(QString, vraag);
    QFETCH(QString, oplossing);
    scherm->mnuInstellen_Click();
    // Setting the scroll bar directly picks the table without stepping through the values in
    // between.
    Vind<QScrollBar>("scrTafels")->setValue(tafel);
    if (deel)
        QTest::mouseClick(Vind<QRadioButton>("optDeel"), Qt::LeftButton);
    // "Sluiten" applies the chosen settings before the series starts.
    QTest::mouseClick(Vind<QPushButton>("cmdSluiten"), Qt::LeftButton);
    // The raw draw is queued here, not through Start, because some rows give a draw value rather
    // than a multiplier.
    omgeving->toeval.Trekkingen << trekking;
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    QCOMPARE(Vind<QLabel>("lblVraag")->text(), vraag);
    if (wissel) {
        scherm->mnuInstellen_Click();
        QTest::mouseClick(Vind<QRadioButton>("optDeel"), Qt::LeftButton);
    }
    Antwoord(oplossing);
    // The screen's stored solution is the text the answer was compared with.
    QCOMPARE(scherm->txtOplossing, oplossing);
    QCOMPARE(Resultaatrij(scherm, 0).value(3), QString("1"));
}

// The clock: 10 down to 0, the time-out at the 11th tick judges without a face and goes
// on; a text that is no number stops the clock at -1 and records nothing.
void tst_frmPlommel1::tijdOm_data()
{
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<QString>("score");
    QTest::newRow("leeg") << ""
                          << "0";
    // A right answer that was typed but never confirmed still counts as right when the time runs
    // out.
    QTest::newRow("juist, niet bevestigd") << "35"
                                           << "1";
    QTest::newRow("fout getal") << "36"
                                << "0";
    // An empty score marks a text that is no number: nothing is recorded and the clock stops at
    // -1.
    QTest::newRow("abc") << "abc"
                         << "";
}

void tst_frmPlommel1::tijdOm()
{
    QFETCH(QString, antwoord);
    QFETCH(QString, score);
    Start({7, 3});
    QVERIFY(scherm->Klok.Loopt());
    QVERIFY(Vind<QLabel>("lblTijd")->isVisible());
    QVERIFY(Vind<QLabel>("img02")->isVisible());
    // The seconds are drawn on the stopwatch, not hidden beneath it.
    const QObjectList stapel = Vind<QLabel>("lblTijd")->parentWidget()->children();
    QVERIFY(stapel.indexOf(Vind<QLabel>("lblTijd")) > stapel.indexOf(Vind<QLabel>("img02")));
    QCOMPARE(Vind<QLabel>("lblTijd")->text(), QString("10"));
    QTest::keyClicks(Vind<QLineEdit>("txtAntwoord"), antwoord);
    // Ten ticks take the clock from 10 to 0 without judging anything yet.
    for (int tik = 1; tik <= 10; ++tik)
        scherm->tmrTijd_Timer();
    QCOMPARE(Vind<QLabel>("lblTijd")->text(), QString("0"));
    QCOMPARE(Vind<QTreeWidget>("lstOefeningen")->topLevelItemCount(), 0);

    // The eleventh tick is the time-out.
    scherm->tmrTijd_Timer();
    QVERIFY(omgeving->meldingen.Getoond.isEmpty());
    QVERIFY(Vind<QLabel>("imgControle")->isHidden());
    QVERIFY(Vind<QPushButton>("cmdControleer")->isVisible());
    QVERIFY(Vind<QPushButton>("cmdVolgende")->isHidden());
    if (score.isEmpty()) {
        QVERIFY(!scherm->Klok.Loopt());
        QCOMPARE(Vind<QLabel>("lblTijd")->text(), QString("-1"));
        QCOMPARE(Vind<QTreeWidget>("lstOefeningen")->topLevelItemCount(), 0);
        QVERIFY(omgeving->geluid.Gespeeld.isEmpty());
        QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("7 x 5"));
        QCOMPARE(Vind<QLineEdit>("txtAntwoord")->text(), antwoord);
        return;
    }
    QCOMPARE(Resultaatrij(scherm, 0), (QStringList{"7 x 5", "35", antwoord, score}));
    QCOMPARE(omgeving->geluid.Gespeeld, QList<Effect>{score == "1" ? Effect::Goed : Effect::Fout});
    QCOMPARE(Vind<QLabel>("lblScore2")->text(), score);
    QCOMPARE(Vind<QLabel>("lblAantalOefeningen")->text(), QString("1"));
    // A judged time-out goes straight on to the next queued question, 3 x 5, with the clock back
    // at 10.
    QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("3 x 5"));
    QVERIFY(Vind<QLineEdit>("txtAntwoord")->text().isEmpty());
    QVERIFY(scherm->Klok.Loopt());
    QCOMPARE(Vind<QLabel>("lblTijd")->text(), QString("10"));
}

// Time running out on the tenth question brings the end box straight away.
void tst_frmPlommel1::tijdOmBijDeTiendeVraagEindigtDeReeks()
{
    Start({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (int i = 0; i < 9; ++i) {
        // The first nine answers are right: multiplier i + 1 times 5.
        Antwoord(QString::number((i + 1) * 5));
        QTest::mouseClick(Vind<QPushButton>("cmdVolgende"), Qt::LeftButton);
    }
    QString tijdTijdensMelding;
    omgeving->meldingen.BijTonen = [&](const NepMeldingen::Melding&) {
        tijdTijdensMelding = Vind<QLabel>("lblTijd")->text();
    };
    // Eleven ticks on the tenth question give the time-out, which ends the series.
    for (int tik = 0; tik < 11; ++tik)
        scherm->tmrTijd_Timer();
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    QCOMPARE(omgeving->meldingen.Getoond[0].titel, QString("EINDE VAN DE REEKS OEFENINGEN."));
    // While the end box is up the clock still reads -1; only afterwards is it hidden.
    QCOMPARE(tijdTijdensMelding, QString("-1"));
    // The timed-out tenth question is recorded with an empty answer as wrong.
    QCOMPARE(Resultaatrij(scherm, 9), (QStringList{"10 x 5", "50", "", "0"}));
    QVERIFY(Vind<QLabel>("lblTijd")->isHidden());
    QVERIFY(Vind<QPushButton>("cmdControleer")->isHidden());
    QVERIFY(!scherm->Klok.Loopt());
}

// With the switch cleared the clock never shows and never runs.
void tst_frmPlommel1::zonderKlokGeenTijd()
{
    scherm->mnuInstellen_Click();
    auto* schakelaar = Vind<QCheckBox>("chkTijd");
    QVERIFY(schakelaar->isChecked());
    // Clearing the switch hides the seconds at once, while the panel is still open.
    QTest::mouseClick(schakelaar, Qt::LeftButton);
    QVERIFY(Vind<QLabel>("lblTijd")->isHidden());
    QTest::mouseClick(Vind<QPushButton>("cmdSluiten"), Qt::LeftButton);
    Start({7, 3});
    QVERIFY(Vind<QLabel>("lblTijd")->isHidden());
    QVERIFY(Vind<QLabel>("img02")->isHidden());
    QVERIFY(!scherm->Klok.Loopt());
    Antwoord("35");
    QTest::mouseClick(Vind<QPushButton>("cmdVolgende"), Qt::LeftButton);
    QVERIFY(!scherm->Klok.Loopt());
    // Ticking the box in the panel shows the clock at once, in any state.
    scherm->mnuInstellen_Click();
    QTest::mouseClick(schakelaar, Qt::LeftButton);
    QVERIFY(Vind<QLabel>("lblTijd")->isVisible());
    QVERIFY(Vind<QLabel>("img02")->isVisible());
}

// Settings are kept by every reset of the screen, and a new screen starts from defaults.
void tst_frmPlommel1::instellingenOverlevenOpnieuwMaarGeenNieuwScherm()
{
    scherm->mnuInstellen_Click();
    // The table shows in the panel at once, while the question's table label keeps 5 until
    // "Sluiten".
    Vind<QScrollBar>("scrTafels")->setValue(7);
    QCOMPARE(Vind<QLineEdit>("txtTafel")->text(), QString("7"));
    QCOMPARE(Vind<QLabel>("lblVraag2")->text(), QString("5"));
    QTest::mouseClick(Vind<QRadioButton>("optDeel"), Qt::LeftButton);
    QTest::mouseClick(Vind<QCheckBox>("chkTijd"), Qt::LeftButton);
    QTest::mouseClick(Vind<QPushButton>("cmdSluiten"), Qt::LeftButton);
    QCOMPARE(Vind<QLabel>("lblVraag2")->text(), QString("7"));
    QCOMPARE(scherm->txtOperand, QString(":"));

    // "Opnieuw beginnen" goes through its menu action, as a child would trigger it.
    scherm->findChild<QAction*>("mnuOpnieuw")->trigger();
    QCOMPARE(Vind<QScrollBar>("scrTafels")->value(), 7);
    QVERIFY(Vind<QRadioButton>("optDeel")->isChecked());
    QVERIFY(!Vind<QCheckBox>("chkTijd")->isChecked());
    QCOMPARE(Vind<QLabel>("lblVraag2")->text(), QString("7"));
    QCOMPARE(scherm->txtOperand, QString(":"));

    delete scherm;
    // A new screen starts from table 5, "maaltafel", clock on and operator "x".
    scherm = new frmPlommel1(omgeving->diensten);
    QCOMPARE(Vind<QScrollBar>("scrTafels")->value(), 5);
    QCOMPARE(Vind<QLineEdit>("txtTafel")->text(), QString("5"));
    QVERIFY(Vind<QRadioButton>("optMaal")->isChecked());
    QVERIFY(Vind<QCheckBox>("chkTijd")->isChecked());
    QCOMPARE(scherm->txtOperand, QString("x"));
}

// A question made while the panel is open uses the table just chosen.
void tst_frmPlommel1::tafelWordtBijElkeVraagGelezen()
{
    Start({7, 4});
    // Opening the panel mid-question stops the clock.
    scherm->findChild<QAction*>("mnuInstellen")->trigger();
    QVERIFY(Vind<QWidget>("fraInstellen")->isVisible());
    QVERIFY(!scherm->Klok.Loopt());
    // Two single steps take the table from 5 to 7.
    Vind<QScrollBar>("scrTafels")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    Vind<QScrollBar>("scrTafels")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(Vind<QLineEdit>("txtTafel")->text(), QString("7"));
    // The open question stays 7 x 5, so 35 is right; the next question uses 7 while the label
    // still shows 5.
    Antwoord("35");
    QTest::mouseClick(Vind<QPushButton>("cmdVolgende"), Qt::LeftButton);
    QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("4 x 7"));
    QCOMPARE(Vind<QLabel>("lblVraag2")->text(), QString("5"));
}

// With the panel hidden, Enter answers and then brings the next question.
void tst_frmPlommel1::enterAntwoordtEnGaatVerder()
{
    Start({7, 3});
    auto* vak = Vind<QLineEdit>("txtAntwoord");
    QTest::keyClicks(vak, "35");
    // The first Return judges the answer; the second key goes on to the next question, as the
    // keypad Enter does too.
    QTest::keyClick(vak, Qt::Key_Return);
    QCOMPARE(Resultaatrij(scherm, 0).value(3), QString("1"));
    QVERIFY(Vind<QPushButton>("cmdVolgende")->isVisible());
    QTest::keyClick(vak, Qt::Key_Enter);
    QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("3 x 5"));
    QVERIFY(Vind<QPushButton>("cmdControleer")->isVisible());
}

// Enter while the panel is shown is "Sluiten": the panel goes and the screen is reset.
void tst_frmPlommel1::enterSluitHetPaneel()
{
    Start({7});
    scherm->mnuInstellen_Click();
    Vind<QScrollBar>("scrTafels")->setValue(9);
    auto* vak = Vind<QLineEdit>("txtAntwoord");
    QTest::keyClicks(vak, "35");
    // With the panel open, Return does not judge the typed 35: the screen is reset with table 9
    // and the list is empty.
    QTest::keyClick(vak, Qt::Key_Return);
    QVERIFY(Vind<QWidget>("fraInstellen")->isHidden());
    QVERIFY(Vind<QPushButton>("cmdStart")->isVisible());
    QVERIFY(vak->isHidden());
    QCOMPARE(Vind<QLabel>("lblVraag2")->text(), QString("9"));
    QCOMPARE(Vind<QTreeWidget>("lstOefeningen")->topLevelItemCount(), 0);
}

// "Opnieuw beginnen" mid-series: Ready with score 0 and the clock off; "Starten" then
// empties the old list.
void tst_frmPlommel1::opnieuwMiddenInDeReeks()
{
    Start({7});
    Antwoord("35");
    scherm->findChild<QAction*>("mnuOpnieuw")->trigger();
    QVERIFY(!scherm->Klok.Loopt());
    QCOMPARE(Vind<QLabel>("lblTijd")->text(), QString("10"));
    QCOMPARE(scherm->AantalJuist, 0);
    QCOMPARE(scherm->AantalGemaakt, 0);
    for (auto naam : {"lblScore", "lblScore2", "lblAantalOefeningen"})
        QCOMPARE(Vind<QLabel>(naam)->text(), QString("0"));
    for (auto naam : {"cmdStart", "img01", "img03"})
        QVERIFY2(Vind<QWidget>(naam)->isVisible(), naam);
    for (auto naam : {"cmdControleer", "cmdVolgende", "txtAntwoord", "lblVraag", "imgControle",
                      "lstOefeningen", "shp01", "lblTijd", "img02", "fraInstellen"})
        QVERIFY2(Vind<QWidget>(naam)->isHidden(), naam);
    // The old list survives the reset, hidden, until the next "Starten" empties it.
    QCOMPARE(Vind<QTreeWidget>("lstOefeningen")->topLevelItemCount(), 1);
    Start({2});
    QCOMPARE(Vind<QTreeWidget>("lstOefeningen")->topLevelItemCount(), 0);
    QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("2 x 5"));
}

// At the end of a series the result list only shows the answers: no row of it is the
// current one, with a focus frame or shading, whether the child used the keyboard or the
// mouse.
void tst_frmPlommel1::lijstToontGeenHuidigeRij_data()
{
    QTest::addColumn<bool>("metEnter");
    QTest::newRow("Enter") << true;
    QTest::newRow("muis") << false;
}

void tst_frmPlommel1::lijstToontGeenHuidigeRij()
{
    QFETCH(bool, metEnter);
    scherm->activateWindow();
    // The window must be active, or hasFocus would be false anyway and the focus checks would
    // prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(scherm));
    Start({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    auto* vak = Vind<QLineEdit>("txtAntwoord");
    for (int i = 1; i <= 10; ++i) {
        QTest::keyClicks(vak, QString::number(5 * i));
        if (metEnter) {
            // Two Returns per question: one judges, one goes on; the last one ends the series.
            QTest::keyClick(vak, Qt::Key_Return);
            QTest::keyClick(vak, Qt::Key_Return);
        } else {
            QTest::mouseClick(Vind<QPushButton>("cmdControleer"), Qt::LeftButton);
            QTest::mouseClick(Vind<QPushButton>("cmdVolgende"), Qt::LeftButton);
        }
    }
    auto* lijst = Vind<QTreeWidget>("lstOefeningen");
    QVERIFY(lijst->isVisible());
    QCOMPARE(lijst->topLevelItemCount(), 10);
    QVERIFY(!lijst->hasFocus());
    QVERIFY(!lijst->currentIndex().isValid());
    QVERIFY(lijst->selectionModel()->selectedIndexes().isEmpty());
    // A click on a row leaves the list looking just as it did.
    const QImage voor = lijst->grab().toImage();
    // A click in the middle of the third row must not focus, select or repaint the list.
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                      lijst->visualItemRect(lijst->topLevelItem(2)).center());
    QVERIFY(!lijst->hasFocus());
    QVERIFY(lijst->selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(lijst->grab().toImage(), voor);
}

// Every judged answer is handed on once, as the record its row was drawn from, with the time
// from the question shown to the verdict; a message hands on nothing and does not restart
// the time.
void tst_frmPlommel1::elkOordeelGaatDoorMetZijnTijd()
{
    omgeving->tijd.Vanzelf = 0;
    omgeving->tijd.Ms = 1000;
    // The first question appears at 1000 ms.
    Start({7, 3, 4});
    omgeving->tijd.Ms = 3500;
    // The empty answer at 3500 ms is only a message: no record, and the time keeps counting from
    // 1000.
    Antwoord("");
    QVERIFY(omgeving->verslag.Genoteerd.isEmpty());
    omgeving->tijd.Ms = 5200;
    // Judged at 5200 ms, this answer took 5200 - 1000 = 4200 ms.
    Antwoord("35");
    omgeving->tijd.Ms = 6000;
    QTest::mouseClick(Vind<QPushButton>("cmdVolgende"), Qt::LeftButton);
    omgeving->tijd.Ms = 9000;
    // The second question appeared at 6000 ms, so this answer took 9000 - 6000 = 3000 ms.
    Antwoord("16");
    omgeving->tijd.Ms = 10000;
    QTest::mouseClick(Vind<QPushButton>("cmdVolgende"), Qt::LeftButton);
    // Left alone: the clock runs out at its eleventh tick.
    omgeving->tijd.Ms = 21000;
    // The third question appeared at 10000 ms and times out at 21000 ms: 11000 ms, marked as a
    // time-out.
    for (int tik = 0; tik < 11; ++tik)
        scherm->tmrTijd_Timer();

    QCOMPARE(
        omgeving->verslag.Beschreven(),
        (QStringList{
            R"(spel 1, maal, tafel 5, getal 7, "7 x 5", oplossing "35", antwoord "35", juist, 4200 ms)",
            R"(spel 1, maal, tafel 5, getal 3, "3 x 5", oplossing "15", antwoord "16", fout, 3000 ms)",
            R"(spel 1, maal, tafel 5, getal 4, "4 x 5", oplossing "20", antwoord "", fout, 11000 ms, tijd op)",
        }));
    // Each screen row equals the row the shared rules build from the reported record.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Resultaatrij(scherm, i),
                 Reeksregels::Resultaatrij(omgeving->verslag.Genoteerd[i]));
}

// A question is judged by what it showed. "deeltafel" ticked in the open panel waits for the
// reset that writes its operator, as the operator itself does: the open question keeps its
// kind, and a question made while the panel is still open is made in the kind it shows.
void tst_frmPlommel1::deSoortWachtOpHetHerstel()
{
    Start({7, 4, 6});
    scherm->mnuInstellen_Click();
    // "deeltafel" ticked in the open panel does not change the question already shown.
    QTest::mouseClick(Vind<QRadioButton>("optDeel"), Qt::LeftButton);
    Antwoord("35");
    QCOMPARE(Resultaatrij(scherm, 0), (QStringList{"7 x 5", "35", "35", "1"}));
    // This question is made while the panel is still open, so it is still a multiplication.
    QTest::mouseClick(Vind<QPushButton>("cmdVolgende"), Qt::LeftButton);
    QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("4 x 5"));
    // Left to the clock, the answer typed is judged the same way.
    QTest::keyClicks(Vind<QLineEdit>("txtAntwoord"), "20");
    // Eleven ticks time it out, and the typed 20 is judged as 4 x 5.
    for (int tik = 0; tik < 11; ++tik)
        scherm->tmrTijd_Timer();
    QCOMPARE(Resultaatrij(scherm, 1), (QStringList{"4 x 5", "20", "20", "1"}));
    QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("6 x 5"));

    // "Sluiten" resets the screen: the next series is one of division.
    QTest::mouseClick(Vind<QPushButton>("cmdSluiten"), Qt::LeftButton);
    Start({3});
    QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("15 : 5"));
    Antwoord("3");
    QCOMPARE(Resultaatrij(scherm, 0), (QStringList{"15 : 5", "3", "3", "1"}));
    QList<Antwoordrecord::Soort> soorten;
    for (const Antwoordrecord& antwoord : omgeving->verslag.Genoteerd)
        soorten << antwoord.Bewerking;
    using S = Antwoordrecord::Soort;
    // The report keeps each question's own kind: two of multiplication, then one of division.
    QCOMPARE(soorten, (QList<S>{S::Maal, S::Maal, S::Deel}));
}

QTEST_MAIN(tst_frmPlommel1)
#include "tst_frmPlommel1.moc"
