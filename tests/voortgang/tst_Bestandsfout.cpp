/*
 * Checks that Nederlands::Bestandsfout explains a failed write, for a missing folder, a folder
 * given as the file, a file used as a folder, a full disk and other open errors. Each case builds
 * its path inside a fresh temporary folder that holds the subfolder "map" and the empty file
 * "bestand".
 */
#include "voortgang/Nederlands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Why an export could not be written, in Dutch, whatever language the system speaks.
class tst_Bestandsfout : public QObject
{
    Q_OBJECT
private slots:
    void reden_data();
    void reden();
};

void tst_Bestandsfout::reden_data()
{
    QTest::addColumn<QString>("pad"); // under the test's folder
    QTest::addColumn<int>("fout");
    QTest::addColumn<QString>("begin");
    QTest::newRow("map bestaat niet")
        << "nergens/a.csv" << int(QFileDevice::OpenError) << "de map ";
    QTest::newRow("een map") << "map" << int(QFileDevice::OpenError)
                             << "dat is een map, geen bestand";
    // An empty begin means the whole message is compared exactly in reden.
    QTest::newRow("een bestand als map") << "bestand/a.csv" << int(QFileDevice::OpenError) << "";
    QTest::newRow("schijf vol") << "a.csv" << int(QFileDevice::WriteError)
                                << "het schrijven mislukte (is de schijf vol?)";
    QTest::newRow("anders") << "a.csv" << int(QFileDevice::OpenError)
                            << "het bestand kon niet geopend worden";
}

void tst_Bestandsfout::reden()
{
    QFETCH(QString, pad);
    QFETCH(int, fout);
    QFETCH(QString, begin);
    // These are the folder and the plain file that the paths of the cases run into.
    QTemporaryDir map;
    QVERIFY(QDir(map.path()).mkdir(QStringLiteral("map")));
    QFile bestand(map.filePath(QStringLiteral("bestand")));
    QVERIFY(bestand.open(QIODevice::WriteOnly));
    bestand.close();
    const QString volledig = map.filePath(pad);
    const QString reden = Nederlands::Bestandsfout(volledig, QFileDevice::FileError(fout));
    // A file standing where a folder should be is named in the message by its own path.
    if (begin.isEmpty())
        QCOMPARE(reden, QStringLiteral("%1 is geen map").arg(map.filePath("bestand")));
    else
        QVERIFY2(reden.startsWith(begin), qPrintable(reden));
    // For a missing folder, the message names that folder and not the file beneath it.
    if (pad.startsWith(QLatin1String("nergens")))
        QCOMPARE(reden, QStringLiteral("de map %1 bestaat niet").arg(map.filePath("nergens")));
}

QTEST_APPLESS_MAIN(tst_Bestandsfout)
#include "tst_Bestandsfout.moc"
