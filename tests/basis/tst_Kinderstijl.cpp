#include "basis/Kinderstijl.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QtTest>
#include <memory>

// What a child must hit is sized for a child's hand: the marks of option buttons and check
// boxes grow with their caption's letter, and a horizontal scroll bar has arrow buttons and
// a slider as large as the bar is high. The controls themselves keep their boxes.
class tst_Kinderstijl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void merkGroeitMetDeLetter_data();
    void merkGroeitMetDeLetter();
    void schuifbalkHeeftVierkanteKnoppen();
    void pijlenEnSchuifVolgenDeKlik_data();
    void pijlenEnSchuifVolgenDeKlik();
    void pijlVultZijnKnop();
    void staandeSchuifbalkBlijftFusion();
};

namespace
{

QFont Letter(double punten)
{
    QFont letter(QStringLiteral("Arial"));
    letter.setPointSizeF(punten);
    letter.setBold(true);
    return letter;
}

// The settings panel's table bar: 1455 x 375 twips, 1 to 10, by one at a time.
std::unique_ptr<QScrollBar> Tafelbalk()
{
    auto balk = std::make_unique<QScrollBar>(Qt::Horizontal);
    balk->setGeometry(0, 0, 97, 25);
    balk->setRange(1, 10);
    balk->setSingleStep(1);
    balk->setPageStep(1);
    balk->setValue(5);
    return balk;
}

QRect Deel(QScrollBar& balk, QStyle::SubControl deel)
{
    QStyleOptionSlider optie;
    optie.initFrom(&balk);
    optie.subControls = QStyle::SC_All;
    optie.orientation = balk.orientation();
    optie.minimum = balk.minimum();
    optie.maximum = balk.maximum();
    optie.sliderPosition = balk.sliderPosition();
    optie.sliderValue = balk.value();
    optie.singleStep = balk.singleStep();
    optie.pageStep = balk.pageStep();
    optie.upsideDown = false;
    return balk.style()->subControlRect(QStyle::CC_ScrollBar, &optie, deel, &balk);
}

} // namespace

void tst_Kinderstijl::initTestCase()
{
    QApplication::setStyle(new Kinderstijl);
}

void tst_Kinderstijl::merkGroeitMetDeLetter_data()
{
    QTest::addColumn<double>("punten");
    QTest::newRow("9.75 pt") << 9.75;
    QTest::newRow("14.25 pt, the settings panel") << 14.25;
    QTest::newRow("18 pt") << 18.0;
}

void tst_Kinderstijl::merkGroeitMetDeLetter()
{
    QFETCH(double, punten);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QRadioButton optie(QStringLiteral("maaltafel"));
    QCheckBox vinkje(QStringLiteral("inschakelen"));
    for (QAbstractButton* knop : {static_cast<QAbstractButton*>(&optie),
                                  static_cast<QAbstractButton*>(&vinkje)}) {
        knop->setFont(Letter(punten));
        knop->setGeometry(0, 0, 121, 25);
        const QFontMetrics maat(knop->font());
        const bool rond = knop == &optie;
        const auto breed = rond ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth;
        const auto hoog = rond ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight;
        const int merk = knop->style()->pixelMetric(breed, nullptr, knop);
        QCOMPARE(merk, std::max(Kinderstijl::Merkmaat(maat), fusion->pixelMetric(breed)));
        QCOMPARE(knop->style()->pixelMetric(hoog, nullptr, knop), merk);
        // As high as the capitals at least, and never above the caption's line.
        QVERIFY(merk >= maat.capHeight());
        QVERIFY(merk <= maat.height());
        // The box of the control is its own: only what is drawn in it grows.
        QCOMPARE(knop->geometry(), QRect(0, 0, 121, 25));
    }
    // The settings panel's 14.25 pt captions get marks well above Fusion's 14 pixels.
    if (punten == 14.25)
        QVERIFY(optie.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &optie) >=
                18);
}

