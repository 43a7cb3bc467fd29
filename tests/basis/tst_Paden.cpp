/*
 * Checks that Paden and Plaatjes count a path only when it resolves to a regular file. A link to a
 * file counts, while a missing path, a directory, a named pipe or a link to a pipe gives nothing,
 * and none of them makes reading or loading wait. initTestCase builds the fixture files in one
 * temporary directory, and each case makes the pipe and times both Paden::Lees and Plaatjes::Laad
 * on its path.
 */
#include "basis/Paden.h"
#include "basis/Plaatjes.h"
#include "fakes/Pijp.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// A run-time file counts only when it is a regular file; anything else in its place is
// missing and never holds up the program: a named pipe in place of the teacher picture
// kept the splash up for ever.
class tst_Paden : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void alleenEenGewoonBestandTelt_data();
    void alleenEenGewoonBestandTelt();
    void leesHoudtOpBijDeGrens();

private:
    // Map lives as long as the test object, so every case shares the files made in initTestCase.
    QString Pad(const char* naam) const { return Map.filePath(QString::fromLatin1(naam)); }
    QTemporaryDir Map;
};

void tst_Paden::initTestCase()
{
    QVERIFY(Map.isValid());
    QImage beeld(4, 3, QImage::Format_RGB32);
    beeld.fill(Qt::red);
    QVERIFY(beeld.save(Pad("leraar.png"), "PNG"));
    QVERIFY(QDir(Map.path()).mkdir("map.png"));
    QVERIFY(QFile::link(Pad("leraar.png"), Pad("naar_leraar.png")));
    // The link is made before pijp.png exists, because each case creates the pipe itself through
    // Pijp.
    QVERIFY(QFile::link(Pad("pijp.png"), Pad("naar_pijp.png")));
}

void tst_Paden::alleenEenGewoonBestandTelt_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<bool>("bestand");
    QTest::newRow("gewoon bestand") << "leraar.png" << true;
    QTest::newRow("koppeling naar een bestand") << "naar_leraar.png" << true;
    QTest::newRow("ontbreekt") << "weg.png" << false;
    QTest::newRow("map") << "map.png" << false;
    QTest::newRow("pijp") << "pijp.png" << false;
    QTest::newRow("koppeling naar een pijp") << "naar_pijp.png" << false;
}

void tst_Paden::alleenEenGewoonBestandTelt()
{
    QFETCH(QString, naam);
    QFETCH(bool, bestand);
    Pijp pijp(Pad("pijp.png"));
    QVERIFY(pijp.Gemaakt);
    QElapsedTimer klok;
    // The timer around both reads catches an open or read that would block on a pipe with no
    // writer.
    klok.start();
    const bool gelezen = !Paden::Lees(Map.filePath(naam), 1000).isEmpty();
    const bool geladen = !Plaatjes::Laad(Map.filePath(naam)).isNull();
    QVERIFY2(klok.elapsed() < 1000, qPrintable(QString::number(klok.elapsed())));
    QCOMPARE(gelezen, bestand);
    QCOMPARE(geladen, bestand);
    QCOMPARE(Paden::IsBestand(Map.filePath(naam)), bestand);
}

void tst_Paden::leesHoudtOpBijDeGrens()
{
    QFile groot(Pad("groot.txt"));
    QVERIFY(groot.open(QIODevice::WriteOnly));
    groot.write(QByteArray(5000, 'x'));
    groot.close();
    // On a 5000-byte file Lees returns at most its limit: 1024 bytes when capped there, and all
    // 5000 under a 1 MiB limit.
    QCOMPARE(Paden::Lees(Pad("groot.txt"), 1024).size(), 1024);
    QCOMPARE(Paden::Lees(Pad("groot.txt"), 1 << 20).size(), 5000);
}

QTEST_MAIN(tst_Paden)
#include "tst_Paden.moc"
