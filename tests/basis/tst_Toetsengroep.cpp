#include "basis/Klikbaar.h"
#include "basis/Toetsengroep.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

// The pieces of a group stand as a 3 x 3 grid, 0 1 2 / 3 4 5 / 6 7 8, between two buttons.
class tst_Toetsengroep : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pijlGaatNaarDeDichtsteBuur_data();
    void pijlGaatNaarDeDichtsteBuur();
    void enterEnSpatieKiezenEenHerhalingNiet();
    void tabStoptEenKeerBijHetLaatsteStuk();
    void pauzeNeemtDeFocusMeeEnGeeftHemTerug();
    void stukIsEenKnopVoorDeSchermlezer();

private:
    void Druk(int toets, bool herhaald = false);
    QWidget* Focus() const { return QApplication::focusWidget(); }

    std::unique_ptr<QWidget> Venster;
    QPushButton* Voor = nullptr;
    QPushButton* Na = nullptr;
    std::vector<QWidget*> Stukken;
    Toetsengroep* Groep = nullptr;
};

void tst_Toetsengroep::init()
{
    Venster = std::make_unique<QWidget>();
    Venster->resize(400, 420);
    Voor = new QPushButton(QStringLiteral("voor"), Venster.get());
    Voor->setGeometry(10, 0, 80, 30);
    Stukken.clear();
    for (int i = 0; i < 9; ++i) {
        auto* stuk = new Klikbaar(Venster.get());
        stuk->setText(QString::number(i));
        stuk->setGeometry(10 + 100 * (i % 3), 40 + 100 * (i / 3), 80, 80);
        Stukken.push_back(stuk);
    }
    Na = new QPushButton(QStringLiteral("na"), Venster.get());
    Na->setGeometry(10, 350, 80, 30);
    Groep = new Toetsengroep(QStringLiteral("Groep"), Stukken, Venster.get());
    Venster->show();
    QVERIFY(QTest::qWaitForWindowActive(Venster.get()));
}

void tst_Toetsengroep::cleanup()
{
    Venster.reset();
}

void tst_Toetsengroep::Druk(int toets, bool herhaald)
{
    QWidget* doel = Focus() ? Focus() : Venster.get();
    const QString tekst = toets == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent neer(QEvent::KeyPress, toets, Qt::NoModifier, tekst, herhaald);
    QKeyEvent op(QEvent::KeyRelease, toets, Qt::NoModifier, tekst, herhaald);
    QApplication::sendEvent(doel, &neer);
    QApplication::sendEvent(doel, &op);
}

// An arrow goes to the nearest piece on its side that can be reached, one beside it first;
// hidden, disabled and unreachable pieces are passed over, and with none on that side the
// focus stays.
void tst_Toetsengroep::pijlGaatNaarDeDichtsteBuur_data()
{
    QTest::addColumn<QList<int>>("weg");
    QTest::addColumn<int>("van");
    QTest::addColumn<int>("toets");
    QTest::addColumn<int>("naar");
    QTest::newRow("rechts") << QList<int>{} << 4 << int(Qt::Key_Right) << 5;
    QTest::newRow("links") << QList<int>{} << 4 << int(Qt::Key_Left) << 3;
    QTest::newRow("op") << QList<int>{} << 4 << int(Qt::Key_Up) << 1;
    QTest::newRow("neer") << QList<int>{} << 4 << int(Qt::Key_Down) << 7;
    QTest::newRow("rand links") << QList<int>{} << 3 << int(Qt::Key_Left) << 3;
    QTest::newRow("rand onder") << QList<int>{} << 8 << int(Qt::Key_Down) << 8;
    QTest::newRow("over een gat") << QList<int>{5} << 3 << int(Qt::Key_Right) << 4;
    QTest::newRow("gat, dan schuin") << QList<int>{5} << 4 << int(Qt::Key_Right) << 2;
    QTest::newRow("rij leeg, verder") << QList<int>{3, 4, 5} << 1 << int(Qt::Key_Down) << 7;
    QTest::newRow("uitgeschakeld") << QList<int>{-7} << 4 << int(Qt::Key_Down) << 6;
    QTest::newRow("onbereikbaar") << QList<int>{100 + 1} << 4 << int(Qt::Key_Up) << 0;
}

void tst_Toetsengroep::pijlGaatNaarDeDichtsteBuur()
{
    QFETCH(QList<int>, weg);
    QFETCH(int, van);
    QFETCH(int, toets);
    QFETCH(int, naar);
    QList<int> onbereikbaar;
    for (int w : weg) {
        if (w >= 100)
            onbereikbaar << w - 100;
        else if (w < 0)
            Stukken[-w]->setEnabled(false);
        else
            Stukken[w]->hide();
    }
    Groep->ZetBereikbaar([onbereikbaar](int i) { return !onbereikbaar.contains(i); });
    Groep->Focus(van);
    QCOMPARE(Focus(), Stukken[van]);
    Druk(toets);
    QCOMPARE(Focus(), Stukken[naar]);
    QCOMPARE(Groep->Huidig(), naar);
}

