#include "../games/Spelomgeving.h"
#include "exercise/frmOefening.h"
#include "games/Spellen.h"
#include "help/frmHelp.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <numeric>
#include <vector>

// A help window scrolls beside its game and the game never waits for it, whatever the
// help text holds.
class tst_HulpTijdensSpel : public QObject
{
    Q_OBJECT

    QTemporaryDir Map;

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QVERIFY(Map.isValid());
    }

    void startenTotDeEersteVraag_data()
    {
        QTest::addColumn<QByteArray>("tekst");
        QTest::newRow("gewone uitleg") << QByteArray("Typ de uitkomst\r\nen druk op Enter.\r\n\r\n"
                                                     "Veel plezier!\r\n");
        const QByteArray zin("Deze zin werd te vaak geplakt en heeft geen einde. ");
        QByteArray regel;
        while (regel.size() < 2'000'000)
            regel += zin;
        QTest::newRow("een regel van 2 MB") << regel.left(2'000'000);
    }
    void startenTotDeEersteVraag()
    {
        // "Starten" to the first question under 0.3 s with the help window open, whenever
        // the child presses it: the handler and the help window's ticks in the 0.3 s after
        // it (one every 40 ms), at the worst moment of a whole pass, the line in view and
        // the tick that ends the pass and reads the file again included.
        QFETCH(QByteArray, tekst);
        const QString pad = Map.filePath(QStringLiteral("Help.txt"));
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write(tekst);
        bestand.close();

        Spelomgeving omgeving;
        QPointer<frmOefening> spel = MaakSpel(1, omgeving.diensten);
        spel->show();
        frmHelp hulp(1, pad);
        hulp.show();
        // The test ticks it.
        hulp.tmrVeld.stop();

        omgeving.toeval.Trekkingen << NepToeval::DrawVoor(3);
        QElapsedTimer klok;
        klok.start();
        QTest::mouseClick(spel->findChild<QPushButton*>(QStringLiteral("cmdStart")),
                          Qt::LeftButton);
        const qint64 starten = klok.nsecsElapsed();
        QCOMPARE(spel->findChild<QLabel*>(QStringLiteral("lblVraag"))->text(),
                 QStringLiteral("3 x 5"));

        // A whole pass and a few ticks more.
        auto* sluiten = hulp.findChild<QPushButton*>(QStringLiteral("cmdEinde"));
        std::vector<qint64> tikken;
        while (sluiten->isHidden() || tikken.size() < 10) {
            klok.restart();
            hulp.tmrVeld_Timer();
            tikken.push_back(klok.nsecsElapsed());
            QVERIFY(tikken.size() < 2000);
        }
        constexpr size_t TikkenIn300ms = 300 / 40;
        qint64 ergste = 0;
        for (size_t i = 0; i + TikkenIn300ms <= tikken.size(); ++i)
            ergste =
                std::max(ergste, std::accumulate(tikken.begin() + i,
                                                 tikken.begin() + i + TikkenIn300ms, qint64(0)));
        const double ms = (starten + ergste) / 1e6;
        qInfo("Starten %.1f ms, the help window's worst 0.3 s %.1f ms", starten / 1e6,
              ergste / 1e6);
        QVERIFY2(ms < 300, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        delete spel;
    }
};

QTEST_MAIN(tst_HulpTijdensSpel)
#include "tst_HulpTijdensSpel.moc"
