#include "fakes/Pijp.h"
#include "help/Helptekst.h"
#include "help/frmHelp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class tst_frmHelp : public QObject
{
    Q_OBJECT

    QTemporaryDir Map;

    QString Schrijf(const QByteArray& inhoud, const QString& naam = QStringLiteral("Help.txt"))
    {
        const QString pad = Map.filePath(naam);
        QFile bestand(pad);
        if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(pad));
        bestand.write(inhoud);
        return pad;
    }

    static QPushButton* Sluiten(const frmHelp& venster)
    {
        return venster.findChild<QPushButton*>(QStringLiteral("cmdEinde"));
    }

    // Ticks in one pass of n lines: the text starts at 277 and the pass ends in the tick
    // in which the last line's top, 18 n + offset, has come above -25.
    static int TikkenPerRonde(int regels) { return 18 * regels + 277 + 26 + 1; }

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QVERIFY(Map.isValid());
    }

    void opent()
    {
        // The window as it opens: caption, place, tool window without close box, the
        // text read and scrolling from the bottom, no "Sluiten" yet.
        frmHelp venster(1, Schrijf("Een\r\nTwee\r\n"));
        QCOMPARE(venster.windowTitle(), QStringLiteral("UITLEG  BIJ  ZORUDUZU"));
        QCOMPARE(venster.pos(), QPoint(200, 160));
        QVERIFY(venster.windowFlags().testFlag(Qt::Tool));
        QVERIFY(!venster.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!venster.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
        QCOMPARE(venster.Tekst(), (QStringList{"Een", "Twee"}));
        QCOMPARE(venster.HuidigeVerschuiving(), 277);
        QVERIFY(venster.tmrVeld.isActive());
        QCOMPARE(venster.tmrVeld.interval(), 40);
        QVERIFY(Sluiten(venster)->isHidden());
        QCOMPARE(Sluiten(venster)->text(), QStringLiteral("Sluiten"));
        QCOMPARE(Sluiten(venster)->geometry(), QRect(216, 288, 81, 33));
        QVERIFY(venster.rect().contains(Sluiten(venster)->geometry()));
    }

    void bestandPerSpel_data()
    {
        QTest::addColumn<int>("spel");
        QTest::addColumn<QString>("einde");
        QTest::addColumn<QString>("naam");
        QTest::newRow("1") << 1 << "/Data/Help.txt"
                           << "frmHelp";
        QTest::newRow("2") << 2 << "/Data/Help2.txt"
                           << "frmHelp2";
        QTest::newRow("6") << 6 << "/Data/Help6.txt"
                           << "frmHelp6";
    }
    void bestandPerSpel()
    {
        // Each game reads its own help file beside the program.
        QFETCH(int, spel);
        QFETCH(QString, einde);
        QFETCH(QString, naam);
        QVERIFY2(frmHelp::Bestand(spel).endsWith(einde), qPrintable(frmHelp::Bestand(spel)));
        frmHelp venster(spel);
        QCOMPARE(venster.objectName(), naam);
    }

    void sluitenNaDeEersteRonde()
    {
        // "Sluiten" stays away until the last line has left the top, then appears and the
        // text starts again one pixel below the bottom edge.
        frmHelp venster(1, Schrijf("Een\r\n\r\nDrie"));
        const int tikken = TikkenPerRonde(3);
        for (int tik = 1; tik < tikken; ++tik) {
            venster.tmrVeld_Timer();
            if (!Sluiten(venster)->isHidden())
                QFAIL(qPrintable(QString("Sluiten te vroeg, tik %1").arg(tik)));
        }
        venster.tmrVeld_Timer();
        QVERIFY(!Sluiten(venster)->isHidden());
        QVERIFY(venster.tmrVeld.isActive());
        QCOMPARE(venster.HuidigeVerschuiving(), 276);
        for (int tik = 0; tik < 50; ++tik)
            venster.tmrVeld_Timer();
        QVERIFY(!Sluiten(venster)->isHidden());
    }

    void elkeRondeOpnieuw()
    {
        // At the next pass the file is read again and a moved window goes back to its place.
        const QString pad = Schrijf("Een\r\nTwee", QStringLiteral("Opnieuw.txt"));
        frmHelp venster(1, pad);
        venster.move(500, 400);
        Schrijf("Nieuw\r\nook nieuw\r\nen nog een", QStringLiteral("Opnieuw.txt"));
        for (int tik = 1; tik < TikkenPerRonde(2); ++tik)
            venster.tmrVeld_Timer();
        QCOMPARE(venster.pos(), QPoint(500, 400));
        QCOMPARE(venster.Tekst().size(), 2);
        venster.tmrVeld_Timer();
        QCOMPARE(venster.pos(), QPoint(200, 160));
        QCOMPARE(venster.Tekst(), (QStringList{"Nieuw", "ook nieuw", "en nog een"}));
    }

    void geenBestand_data()
    {
        QTest::addColumn<bool>("aanwezig");
        QTest::newRow("ontbreekt") << false;
        QTest::newRow("leeg") << true;
    }
    void geenBestand()
    {
        // Without a text the window still says something and can be closed after a pass.
        QFETCH(bool, aanwezig);
        const QString pad = aanwezig ? Schrijf("", QStringLiteral("Leeg.txt"))
                                     : Map.filePath(QStringLiteral("Bestaatniet.txt"));
        frmHelp venster(1, pad);
        QCOMPARE(venster.Tekst(), QStringList{QStringLiteral("Geen uitleg gevonden.")});
        for (int tik = 0; tik < TikkenPerRonde(1); ++tik)
            venster.tmrVeld_Timer();
        QVERIFY(!Sluiten(venster)->isHidden());
    }

    void pijpInPlaatsVanHulpbestand()
    {
        // A named pipe in place of the help file counts as a missing file: the window
        // opens at once and says so, where the game used to freeze.
        Pijp pijp(Map.filePath(QStringLiteral("Pijp.txt")));
        QVERIFY(pijp.Gemaakt);
        QElapsedTimer klok;
        klok.start();
        frmHelp venster(1, Map.filePath(QStringLiteral("Pijp.txt")));
        QVERIFY2(klok.elapsed() < 1000, qPrintable(QString::number(klok.elapsed())));
        QCOMPARE(venster.Tekst(), QStringList{QStringLiteral("Geen uitleg gevonden.")});
    }

    void bestandTotAanDeGrensGelezen()
    {
        // A file far larger than any help text is read up to the bound, no further.
        const qint64 grens = Helptekst::MaximumBytes;
        QVERIFY(grens >= 64 * 1024);
        frmHelp venster(1, Schrijf("Een\r\n" + QByteArray(grens, 'x') + "\r\nNa de grens\r\n",
                                   QStringLiteral("Groot.txt")));
        QCOMPARE(venster.Tekst().size(), 2);
        QCOMPARE(venster.Tekst().first(), QStringLiteral("Een"));
    }

    void tweeVenstersApart()
    {
        // Two help windows each keep their own text, offset and end of pass.
        frmHelp eerste(1, Schrijf("Een"));
        frmHelp tweede(1, Schrijf("Een\r\nTwee\r\nDrie\r\nVier", QStringLiteral("Vier.txt")));
        for (int tik = 0; tik < TikkenPerRonde(1); ++tik)
            eerste.tmrVeld_Timer();
        for (int tik = 0; tik < 10; ++tik)
            tweede.tmrVeld_Timer();
        QVERIFY(!Sluiten(eerste)->isHidden());
        QVERIFY(Sluiten(tweede)->isHidden());
        QCOMPARE(eerste.HuidigeVerschuiving(), 276);
        QCOMPARE(tweede.HuidigeVerschuiving(), 267);
        QCOMPARE(tweede.Tekst().size(), 4);
    }

    void eenVensterPerSpel()
    {
        // "Hulp" again brings the game's open window to the front, scrolling on where it
        // was, also when asked from the game's next screen; another game has a window of
        // its own, and once the window is closed "Hulp" opens a fresh one.
        QWidget spel2, spel2Opnieuw, spel3;
        for (QWidget* scherm : {&spel2, &spel2Opnieuw, &spel3})
            scherm->show();
        const auto open = [](const char* naam) {
            int aantal = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                aantal += w->objectName() == QLatin1String(naam) && w->isVisible() ? 1 : 0;
            return aantal;
        };

        QPointer<frmHelp> eerste = frmHelp::Open(2, &spel2);
        for (int tik = 0; tik < 5; ++tik)
            eerste->tmrVeld_Timer();
        QCOMPARE(frmHelp::Open(2, &spel2), eerste.data());
        QCOMPARE(open("frmHelp2"), 1);
        QCOMPARE(eerste->HuidigeVerschuiving(), 272);
        QVERIFY(eerste->tmrVeld.isActive());

        QPointer<frmHelp> ander = frmHelp::Open(3, &spel3);
        QVERIFY(ander != eerste);
        QCOMPARE(ander->objectName(), QStringLiteral("frmHelp3"));
        QCOMPARE(open("frmHelp3"), 1);

        QCOMPARE(frmHelp::Open(2, &spel2Opnieuw), eerste.data());
        QCOMPARE(eerste->windowHandle()->transientParent(), spel2Opnieuw.windowHandle());
        QVERIFY(eerste->isVisible());
        QCOMPARE(eerste->HuidigeVerschuiving(), 272);

        QVERIFY(eerste->close());
        QPointer<frmHelp> tweede = frmHelp::Open(2, &spel2Opnieuw);
        QVERIFY(tweede != eerste);
        QCOMPARE(tweede->HuidigeVerschuiving(), 277);
        QCOMPARE(open("frmHelp2"), 1);

        for (frmHelp* hulp : {tweede.data(), ander.data()})
            hulp->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!eerste && !tweede && !ander);
    }

    void beeld()
    {
        // Each tick shows the gradient with the centred lines: white at the bottom,
        // light blue higher up, over blue at the top and black at the bottom.
        frmHelp venster(1, Schrijf("MMMMMMMMMMMMMMMM"));
        auto* picEinde = venster.findChild<QLabel*>(QStringLiteral("picEinde"));
        // Line 1 at y = 18 + 277 - 40 = 255 in the 41st tick: white.
        for (int tik = 0; tik < 41; ++tik)
            venster.tmrVeld_Timer();
        QImage beeld = picEinde->pixmap().toImage();
        QCOMPARE(beeld.size(), QSize(525, 277));
        QVERIFY2(beeld.pixelColor(5, 0).blue() >= 250, "blauw boven");
        QVERIFY2(beeld.pixelColor(5, 276).blue() <= 3, "zwart onder");
        int witLinks = beeld.width(), witRechts = -1;
        for (int y = 255; y < 272; ++y) {
            for (int x = 0; x < beeld.width(); ++x) {
                if (beeld.pixelColor(x, y) == QColor(Qt::white)) {
                    witLinks = std::min(witLinks, x);
                    witRechts = std::max(witRechts, x);
                }
            }
        }
        QVERIFY2(witRechts > witLinks, "een witte regel");
        QVERIFY2(qAbs((witLinks + witRechts) / 2 - 262) <= 2, "gecentreerd");
        // 100 ticks on, y = 155: v = 168, a light blue.
        for (int tik = 0; tik < 100; ++tik)
            venster.tmrVeld_Timer();
        beeld = picEinde->pixmap().toImage();
        bool lichtblauw = false;
        for (int x = witLinks; x <= witRechts && !lichtblauw; ++x) {
            for (int y = 155; y < 172 && !lichtblauw; ++y)
                lichtblauw = beeld.pixelColor(x, y) == QColor(168, 168, 255);
        }
        QVERIFY(lichtblauw);
    }

    void langeRegelWordtAfgeknipt_data()
    {
        QTest::addColumn<QByteArray>("regel");
        QTest::newRow("gelijke letters") << QByteArray(20000, 'x');
        QByteArray zinnen;
        while (zinnen.size() < 20000)
            zinnen += "Wie dit leest, leest een zin die nooit ophoudt. ";
        QTest::newRow("zinnen") << zinnen;
    }
    void langeRegelWordtAfgeknipt()
    {
        // A line far wider than the box keeps only what can show of it, so that a tick
        // draws no more than a box full; and it shows just as the whole line would.
        QFETCH(QByteArray, regel);
        frmHelp venster(1, Schrijf(regel, QStringLiteral("Lang.txt")));
        QVERIFY2(venster.Tekst().first().size() < 400,
                 qPrintable(QString::number(venster.Tekst().first().size())));
        for (int tik = 0; tik < 41; ++tik)
            venster.tmrVeld_Timer();
        const QImage beeld =
            venster.findChild<QLabel*>(QStringLiteral("picEinde"))->pixmap().toImage();

        // The whole line, drawn centred in white at y = 18 + 277 - 40 = 255.
        QImage heel(beeld.size(), QImage::Format_RGB32);
        heel.fill(Qt::black);
        QFont letter(QStringLiteral("Arial"));
        letter.setPointSize(12);
        letter.setBold(true);
        const QFontMetricsF maat(letter);
        const QString tekst = QString::fromLatin1(regel);
        QPainter schilder(&heel);
        schilder.setFont(letter);
        schilder.setPen(Qt::white);
        schilder.drawText(
            QPointF(heel.width() / 2.0 - maat.horizontalAdvance(tekst) / 2.0, 255 + maat.ascent()),
            tekst);
        schilder.end();
        int wit = 0, verschil = 0;
        for (int y = 255; y < 255 + 18; ++y) {
            for (int x = 0; x < beeld.width(); ++x) {
                const bool hier = beeld.pixelColor(x, y) == QColor(Qt::white);
                wit += hier ? 1 : 0;
                verschil += hier != (heel.pixelColor(x, y) == QColor(Qt::white)) ? 1 : 0;
            }
        }
        QVERIFY2(wit > 500, qPrintable(QString::number(wit)));
        QCOMPARE(verschil, 0);
    }

    void verloop_data()
    {
        QTest::addColumn<int>("rij");
        QTest::addColumn<int>("blauw");
        QTest::newRow("boven") << 0 << 255;
        QTest::newRow("midden") << 138 << 128;
        QTest::newRow("onder") << 276 << 0;
    }
    void verloop()
    {
        // Drawn in twips, the bands give a smooth gradient from blue to black.
        QImage vak(525, 277, QImage::Format_RGB32);
        vak.fill(Qt::white);
        frmHelp::TekenVerloop(vak, 15);
        QFETCH(int, rij);
        QFETCH(int, blauw);
        for (int x : {0, 262, 524}) {
            const QColor kleur = vak.pixelColor(x, rij);
            QCOMPARE(kleur.red(), 0);
            QCOMPARE(kleur.green(), 0);
            QVERIFY2(qAbs(kleur.blue() - blauw) <= 2, qPrintable(QString::number(kleur.blue())));
        }
    }

    void programmaSluit()
    {
        // The program itself may close a help window at any time, e.g. when it ends.
        QPointer<frmHelp> venster = frmHelp::Open(1);
        QVERIFY(QTest::qWaitForWindowExposed(venster));
        QVERIFY(venster->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(venster.isNull());
    }

    void sluitenKnop()
    {
        // "Sluiten" stops the scrolling and closes the window, which then deletes itself.
        QPointer<frmHelp> venster = frmHelp::Open(2);
        for (int tik = 0; tik < TikkenPerRonde(static_cast<int>(venster->Tekst().size())); ++tik)
            venster->tmrVeld_Timer();
        QVERIFY(venster->isVisible());
        QTest::mouseClick(Sluiten(*venster), Qt::LeftButton);
        QVERIFY(!venster->isVisible());
        QVERIFY(!venster->tmrVeld.isActive());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(venster.isNull());
    }
};

QTEST_MAIN(tst_frmHelp)
#include "tst_frmHelp.moc"
