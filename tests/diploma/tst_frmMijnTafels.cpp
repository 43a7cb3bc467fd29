/*
 * Tests the "Mijn tafels" screen and the teacher's diploma settings panel against a new fake
 * Diplomaomgeving made for every test. Each test fills Omgeving->gegevens with dated answer
 * records or diploma reports, built by the two helpers below, then opens the screen with Open and
 * reads its widgets by object name. When data changes after opening, the test calls Vernieuw so
 * the screen reads it again. The settings panel is built on its own from a Diplomainstelling and
 * checked by reading back Instelling().
 */
#include "Diplomaomgeving.h"
#include "basis/Etiket.h"
#include "diploma/frmDiplomainstelling.h"
#include "diploma/frmMijnTafels.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

namespace
{

// Builds one dated answer for the given game; the time stamp is whole minutes turned into
// milliseconds, so minute 21 gives 1,260,000 ms, and deel picks a division instead of a
// multiplication.
Leerstand::Gedateerd Gegeven(int spel, int tafel, int getal, bool juist, qint64 duurMs,
                             qint64 minuut, bool deel = false)
{
    Antwoordrecord a;
    a.Spel = spel;
    a.Bewerking = deel ? Antwoordrecord::Soort::Deel : Antwoordrecord::Soort::Maal;
    a.Tafel = tafel;
    a.Getal = getal;
    a.Juist = juist;
    a.DuurMs = duurMs;
    return {minuut * 60000, a};
}

// Only the time, the pass flag and the tables are set; every other field of the report keeps its
// default.
Diplomaverslag Diploma(qint64 ms, bool geslaagd, QVector<int> tafels)
{
    Diplomaverslag d;
    d.TijdstipMs = ms;
    d.Geslaagd = geslaagd;
    d.Instelling.Tafels = tafels;
    return d;
}

} // namespace

// "Mijn tafels": the child's stars and badges per table, the diplomas with their dates, the
// choice of tables for mixed practice and the two ways on; and the teacher's settings panel.
class tst_frmMijnTafels : public QObject
{
    Q_OBJECT
private slots:
    void init() { Omgeving = std::make_unique<Diplomaomgeving>(); }
    // The screen is destroyed at the end of each test, before the next init replaces the
    // environment whose gegevens it was opened on.
    void cleanup() { Scherm.reset(); }

    void sterrenEnMedailles();
    void diplomasMetHunDatum();
    void tafelsKiezen_data();
    void tafelsKiezen();
    void toetsen();
    void deKeuzeVanDeLeerkracht();
    void instellingVanDeToets_data();
    void instellingVanDeToets();

private:
    // Waits until the window is active so that key clicks sent to the focus widget reach this
    // screen.
    void Open(const QString& naam = QStringLiteral("Noor"))
    {
        Scherm = std::make_unique<frmMijnTafels>(naam, Omgeving->gegevens);
        Scherm->show();
        QApplication::setActiveWindow(Scherm.get());
        QVERIFY(QTest::qWaitForWindowActive(Scherm.get()));
    }
    template <class T> T* Vind(const QString& naam) const { return Scherm->findChild<T*>(naam); }
    // Rows 0 to 9 hold the multiplication tables 1 to 10 and rows 10 to 19 the divisions, so
    // Rij(7, true) reads row 16.
    QTreeWidgetItem* Rij(int tafel, bool deel = false) const
    {
        return Vind<QTreeWidget>(QStringLiteral("lstTafels"))
            ->topLevelItem((deel ? 10 : 0) + tafel - 1);
    }

    std::unique_ptr<Diplomaomgeving> Omgeving;
    std::unique_ptr<frmMijnTafels> Scherm;
};

