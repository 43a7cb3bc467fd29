#include "basis/Focusrand.h"
#include "basis/Klikbaar.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <memory>

// The focus mark around whatever has the focus, while the keyboard is in use.
class tst_Focusrand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ringAlleenTerwijlHetToetsenbordSpeelt();
    void ringVolgtZijnBesturingEnWatErZichtbaarVanIs();
    void ringIsMagentaTussenTweeZwarteLijnen();

private:
    QWidget* Ring() const { return Focusrand::Ring(Venster.get()); }
    static QRect Om(const QRect& vak)
    {
        const int d = Focusrand::Dikte;
        return vak.adjusted(-d, -d, d, d);
    }

    std::unique_ptr<QWidget> Venster;
    QPushButton* A = nullptr;
    QPushButton* B = nullptr;
    QLineEdit* Vak = nullptr;
};

void tst_Focusrand::initTestCase()
{
    QApplication::setStyle("Fusion");
    Focusrand::Installeer(qApp);
}

void tst_Focusrand::init()
{
    Venster = std::make_unique<QWidget>();
    Venster->resize(400, 400);
    A = new QPushButton(QStringLiteral("a"), Venster.get());
    A->setGeometry(30, 20, 100, 40);
    B = new QPushButton(QStringLiteral("b"), Venster.get());
    B->setGeometry(30, 100, 100, 40);
    Vak = new QLineEdit(Venster.get());
    Vak->setGeometry(30, 200, 100, 30);
    Venster->show();
    QVERIFY(QTest::qWaitForWindowActive(Venster.get()));
    // Every test begins as a child with the mouse.
    QTest::mouseClick(Venster.get(), Qt::LeftButton, {}, QPoint(300, 350));
    A->setFocus();
}

void tst_Focusrand::cleanup()
{
    Venster.reset();
}

// A key that moves the focus shows the ring; a mouse press takes it away; typing into a box
// is writing, not playing with the keyboard.
void tst_Focusrand::ringAlleenTerwijlHetToetsenbordSpeelt()
{
    QVERIFY(!Ring());
    QTest::keyClick(A, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), B);
    QVERIFY(Focusrand::ToetsenbordInGebruik());
    QVERIFY(Ring());
    QCOMPARE(Ring()->geometry(), Om(B->geometry()));

    QTest::mouseClick(Venster.get(), Qt::LeftButton, {}, QPoint(300, 350));
    QVERIFY(!Focusrand::ToetsenbordInGebruik());
    QVERIFY(!Ring());

    Vak->setFocus();
    QTest::keyClicks(Vak, QStringLiteral("35"));
    QTest::keyClick(Vak, Qt::Key_Backspace);
    QVERIFY(!Ring());
    QTest::keyClick(Vak, Qt::Key_Return);
    QVERIFY(Ring());
    QCOMPARE(Ring()->geometry(), Om(Vak->geometry()));
}

// The ring moves with its control, marks only what shows of it (a picture at its own size, the
// part not covered by a box above it) and goes when nothing of it shows.
void tst_Focusrand::ringVolgtZijnBesturingEnWatErZichtbaarVanIs()
{
    QTest::keyClick(A, Qt::Key_Tab);
    B->move(60, 120);
    QCOMPARE(Ring()->geometry(), Om(QRect(60, 120, 100, 40)));

    auto* dekking = new QWidget(Venster.get());
    dekking->setAutoFillBackground(true);
    dekking->setGeometry(0, 140, 400, 100);
    dekking->show();
    B->move(60, 110);
    QCOMPARE(Ring()->geometry(), Om(QRect(60, 110, 100, 30)));
    B->move(60, 150);
    QVERIFY(!Ring());
    delete dekking;
    B->move(60, 100);
    QVERIFY(Ring());
    // A control that goes takes its ring with it, also when nothing else can take the focus.
    A->setEnabled(false);
    Vak->setEnabled(false);
    B->hide();
    QCOMPARE(QApplication::focusWidget(), B);
    QVERIFY(!Ring());
    B->show();
    QVERIFY(Ring());

    auto* plaat = new Klikbaar(Venster.get());
    plaat->setGeometry(200, 20, 100, 100);
    QPixmap beeld(20, 10);
    beeld.fill(Qt::red);
    plaat->setPixmap(beeld);
    plaat->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    plaat->show();
    plaat->setFocus();
    QCOMPARE(Ring()->geometry(), Om(QRect(200, 20, 20, 10)));
}

// Around the control lie a black line, a band of magenta and a black line, together Dikte
// design pixels wide at the program's scale.
void tst_Focusrand::ringIsMagentaTussenTweeZwarteLijnen()
{
    QTest::keyClick(A, Qt::Key_Tab);
    const QImage beeld = Venster->grab().toImage();
    const qreal schaal = beeld.devicePixelRatio();
    const int y = static_cast<int>(std::lround(B->geometry().center().y() * schaal));
    const int rand = static_cast<int>(std::lround(B->x() * schaal));
    // From the control's edge outwards: the colours met, each with the length of its run.
    QList<QPair<QColor, int>> lopen;
    for (int x = rand - 1; x >= rand - std::lround((Focusrand::Dikte + 2) * schaal); --x) {
        const QColor kleur = beeld.pixelColor(x, y);
        if (lopen.isEmpty() || lopen.last().first != kleur)
            lopen.append({kleur, 1});
        else
            ++lopen.last().second;
    }
    QVERIFY2(lopen.size() >= 4, "black, magenta, black, then the window");
    QCOMPARE(lopen[0].first, QColor(Qt::black));
    QCOMPARE(lopen[1].first, QColor(255, 0, 255));
    QCOMPARE(lopen[2].first, QColor(Qt::black));
    QVERIFY(lopen[0].second >= std::lround(schaal) - 1);
    QVERIFY(lopen[1].second >= std::lround((Focusrand::Dikte - 2) * schaal) - 1);
    QVERIFY(lopen[0].second + lopen[1].second + lopen[2].second >=
            std::lround(Focusrand::Dikte * schaal) - 1);
}

QTEST_MAIN(tst_Focusrand)
#include "tst_Focusrand.moc"
