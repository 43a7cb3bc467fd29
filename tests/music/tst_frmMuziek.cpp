/*
 * Checks the music holder frmMuziek against a fake player that logs each call as text and a fake
 * random source fed with preset draws. Each test builds a fresh holder, whose constructor already
 * loads and plays the start tune, so tests of a later operation clear the log first. Tune numbers
 * 1 to 7 pick files in a Geluid folder beside the executable, and for another tune the draws pick
 * the number.
 */
#include "fakes/NepSpeler.h"
#include "fakes/NepToeval.h"
#include "music/frmMuziek.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class tst_frmMuziek : public QObject
{
    Q_OBJECT

private slots:
    void startReeks_data();
    void startReeks();
    void tunesBesideTheProgram();
    void muziekAanUit_data();
    void muziekAanUit();
    void muziekAanUitTwice();
    void kiesMuziek_data();
    void kiesMuziek();
    void kiesMuziekWithoutPick();
    void andereMuziek_data();
    void andereMuziek();
};

// The holder starts the start tune at once; a player still opening ignores the toggles.
void tst_frmMuziek::startReeks_data()
{
    QTest::addColumn<int>("vasteToestand");
    QTest::addColumn<QStringList>("log");
    // With VasteToestand -1 the fake reports the state its own calls left, so after "speel" it
    // plays and the constructor's two toggles log "stop" and then "speel" again.
    QTest::newRow("speelt meteen")
        << -1 << QStringList{"bestand cooleys.mid", "speel", "stop", "speel"};
    // A fixed state 1 (opening) makes both toggles do nothing, leaving only the load and the first
    // play.
    QTest::newRow("nog aan het openen") << 1 << QStringList{"bestand cooleys.mid", "speel"};
}

void tst_frmMuziek::startReeks()
{
    QFETCH(int, vasteToestand);
    QFETCH(QStringList, log);
    NepSpeler speler;
    speler.VasteToestand = vasteToestand;
    NepToeval toeval;
    frmMuziek muziek(speler, toeval);
    QCOMPARE(speler.Log, log);
    QCOMPARE(speler.AantalKeer, 1);
    QCOMPARE(muziek.objectName(), QString("frmMuziek"));
    QCOMPARE(muziek.windowTitle(), QString("MUZIEK"));
    QVERIFY(!muziek.isVisible());
    QCOMPARE(muziek.txtMuziek(), QString("7"));
    QCOMPARE(muziek.txtMuziek2(), QString("7"));
}

// The tunes are found beside the program, whatever folder it was started from.
void tst_frmMuziek::tunesBesideTheProgram()
{
    // The holder is built while another folder is current, so a tune path taken from the current
    // folder would point into this temporary one.
    QTemporaryDir elders;
    const QString vorige = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elders.path()));
    NepSpeler speler;
    NepToeval toeval;
    frmMuziek muziek(speler, toeval);
    // The old folder comes back before the comparison, because a failing QCOMPARE returns at once
    // and would leave the later tests in the temporary folder.
    QDir::setCurrent(vorige);
    QCOMPARE(speler.Bestand, QCoreApplication::applicationDirPath() + "/Geluid/cooleys.mid");
}

// Playing stops, stopped plays, any other state is left alone.
void tst_frmMuziek::muziekAanUit_data()
{
    QTest::addColumn<int>("toestand");
    QTest::addColumn<QStringList>("log");
    // Raw state numbers: 2 is playing, 0 stopped, 1 opening, 3 paused, as the row names say.
    QTest::newRow("speelt") << 2 << QStringList{"stop"};
    QTest::newRow("gestopt") << 0 << QStringList{"speel"};
    QTest::newRow("opent") << 1 << QStringList{};
    QTest::newRow("gepauzeerd") << 3 << QStringList{};
}

void tst_frmMuziek::muziekAanUit()
{
    QFETCH(int, toestand);
    QFETCH(QStringList, log);
    NepSpeler speler;
    NepToeval toeval;
    frmMuziek muziek(speler, toeval);
    // Drops the constructor's start-sequence entries so that only the toggle's own call is
    // compared.
    speler.Log.clear();
    speler.VasteToestand = toestand;
    muziek.MuziekAanUit();
    QCOMPARE(speler.Log, log);
}

// Twice in a row: the tune stops, then plays again (the state is read anew).
void tst_frmMuziek::muziekAanUitTwice()
{
    NepSpeler speler;
    NepToeval toeval;
    frmMuziek muziek(speler, toeval);
    speler.Log.clear();
    // The fake plays after construction, so the first toggle stops it and the second finds it
    // stopped.
    muziek.MuziekAanUit();
    QCOMPARE(speler.Toestand(), int(MediaSpeler::Gestopt));
    muziek.MuziekAanUit();
    QCOMPARE(speler.Log, (QStringList{"stop", "speel"}));
    QCOMPARE(speler.Toestand(), int(MediaSpeler::Speelt));
}