// Table 7 known in full: ten stars and gold; table 3 right once each, slowly: no star,
// bronze; 6 x 4 twice quick: one star; the division of 7 apart from its multiplication.
void tst_frmMijnTafels::sterrenEnMedailles()
{
    // Table 7 gets two quick answers for each number, at minutes 1 to 10 and 21 to 30, twenty
    // records in all.
    auto& g = Omgeving->gegevens.Gegeven;
    for (int keer = 0; keer < 2; ++keer)
        for (int getal = 1; getal <= 10; ++getal)
            g.append(Gegeven(1, 7, getal, true, 1500, keer * 20 + getal));
    // Table 3 gets one slow answer of 4 s for each number, spread over minutes 101 to 110.
    for (int getal = 1; getal <= 10; ++getal)
        g.append(Gegeven(2, 3, getal, true, 4000, 100 + getal));
    // The same sum 6 x 4 is answered once in game 1 and once in game 8; together they give table 6
    // exactly one star.
    g.append(Gegeven(1, 6, 4, true, 2000, 200));
    g.append(Gegeven(8, 6, 4, true, 2000, 201));
    // Leading and trailing spaces in the name are dropped from the title, while its letter case is
    // kept.
    Open(QStringLiteral("  noor "));
    QCOMPARE(Vind<Etiket>(QStringLiteral("lblTitel"))->text(),
             QStringLiteral("Mijn tafels : noor"));
    QCOMPARE(Rij(7)->text(0), QStringLiteral("tafel van 7"));
    QCOMPARE(Rij(7)->text(1), QString(10, QChar(0x2605)));
    QCOMPARE(Rij(7)->text(2), QStringLiteral("goud"));
    QCOMPARE(Rij(7)->data(1, Qt::AccessibleTextRole).toString(),
             QStringLiteral("10 van de 10 sterren"));
    QCOMPARE(Rij(3)->text(1), QString(10, QChar(0x2606)));
    QCOMPARE(Rij(3)->text(2), QStringLiteral("brons"));
    // The single star for 6 x 4 is the fourth character, after three stars for the numbers 1 to 3.
    QCOMPARE(Rij(6)->text(1),
             QString(3, QChar(0x2606)) + QChar(0x2605) + QString(6, QChar(0x2606)));
    QCOMPARE(Rij(6)->text(2), QStringLiteral("nog geen"));
    QCOMPARE(Rij(7, true)->text(0), QStringLiteral("delen door 7"));
    QCOMPARE(Rij(7, true)->text(2), QStringLiteral("nog geen"));

    // After a series the screen reads again.
    for (int getal = 1; getal <= 10; ++getal)
        g.append(Gegeven(8, 3, getal, true, 4000, 300 + getal));
    // Ten more slow answers for table 3 come from game 8; after Vernieuw they lift its badge from
    // bronze to silver.
    Scherm->Vernieuw();
    QCOMPARE(Rij(3)->text(2), QStringLiteral("zilver"));
}

// Only the tests passed, each with its date; before any, a line saying so. The name stands
// as typed, never read as markup.
void tst_frmMijnTafels::diplomasMetHunDatum()
{
    Open(QStringLiteral("Noor"));
    auto* lijst = Vind<QTreeWidget>(QStringLiteral("lstDiplomas"));
    QCOMPARE(lijst->topLevelItemCount(), 1);
    QCOMPARE(lijst->topLevelItem(0)->text(1), QStringLiteral("nog geen diploma"));
    // A fixed day at ten in the morning, with a failed test one day (86,400,000 ms) earlier and a
    // passed one a day later.
    const qint64 dag = QDateTime(QDate(2026, 12, 17), QTime(10, 0)).toMSecsSinceEpoch();
    Omgeving->gegevens.Diplomalijst = {
        Diploma(dag - 86400000, false, {1, 2, 3, 4, 5, 10}),
        Diploma(dag, true, {1, 2, 3, 4, 5, 10}),
        Diploma(dag + 86400000, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})};
    Scherm->Vernieuw();
    // The failed test is left out, which leaves the two passed ones, the earlier first.
    QCOMPARE(lijst->topLevelItemCount(), 2);
    QCOMPARE(lijst->topLevelItem(0)->text(0), QStringLiteral("17-12-2026"));
    QCOMPARE(lijst->topLevelItem(0)->text(1),
             QStringLiteral("de kleine tafels (1 tot 5 en 10), maal"));
    QCOMPARE(lijst->topLevelItem(1)->text(1), QStringLiteral("alle tafels, maal"));

    Scherm.reset();
    // A name holding markup must show as literal text and never as bold.
    Omgeving->gegevens.Kind = QStringLiteral("<b>Sem</b>");
    Open(QStringLiteral("<b>Sem</b>"));
    auto* titel = Vind<Etiket>(QStringLiteral("lblTitel"));
    QCOMPARE(titel->textFormat(), Qt::PlainText);
    QCOMPARE(titel->text(), QStringLiteral("Mijn tafels : <b>Sem</b>"));
}