// Enter and Space choose the piece with the focus; a held key's repeat chooses nothing.
void tst_Toetsengroep::enterEnSpatieKiezenEenHerhalingNiet()
{
    QSignalSpy gekozen(Groep, &Toetsengroep::Gekozen);
    Groep->Focus(2);
    Druk(Qt::Key_Return);
    Druk(Qt::Key_Return, true);
    Druk(Qt::Key_Left);
    Druk(Qt::Key_Space);
    Druk(Qt::Key_Space, true);
    Druk(Qt::Key_Enter);
    QCOMPARE(gekozen.size(), 3);
    QCOMPARE(gekozen[0][0].toInt(), 2);
    QCOMPARE(gekozen[1][0].toInt(), 1);
    QCOMPARE(gekozen[2][0].toInt(), 1);
}

// The group is one stop for Tab, at the piece that had the focus last.
void tst_Toetsengroep::tabStoptEenKeerBijHetLaatsteStuk()
{
    Voor->setFocus();
    QTest::keyClick(Focus(), Qt::Key_Tab);
    QCOMPARE(Focus(), Stukken[0]);
    Druk(Qt::Key_Down);
    Druk(Qt::Key_Right);
    QCOMPARE(Focus(), Stukken[4]);
    QTest::keyClick(Focus(), Qt::Key_Tab);
    QCOMPARE(Focus(), Na);
    QTest::keyClick(Focus(), Qt::Key_Backtab);
    QCOMPARE(Focus(), Stukken[4]);
    int stops = 0;
    for (QWidget* stuk : Stukken)
        stops += stuk->focusPolicy() == Qt::TabFocus ? 1 : 0;
    QCOMPARE(stops, 1);
    // A piece that goes hands its stop to the nearest one.
    Voor->setFocus();
    Stukken[4]->hide();
    QTest::keyClick(Focus(), Qt::Key_Tab);
    QVERIFY(Focus() == Stukken[1] || Focus() == Stukken[3]);
}

// While the pieces pause (disabled) the focus leaves them; it comes back after the pause to
// the piece it left, and when nothing has it, to the group.
void tst_Toetsengroep::pauzeNeemtDeFocusMeeEnGeeftHemTerug()
{
    Groep->Focus(7);
    Groep->Pauzeer();
    for (QWidget* stuk : Stukken)
        stuk->setEnabled(false);
    QVERIFY(!Groep->HeeftFocus());
    for (QWidget* stuk : Stukken)
        stuk->setEnabled(true);
    Groep->Hervat();
    QCOMPARE(Focus(), Stukken[7]);

    // The focus on a button stays there.
    Na->setFocus();
    Groep->Pauzeer();
    Groep->Hervat();
    QCOMPARE(Focus(), Na);
    // With the focus nowhere it comes to the group.
    Na->clearFocus();
    Groep->Hervat();
    QCOMPARE(Focus(), Stukken[7]);
}

// A piece of a group is a button to a screen reader, named by its accessible name or its
// text, and its press is Enter.
void tst_Toetsengroep::stukIsEenKnopVoorDeSchermlezer()
{
    QAccessibleInterface* stuk = QAccessible::queryAccessibleInterface(Stukken[3]);
    QVERIFY(stuk);
    QCOMPARE(stuk->role(), QAccessible::Button);
    QCOMPARE(stuk->text(QAccessible::Name), QStringLiteral("3"));
    Stukken[3]->setAccessibleName(QStringLiteral("ballon 40"));
    QCOMPARE(stuk->text(QAccessible::Name), QStringLiteral("ballon 40"));

    QSignalSpy gekozen(Groep, &Toetsengroep::Gekozen);
    QVERIFY(stuk->actionInterface());
    QVERIFY(
        stuk->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    stuk->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(gekozen.size(), 1);
    QCOMPARE(gekozen[0][0].toInt(), 3);

    // A label outside a group stays a text, a picture a picture.
    auto* tekst = new Klikbaar(Venster.get());
    tekst->setText(QStringLiteral("hoeveel is"));
    QCOMPARE(QAccessible::queryAccessibleInterface(tekst)->role(), QAccessible::StaticText);
    auto* plaatje = new Klikbaar(Venster.get());
    QPixmap beeld(4, 4);
    beeld.fill(Qt::red);
    plaatje->setPixmap(beeld);
    QCOMPARE(QAccessible::queryAccessibleInterface(plaatje)->role(), QAccessible::Graphic);
}

QTEST_MAIN(tst_Toetsengroep)
#include "tst_Toetsengroep.moc"
