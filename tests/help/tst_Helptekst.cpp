#include "help/Helptekst.h"

#include <QTest>

class tst_Helptekst : public QObject
{
    Q_OBJECT
private slots:
    void splitsen_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("regels");

        QTest::newRow("CR LF") << "Eén\r\ntwee\r\n" << QStringList{"Eén", "twee"};
        QTest::newRow("laatste regel zonder einde") << "een\r\ntwee" << QStringList{"een", "twee"};
        QTest::newRow("losse CR") << "een\rtwee\r" << QStringList{"een", "twee"};
        QTest::newRow("lege regels blijven")
            << "een\r\n\r\n\r\ntwee" << QStringList{"een", "", "", "twee"};
        QTest::newRow("alleen een regeleinde") << "\r\n" << QStringList{""};
        QTest::newRow("CR CR LF: een lege regel")
            << "een\r\r\ntwee" << QStringList{"een", "", "twee"};
        QTest::newRow("leeg bestand") << "" << QStringList{};
        QTest::newRow("losse LF tussen CR LF-regels eindigt geen regel")
            << "een\ntwee\r\ndrie" << QStringList{"eentwee", "drie"};
        QTest::newRow("alleen LF: geschreven op Linux") << "een\ntwee\n\ndrie\n"
                                                        << QStringList{"een", "twee", "", "drie"};
        QTest::newRow("alleen LF, laatste regel zonder einde")
            << "een\ntwee" << QStringList{"een", "twee"};
        QTest::newRow("spaties blijven staan") << "  midden  \r\n" << QStringList{"  midden  "};
    }
    void splitsen()
    {
        // One display line per file line, by the line ends a help file may hold.
        QFETCH(QString, tekst);
        QFETCH(QStringList, regels);
        QCOMPARE(Helptekst::SplitsRegels(tekst), regels);
    }

    void hoogstens3000Regels()
    {
        // A longer file is read up to its 3000th line; the rest is left unread.
        QString tekst;
        for (int i = 1; i <= 3005; ++i)
            tekst += QString::number(i) + "\r\n";
        const QStringList regels = Helptekst::SplitsRegels(tekst);
        QCOMPARE(regels.size(), 3000);
        QCOMPARE(regels.last(), QStringLiteral("3000"));
    }

    void zichtbaar_data()
    {
        // Advances of the test letters: A 10, B 40, W 20, i 2, and a zero-width joiner.
        QTest::addColumn<QString>("regel");
        QTest::addColumn<double>("breedte");
        QTest::addColumn<QString>("stuk");
        QTest::addColumn<double>("midden");

        QTest::newRow("past: heel") << "AAAB" << 100.0 << "AAAB" << 0.0;
        QTest::newRow("past precies") << "AAAAAAAAAA" << 100.0 << "AAAAAAAAAA" << 0.0;
        QTest::newRow("leeg") << "" << 100.0 << "" << 0.0;
        // 1000 A: the box shows 4950 .. 5050, the piece reaches 4900 .. 5100.
        QTest::newRow("lang en gelijk") << QString(1000, 'A') << 100.0 << QString(20, 'A') << 0.0;
        // 10 A then 5 B, 300 wide: the piece reaches from 50 to 260, its middle 5 right
        // of the line's middle at 150.
        QTest::newRow("ongelijk") << "AAAAAAAAAABBBBB" << 100.0 << "AAAAABBBB" << 5.0;
        // The middle falls where W turns into i; the piece keeps both sides.
        QTest::newRow("over de grens") << QString(100, 'W') + QString(1000, 'i') << 500.0
                                       << QString(25, 'W') + QString(250, 'i') << 0.0;
        // Three thousand joiners take no room, but would all be drawn in every tick.
        QTest::newRow("tekens zonder breedte")
            << "AA" + QString(3000, QChar(0x200D)) + "AA" << 100.0
            << QString(Helptekst::MaximumTekens, QChar(0x200D)) << 0.0;
    }
    void zichtbaar()
    {
        // A line is cut to what its centred drawing can ever show, and the piece keeps
        // its place in the line.
        QFETCH(QString, regel);
        QFETCH(double, breedte);
        QFETCH(QString, stuk);
        QFETCH(double, midden);
        const auto voorsprong = [](QChar teken) {
            switch (teken.unicode()) {
            case 'A':
                return 10.0;
            case 'B':
                return 40.0;
            case 'W':
                return 20.0;
            case 'i':
                return 2.0;
            default:
                return 0.0;
            }
        };
        const Helptekst::Stuk gevonden = Helptekst::Zichtbaar(regel, breedte, voorsprong);
        QCOMPARE(gevonden.tekst, stuk);
        QCOMPARE(gevonden.midden, midden);
    }

    void decoderen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("tekst");

        QTest::newRow("UTF-8") << QByteArray("twee\xc3\xabn") << QStringLiteral("tweeën");
        QTest::newRow("UTF-8 met BOM") << QByteArray("\xef\xbb\xbf"
                                                     "Hallo")
                                       << QStringLiteral("Hallo");
        QTest::newRow("Windows-tekentabel")
            << QByteArray("twee\xebn \x80 \x93ja\x94") << QStringLiteral("tweeën € “ja”");
        QTest::newRow("gewoon ASCII") << QByteArray("7 x 5 = 35") << QStringLiteral("7 x 5 = 35");
        // Its last byte starts a UTF-8 sequence that never ends.
        QTest::newRow("Windows, laatste letter é")
            << QByteArray("Een caf\xe9") << QStringLiteral("Een café");
    }
    void decoderen()
    {
        // Valid UTF-8 is read as UTF-8, anything else in the Windows code page.
        QFETCH(QByteArray, bytes);
        QFETCH(QString, tekst);
        QCOMPARE(Helptekst::Decodeer(bytes), tekst);
    }
};

QTEST_APPLESS_MAIN(tst_Helptekst)
#include "tst_Helptekst.moc"