// The tables for mixed practice: small, all, or the ticked ones; the kinds; nothing to
// practise leaves the button disabled.
void tst_frmMijnTafels::tafelsKiezen_data()
{
    QTest::addColumn<QString>("optie");
    QTest::addColumn<QVector<int>>("vinkjes");
    QTest::addColumn<bool>("deel");
    QTest::addColumn<QVector<int>>("tafels");
    // Each row gives the radio button to click, the tables to tick, whether to tick chkDeel, and
    // the tables the signal should carry.
    QTest::newRow("klein") << "optKlein" << QVector<int>{} << false
                           << QVector<int>{1, 2, 3, 4, 5, 10};
    QTest::newRow("alle, ook delen")
        << "optAlle" << QVector<int>{} << true << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("3 en 8") << "optZelf" << QVector<int>{3, 8} << false << QVector<int>{3, 8};
    QTest::newRow("zelf, niets") << "optZelf" << QVector<int>{} << false << QVector<int>{};
}

void tst_frmMijnTafels::tafelsKiezen()
{
    QFETCH(QString, optie);
    QFETCH(QVector<int>, vinkjes);
    QFETCH(bool, deel);
    QFETCH(QVector<int>, tafels);
    Open();
    // Clicks at a fixed point near the top-left corner rather than at the widget's centre.
    QTest::mouseClick(Vind<QRadioButton>(optie), Qt::LeftButton, {}, QPoint(8, 8));
    for (int tafel : vinkjes)
        QTest::mouseClick(Vind<QCheckBox>(QStringLiteral("chkTafel(%1)").arg(tafel)),
                          Qt::LeftButton, {}, QPoint(8, 8));
    if (deel)
        QTest::mouseClick(Vind<QCheckBox>(QStringLiteral("chkDeel")), Qt::LeftButton, {},
                          QPoint(8, 8));
    auto* knop = Vind<QPushButton>(QStringLiteral("cmdDoorElkaar"));
    // The button is enabled only when there is at least one table to practise.
    QCOMPARE(knop->isEnabled(), !tafels.isEmpty());
    QSignalSpy oefenen(Scherm.get(), &frmMijnTafels::DoorElkaarGekozen);
    // The slot is called directly, even on a disabled button, to show that an empty choice emits
    // nothing.
    Scherm->cmdDoorElkaar_Click();
    QCOMPARE(oefenen.count(), tafels.isEmpty() ? 0 : 1);
    if (!tafels.isEmpty()) {
        QCOMPARE(oefenen.first().at(0).value<QVector<int>>(), tafels);
        // Multiplication stays on in every data row, so the second signal argument is always
        // expected true.
        QCOMPARE(oefenen.first().at(1).toBool(), true);
        QCOMPARE(oefenen.first().at(2).toBool(), deel);
    }
}

