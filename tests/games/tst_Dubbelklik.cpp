#include "Reekstest.h"
#include "Spelomgeving.h"
#include "games/Spellen.h"
#include "games/spel2/frmPlommel2.h"
#include "games/spel4/frmPlommel4.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

// The games whose verdict is followed by "Volgende": 1 (typed), 2 (balloons) and 4 (hats).
// Nothing is scripted: every draw is 0, so each question is 1 x 5, the solution 5 lies on
// the first balloon or hat, and the others carry 1.
class tst_Dubbelklik : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void volgendeWachtDeTussentijd_data();
    void volgendeWachtDeTussentijd();
    void dubbelklikLaatHetOordeelStaan_data();
    void dubbelklikLaatHetOordeelStaan();
    void dubbelklikOpVolgendeBeantwoordtNiets();

private:
    template <class T> T* Vind(const char* naam) { return scherm->findChild<T*>(naam); }
    QWidget* Vlak() { return Ontwerpvlak(scherm); }
    void Open(int spel);
    // "Starten", and in game 1 the answer typed.
    void Start(int spel);
    // The right answer given by a click on "Juist ?", the first balloon or the first hat.
    void Oordeel(int spel);
    // A press on "Volgende" with the mouse, or Enter.
    void Druk(bool enter);
    // Enter held down: a repeat of the key.
    void HerhaaldeEnter();
    bool OordeelStaat();
    void DubbelklikOp(const QPoint& inVlak);

    std::unique_ptr<Spelomgeving> omgeving;
    QPointer<frmOefening> scherm;
};

void tst_Dubbelklik::initTestCase()
{
    QApplication::setStyle("Fusion");
    QLocale::setDefault(QLocale::c());
}

void tst_Dubbelklik::init()
{
    omgeving = std::make_unique<Spelomgeving>();
    // The clock stands still unless a test moves it.
    omgeving->tijd.Vanzelf = 0;
}

void tst_Dubbelklik::cleanup()
{
    delete scherm;
    omgeving.reset();
}

void tst_Dubbelklik::Open(int spel)
{
    scherm = MaakSpel(spel, omgeving->diensten);
    scherm->resize(1280, 900);
    scherm->show();
    QVERIFY(QTest::qWaitForWindowExposed(scherm));
}

void tst_Dubbelklik::Start(int spel)
{
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    if (spel == 1)
        QTest::keyClicks(Vind<QLineEdit>("txtAntwoord"), "5");
}

void tst_Dubbelklik::Oordeel(int spel)
{
    const char* naam = spel == 1 ? "cmdControleer" : spel == 2 ? "picBallon(0)" : "picHoed(0)";
    QTest::mouseClick(Vind<QWidget>(naam), Qt::LeftButton);
    QCOMPARE(Resultaatrij(scherm, 0), (QStringList{"1 x 5", "5", "5", "1"}));
}

void tst_Dubbelklik::Druk(bool enter)
{
    if (enter)
        QTest::keyClick(scherm, Qt::Key_Return);
    else
        QTest::mouseClick(Vind<QPushButton>("cmdVolgende"), Qt::LeftButton);
}

