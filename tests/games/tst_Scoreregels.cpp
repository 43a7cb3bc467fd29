#include "Spelomgeving.h"
#include "basis/Etiket.h"
#include "exercise/frmOefening.h"
#include "games/Spellen.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace
{

// The painted columns of a label's text, in its parent's coordinates: the first and the last
// column with any ink.
std::pair<int, int> Inkt(QWidget* label)
{
    const QImage beeld = label->grab().toImage();
    const qreal schaal = beeld.devicePixelRatio();
    int eerste = -1;
    int laatste = -1;
    for (int x = 0; x < beeld.width(); ++x) {
        for (int y = 0; y < beeld.height(); ++y) {
            if (qAlpha(beeld.pixel(x, y)) > 0) {
                if (eerste < 0)
                    eerste = x;
                laatste = x;
                break;
            }
        }
    }
    return {label->x() + qFloor(eerste / schaal), label->x() + qCeil((laatste + 1) / schaal)};
}

int Blanco(const QWidget* label)
{
    return QFontMetrics(label->font()).horizontalAdvance(QLatin1Char(' '));
}

} // namespace

class tst_Scoreregels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ruimteRondDeTelling_data();
    void ruimteRondDeTelling();
};

void tst_Scoreregels::initTestCase()
{
    QApplication::setStyle("Fusion");
}

// Every score line of every game, with counts of one digit and of two: between the painted
// texts of two neighbouring labels stays at least a blank of the larger font, so that
// "je score : 10 op 10" never reads "je score :10 op10".
void tst_Scoreregels::ruimteRondDeTelling_data()
{
    QTest::addColumn<int>("spel");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("teksten");
    const QStringList lopend{"lblScore5", "lblScore2", "lblScore6", "lblAantalOefeningen"};
    const QStringList eind{"lblScore3", "lblScore", "lblScore4"};
    for (int spel : {1, 2, 4}) {
        QTest::addRow("spel %d, 3 op 4", spel) << spel << lopend << QStringList{"", "3", "", "4"};
        QTest::addRow("spel %d, 10 op 10", spel)
            << spel << lopend << QStringList{"", "10", "", "10"};
        QTest::addRow("spel %d, einde 7 op 10", spel) << spel << eind << QStringList{"", "7", ""};
        QTest::addRow("spel %d, einde 10 op 10", spel) << spel << eind << QStringList{"", "10", ""};
    }
    const QStringList spel3{"lblScore3", "lblScore", "lblScore4", "lblAantalOefeningen"};
    QTest::newRow("spel 3, 3 op 4") << 3 << spel3 << QStringList{"", "3", "", "4"};
    QTest::newRow("spel 3, 9 op 10") << 3 << spel3 << QStringList{"", "9", "", "10"};
    QTest::newRow("spel 3, 10 op 10") << 3 << spel3 << QStringList{"", "10", "", "10"};
    for (int spel : {5, 6}) {
        // In game 6 "je score :" stands on the row above the counts.
        QStringList kaarten{"lblScore2", "lblScore6", "lblAantalOefeningen"};
        QStringList een{"3", "punten in", "4 beurten"};
        QStringList twee{"10", "punten in", "12 beurten"};
        if (spel == 5) {
            kaarten.prepend("lblScore5");
            een.prepend("");
            twee.prepend("");
        }
        QTest::addRow("spel %d, 0 punt in 1 beurt", spel)
            << spel << kaarten
            << (spel == 5 ? QStringList{"", "0", "punt in", "1 beurt"}
                          : QStringList{"0", "punt in", "1 beurt"});
        QTest::addRow("spel %d, 3 punten in 4 beurten", spel) << spel << kaarten << een;
        QTest::addRow("spel %d, 10 punten in 12 beurten", spel) << spel << kaarten << twee;
    }
}

void tst_Scoreregels::ruimteRondDeTelling()
{
    QFETCH(int, spel);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, teksten);
    Spelomgeving omgeving;
    std::unique_ptr<frmOefening> scherm(MaakSpel(spel, omgeving.diensten));
    scherm->resize(1300, 900);
    scherm->show();
    QVERIFY(QTest::qWaitForWindowExposed(scherm.get()));

    std::vector<Etiket*> lijn;
    for (int i = 0; i < labels.size(); ++i) {
        auto* label = scherm->findChild<Etiket*>(labels[i]);
        QVERIFY2(label, qPrintable(labels[i]));
        if (!teksten[i].isEmpty())
            label->setText(teksten[i]);
        label->show();
        lijn.push_back(label);
    }
    for (std::size_t i = 1; i < lijn.size(); ++i) {
        const int rechts = Inkt(lijn[i - 1]).second;
        const int links = Inkt(lijn[i]).first;
        const int nodig = std::max(Blanco(lijn[i - 1]), Blanco(lijn[i]));
        QVERIFY2(links - rechts >= nodig, qPrintable(QString("\"%1\" to \"%2\": %3 px, at least %4")
                                                         .arg(lijn[i - 1]->text(), lijn[i]->text())
                                                         .arg(links - rechts)
                                                         .arg(nodig)));
    }
}

QTEST_MAIN(tst_Scoreregels)
#include "tst_Scoreregels.moc"