// The keys: Enter on the focused button, Escape back to the menu.
void tst_frmMijnTafels::toetsen()
{
    Open();
    QSignalSpy oefenen(Scherm.get(), &frmMijnTafels::DoorElkaarGekozen);
    QSignalSpy diploma(Scherm.get(), &frmMijnTafels::DiplomaGekozen);
    QSignalSpy terug(Scherm.get(), &frmMijnTafels::TerugGekozen);
    // Focus starts on the practice button, so a bare Enter emits DoorElkaarGekozen.
    QCOMPARE(QApplication::focusWidget(), Vind<QPushButton>(QStringLiteral("cmdDoorElkaar")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(oefenen.count(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Vind<QPushButton>(QStringLiteral("cmdDiploma")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(diploma.count(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(terug.count(), 1);
    // Every visible focusable button needs an accessible name or visible text; a failure prints
    // the offending object name.
    for (QWidget* w : Scherm->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus && w->isVisible() && qobject_cast<QAbstractButton*>(w))
            QVERIFY2(!w->accessibleName().isEmpty() ||
                         !static_cast<QAbstractButton*>(w)->text().isEmpty(),
                     qPrintable(w->objectName()));
}

// The tables and kinds the teacher set for the diploma test stand chosen for mixed practice.
void tst_frmMijnTafels::deKeuzeVanDeLeerkracht()
{
    // The teacher's tables are stored out of order, but GekozenTafels is expected to return them
    // sorted.
    Omgeving->gegevens.Instelling.Tafels = {6, 3};
    Omgeving->gegevens.Instelling.Maal = false;
    Omgeving->gegevens.Instelling.Deel = true;
    Open();
    QVERIFY(Vind<QRadioButton>(QStringLiteral("optZelf"))->isChecked());
    QVERIFY(Vind<QCheckBox>(QStringLiteral("chkTafel(3)"))->isEnabled());
    QCOMPARE(Scherm->GekozenTafels(), (QVector<int>{3, 6}));
    QVERIFY(!Scherm->Maal());
    QVERIFY(Scherm->Deel());
}

// The teacher's panel shows the settings it is given and gives back what she set.
void tst_frmMijnTafels::instellingVanDeToets_data()
{
    QTest::addColumn<Diplomainstelling>("instelling");
    Diplomainstelling alle;
    alle.Tafels = Diplomainstelling::AlleTafels();
    alle.Deel = true;
    alle.Aantal = 100;
    alle.SecondenTotaal = 210;
    alle.MinstensJuist = 97;
    Diplomainstelling drie;
    drie.Tafels = {3, 6, 9};
    drie.Maal = false;
    drie.Deel = true;
    drie.SecondenPerSom = 3;
    QTest::newRow("standaard") << Diplomainstelling();
    QTest::newRow("alle, 100 in 3.5 min") << alle;
    QTest::newRow("3, 6, 9 delen, 3 s") << drie;
}

void tst_frmMijnTafels::instellingVanDeToets()
{
    QFETCH(Diplomainstelling, instelling);
    frmDiplomainstelling paneel(instelling);
    // The panel must give back exactly the settings it was built with.
    QCOMPARE(paneel.Instelling(), instelling);
    // Nothing to ask: no saving.
    paneel.findChild<QRadioButton*>(QStringLiteral("optZelf"))->setChecked(true);
    // With optZelf chosen and all ten tables unticked there is nothing to test, so saving is
    // disabled.
    for (int tafel = 1; tafel <= 10; ++tafel)
        paneel.findChild<QCheckBox*>(QStringLiteral("chkTafel(%1)").arg(tafel))->setChecked(false);
    QVERIFY(!paneel.findChild<QPushButton*>(QStringLiteral("cmdBewaren"))->isEnabled());
    // Restoring the defaults brings back a valid choice, which re-enables the save button.
    paneel.findChild<QPushButton*>(QStringLiteral("cmdStandaard"))->click();
    QCOMPARE(paneel.Instelling(), Diplomainstelling());
    QVERIFY(paneel.findChild<QPushButton*>(QStringLiteral("cmdBewaren"))->isEnabled());
}

// Creates the QApplication that the widgets need and runs every private slot as a test.
QTEST_MAIN(tst_frmMijnTafels)
#include "tst_frmMijnTafels.moc"