void tst_Dubbelklik::HerhaaldeEnter()
{
    QKeyEvent neer(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(scherm, &neer);
    QKeyEvent op(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(scherm, &op);
}

bool tst_Dubbelklik::OordeelStaat()
{
    return Vind<QWidget>("cmdVolgende")->isVisible() && Vind<QWidget>("imgControle")->isVisible();
}

void tst_Dubbelklik::DubbelklikOp(const QPoint& inVlak)
{
    QTest::mouseDClick(scherm->windowHandle(), Qt::LeftButton, {}, Vlak()->mapTo(scherm, inVlak));
}

// "Volgende" does not answer a press or Enter within the desktop's double-click interval of
// the verdict, nor a held Enter; a deliberate one a moment later moves on as before.
void tst_Dubbelklik::volgendeWachtDeTussentijd_data()
{
    QTest::addColumn<int>("spel");
    QTest::addColumn<bool>("enter");
    for (int spel : {1, 2, 4}) {
        QTest::addRow("spel %d, muis", spel) << spel << false;
        QTest::addRow("spel %d, Enter", spel) << spel << true;
    }
}

void tst_Dubbelklik::volgendeWachtDeTussentijd()
{
    QFETCH(int, spel);
    QFETCH(bool, enter);
    const int tussentijd = QApplication::doubleClickInterval();
    QVERIFY(tussentijd > 1);
    Open(spel);
    Start(spel);
    const qint64 oordeel = 100 * 1000;
    omgeving->tijd.Ms = oordeel;
    Oordeel(spel);
    QVERIFY(OordeelStaat());

    omgeving->tijd.Ms = oordeel + tussentijd - 1;
    Druk(enter);
    QVERIFY(OordeelStaat());
    omgeving->tijd.Ms = oordeel + tussentijd + 1;
    if (enter) {
        HerhaaldeEnter();
        QVERIFY(OordeelStaat());
    }
    Druk(enter);
    QVERIFY(Vind<QWidget>("cmdVolgende")->isHidden());
    QVERIFY(Vind<QWidget>("imgControle")->isHidden());
    QCOMPARE(Vind<QTreeWidget>("lstOefeningen")->topLevelItemCount(), 1);
    QVERIFY(omgeving->meldingen.Getoond.isEmpty());
}

// A real double-click on "Juist ?", on a rising balloon or on a lifted hat: "Volgende"
// appears under the pointer with the verdict and takes the second click, which it ignores,
// so the face, the mark and the "= ..." line stay.
void tst_Dubbelklik::dubbelklikLaatHetOordeelStaan_data()
{
    QTest::addColumn<int>("spel");
    QTest::addColumn<QString>("stuk");
    QTest::newRow("spel 1, Juist ?") << 1 << "cmdControleer";
    QTest::newRow("spel 2, een ballon") << 2 << "Ballon(2)";
    QTest::newRow("spel 4, hoed 0 omhoog") << 4 << "picHoed(0)";
}

void tst_Dubbelklik::dubbelklikLaatHetOordeelStaan()
{
    QFETCH(int, spel);
    QFETCH(QString, stuk);
    Open(spel);
    Start(spel);
    if (auto* ballonnen = qobject_cast<frmPlommel2*>(scherm.data())) {
        // Far enough up for the middle balloon to pass "Volgende"'s place.
        for (int stap = 0; stap < 35; ++stap)
            ballonnen->tmrBallon_Timer();
    }
    if (auto* hoeden = qobject_cast<frmPlommel4*>(scherm.data())) {
        // Hat 0 at the top of its jump, over "Volgende"'s place.
        for (int tik = 0; tik < 11; ++tik) {
            const bool aan[] = {hoeden->tmrHoed.isActive(), hoeden->tmrHoed2.isActive()};
            if (aan[0])
                hoeden->tmrHoed_Timer(0);
            if (aan[1])
                hoeden->tmrHoed_Timer(1);
        }
    }
    omgeving->tijd.Ms = 100 * 1000;
    auto* volgende = Vind<QWidget>("cmdVolgende");
    const QPoint plek = spel == 1 ? Vind<QWidget>("cmdControleer")->geometry().center()
                                  : volgende->geometry().center();
    QWidget* geraakt = Vlak()->childAt(plek);
    QVERIFY(geraakt);
    QVERIFY2(geraakt->objectName().contains(stuk), qPrintable(geraakt->objectName()));

    DubbelklikOp(plek);
    QCOMPARE(Vlak()->childAt(plek), volgende);
    QCOMPARE(Vind<QTreeWidget>("lstOefeningen")->topLevelItemCount(), 1);
    QVERIFY(OordeelStaat());
    if (spel != 1)
        QVERIFY(Vind<QWidget>("lblAntwoord")->isVisible());
    QVERIFY(omgeving->meldingen.Getoond.isEmpty());
}

// Game 1: "Juist ?" comes back where "Volgende" was; the second click of a double-click on
// "Volgende" does not answer the new question empty.
void tst_Dubbelklik::dubbelklikOpVolgendeBeantwoordtNiets()
{
    Open(1);
    Start(1);
    omgeving->tijd.Ms = 100 * 1000;
    Oordeel(1);
    omgeving->tijd.Ms = 200 * 1000;
    auto* juist = Vind<QWidget>("cmdControleer");
    const QPoint plek = Vind<QWidget>("cmdVolgende")->geometry().center();
    DubbelklikOp(plek);
    QCOMPARE(Vlak()->childAt(plek), juist);
    QVERIFY(juist->isVisible());
    QVERIFY(Vind<QWidget>("imgControle")->isHidden());
    QVERIFY(omgeving->meldingen.Getoond.isEmpty());
    QCOMPARE(Vind<QTreeWidget>("lstOefeningen")->topLevelItemCount(), 1);
    // A deliberate click a moment later answers as always.
    omgeving->tijd.Ms += QApplication::doubleClickInterval();
    QTest::mouseClick(juist, Qt::LeftButton);
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    QCOMPARE(omgeving->meldingen.Getoond.first().tekst, QString("Een antwoord intikken a.u.b. !"));
}

QTEST_MAIN(tst_Dubbelklik)
#include "tst_Dubbelklik.moc"