// The chosen number picks its tune, stopped first and played 20 times; an unknown
// number keeps the file.
void tst_frmMuziek::kiesMuziek_data()
{
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<QString>("bestand");
    // Index i holds tune number i + 1, so row "1" expects wilucome.mid and row "7" pipeswed.mid.
    const QStringList bestanden{"wilucome.mid", "ballet.mid",      "highreel.mid", "furelise2.mid",
                                "duits.mid",    "singingrain.mid", "pipeswed.mid"};
    for (int i = 0; i < bestanden.size(); ++i)
        QTest::addRow("%d", i + 1) << QString::number(i + 1) << bestanden[i];
    // Empty, zero, above seven and not a number all keep the file, which is still the start tune
    // cooleys.mid.
    for (const char* geen : {"", "0", "9", "x"})
        QTest::addRow("geen nummer '%s'", geen) << QString(geen) << QString();
}

void tst_frmMuziek::kiesMuziek()
{
    QFETCH(QString, nummer);
    QFETCH(QString, bestand);
    NepSpeler speler;
    NepToeval toeval;
    frmMuziek muziek(speler, toeval);
    speler.Log.clear();
    muziek.ZetMuziek(nummer);
    muziek.KiesMuziek();
    if (bestand.isEmpty()) {
        // Without a known number no "bestand" entry is logged, yet the stop, the count of 20 and
        // the play still happen.
        QCOMPARE(speler.Log, (QStringList{"stop", "keer 20", "speel"}));
        QVERIFY(speler.Bestand.endsWith("/Geluid/cooleys.mid"));
    } else {
        QCOMPARE(speler.Log, (QStringList{"stop", "bestand " + bestand, "keer 20", "speel"}));
        QVERIFY(speler.Bestand.endsWith("/Geluid/" + bestand));
    }
    QCOMPARE(speler.AantalKeer, 20);
    QCOMPARE(speler.Toestand(), int(MediaSpeler::Speelt));
}

// "O.K." without a pick plays tune 7 while txtMuziek still holds its start value.
void tst_frmMuziek::kiesMuziekWithoutPick()
{
    NepSpeler speler;
    NepToeval toeval;
    frmMuziek muziek(speler, toeval);
    // No ZetMuziek call, so txtMuziek still holds its start value "7".
    muziek.KiesMuziek();
    QVERIFY(speler.Bestand.endsWith("/Geluid/pipeswed.mid"));
    QCOMPARE(speler.AantalKeer, 20);
}

// Another tune is never the previous number nor the start tune; no re-seed.
void tst_frmMuziek::andereMuziek_data()
{
    QTest::addColumn<QString>("vorige");
    QTest::addColumn<QList<double>>("trekkingen");
    QTest::addColumn<QString>("nieuw");
    QTest::addColumn<QString>("bestand");
    // The rows fit the number int(7 r) + 1: 0.95 gives 7, equal to the start value, so it is drawn
    // again and 0.0 gives 1.
    QTest::newRow("na de start: 7 opnieuw getrokken")
        << QString() << QList<double>{0.95, 0.0} << "1"
        << "wilucome.mid";
    QTest::newRow("na de start: 6") << QString() << QList<double>{0.8} << "6"
                                    << "singingrain.mid";
    // After "3", 0.3 and 0.29 both give 3 (2.1 and 2.03) and are skipped; 0.5 gives int(3.5) + 1 =
    // 4.
    QTest::newRow("gelijke trekkingen overgeslagen") << "3" << QList<double>{0.3, 0.29, 0.5} << "4"
                                                     << "furelise2.mid";
    // 7 × 0.9999999999999999 stays below 7, so the highest draw still gives 7 and never 8.
    QTest::newRow("r vlak onder 1 geeft 7") << "2" << QList<double>{0.9999999999999999} << "7"
                                            << "pipeswed.mid";
    QTest::newRow("r gelijk aan 0 geeft 1") << "5" << QList<double>{0.0} << "1"
                                            << "wilucome.mid";
}

void tst_frmMuziek::andereMuziek()
{
    QFETCH(QString, vorige);
    QFETCH(QList<double>, trekkingen);
    QFETCH(QString, nieuw);
    QFETCH(QString, bestand);
    NepSpeler speler;
    NepToeval toeval;
    frmMuziek muziek(speler, toeval);
    if (!vorige.isEmpty())
        muziek.ZetMuziek(vorige);
    // Taken after any ZetMuziek, so txtMuziek2 must afterwards hold the number shown before the
    // draw.
    const QString verwachtVorige = muziek.txtMuziek();
    speler.Log.clear();
    // Set only after construction, so the constructor cannot use these draws.
    toeval.Trekkingen = trekkingen;
    muziek.AndereMuziek();
    QCOMPARE(muziek.txtMuziek(), nieuw);
    QCOMPARE(muziek.txtMuziek2(), verwachtVorige);
    // An emptied list shows every preset draw was used and no extra one was asked for.
    QVERIFY(toeval.Trekkingen.isEmpty());
    QCOMPARE(toeval.Herzaaiingen, 0);
    QCOMPARE(speler.Log, (QStringList{"stop", "bestand " + bestand, "keer 20", "speel"}));
}

QTEST_MAIN(tst_frmMuziek)
#include "tst_frmMuziek.moc"
