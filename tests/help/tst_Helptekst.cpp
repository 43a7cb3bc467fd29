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