void tst_Kinderstijl::schuifbalkHeeftVierkanteKnoppen()
{
    const auto balk = Tafelbalk();
    const QRect links = Deel(*balk, QStyle::SC_ScrollBarSubLine);
    const QRect rechts = Deel(*balk, QStyle::SC_ScrollBarAddLine);
    const QRect groef = Deel(*balk, QStyle::SC_ScrollBarGroove);
    const QRect schuif = Deel(*balk, QStyle::SC_ScrollBarSlider);
    QCOMPARE(links, QRect(0, 0, 25, 25));
    QCOMPARE(rechts, QRect(72, 0, 25, 25));
    QCOMPARE(groef, QRect(25, 0, 47, 25));
    QCOMPARE(schuif.width(), 25);
    QCOMPARE(schuif.height(), 25);
    QVERIFY(groef.contains(schuif));
    // The slider travels the groove: at the ends at 1 and 10.
    balk->setValue(1);
    QCOMPARE(Deel(*balk, QStyle::SC_ScrollBarSlider).left(), groef.left());
    balk->setValue(10);
    QCOMPARE(Deel(*balk, QStyle::SC_ScrollBarSlider).right(), groef.right());
    // The pages lie between the slider and the arrows.
    balk->setValue(5);
    const QRect schuif5 = Deel(*balk, QStyle::SC_ScrollBarSlider);
    QCOMPARE(Deel(*balk, QStyle::SC_ScrollBarSubPage),
             QRect(groef.left(), 0, schuif5.left() - groef.left(), 25));
    QCOMPARE(Deel(*balk, QStyle::SC_ScrollBarAddPage),
             QRect(schuif5.right() + 1, 0, groef.right() - schuif5.right(), 25));
}

void tst_Kinderstijl::pijlenEnSchuifVolgenDeKlik_data()
{
    QTest::addColumn<QPoint>("plek");
    QTest::addColumn<int>("waarde");
    QTest::newRow("left arrow, at its edge") << QPoint(3, 12) << 4;
    QTest::newRow("right arrow, at its edge") << QPoint(94, 20) << 6;
    QTest::newRow("left arrow's middle") << QPoint(12, 12) << 4;
    QTest::newRow("groove before the slider") << QPoint(27, 12) << 4;
    QTest::newRow("groove after the slider") << QPoint(70, 12) << 6;
}

void tst_Kinderstijl::pijlenEnSchuifVolgenDeKlik()
{
    QFETCH(QPoint, plek);
    QFETCH(int, waarde);
    const auto balk = Tafelbalk();
    balk->show();
    QVERIFY(QTest::qWaitForWindowExposed(balk.get()));
    QTest::mouseClick(balk.get(), Qt::LeftButton, {}, plek);
    QCOMPARE(balk->value(), waarde);
}

void tst_Kinderstijl::pijlVultZijnKnop()
{
    // The arrow covers much of its 25-pixel button, not Fusion's few pixels.
    const auto balk = Tafelbalk();
    const QImage beeld = balk->grab().toImage();
    const QColor pijl = balk->palette().color(QPalette::ButtonText);
    for (const QRect& knop : {Deel(*balk, QStyle::SC_ScrollBarSubLine),
                              Deel(*balk, QStyle::SC_ScrollBarAddLine)}) {
        int donker = 0;
        for (int y = knop.top(); y <= knop.bottom(); ++y)
            for (int x = knop.left(); x <= knop.right(); ++x)
                donker += qAbs(beeld.pixelColor(x, y).lightness() - pijl.lightness()) < 40;
        QVERIFY2(donker >= knop.width() * knop.height() / 16, qPrintable(QString::number(donker)));
    }
}

void tst_Kinderstijl::staandeSchuifbalkBlijftFusion()
{
    // Beside a list or a long text the bar keeps Fusion's own layout.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QScrollBar balk(Qt::Vertical);
    balk.setGeometry(0, 0, 16, 200);
    balk.setRange(0, 100);
    for (auto deel : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine,
                      QStyle::SC_ScrollBarSlider, QStyle::SC_ScrollBarGroove}) {
        QStyleOptionSlider optie;
        optie.initFrom(&balk);
        optie.orientation = Qt::Vertical;
        optie.minimum = 0;
        optie.maximum = 100;
        optie.pageStep = balk.pageStep();
        optie.subControls = QStyle::SC_All;
        QCOMPARE(balk.style()->subControlRect(QStyle::CC_ScrollBar, &optie, deel, &balk),
                 fusion->subControlRect(QStyle::CC_ScrollBar, &optie, deel, &balk));
    }
}

QTEST_MAIN(tst_Kinderstijl)
#include "tst_Kinderstijl.moc"
