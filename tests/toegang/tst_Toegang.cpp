/*
 * Checks Toegang, the lock on the teacher's actions, against the in-memory NepSlot and a clock
 * lambda that reads the local nu by reference, so a test moves time by changing nu. Stel sets the
 * first password, Ontgrendel opens with it under growing pauses after wrong tries, Aanraking keeps
 * an open lock from closing for idleness, and Herstel replaces a stored hash. Wachtwoordhash makes
 * and checks the Argon2id hashes the slot keeps.
 */
#include "NepSlot.h"
#include "toegang/Toegang.h"
#include "toegang/Wachtwoordhash.h"

#include <QtTest>

using Uitslag = Toegang::Uitslag;
using Handeling = Toegang::Handeling;
// Lets the Uitslag enum be a test data column and be read with QFETCH.
Q_DECLARE_METATYPE(Toegang::Uitslag)

// The teacher's lock: the first password, a wrong one that waits ever longer on a fake
// clock, the idle lock, and the hash that is kept.
class tst_Toegang : public QObject
{
    Q_OBJECT
private slots:
    void hashIsArgon2id();
    void eerstePassword_data();
    void eerstePassword();
    void foutWachtLanger();
    void stilteSluit();
    void slotDatNietLeest();
    void herstel();
};

void tst_Toegang::hashIsArgon2id()
{
    const QByteArray hash = Wachtwoordhash::Maak(QStringLiteral("juf Anneke!"));
    // The hash is kept in its encoded text form, which starts with this tag and holds no plain
    // password.
    QVERIFY2(hash.startsWith("$argon2id$"), hash.constData());
    QVERIFY(!hash.contains("juf Anneke"));
    QVERIFY(Wachtwoordhash::Klopt(hash, QStringLiteral("juf Anneke!")));
    QVERIFY(!Wachtwoordhash::Klopt(hash, QStringLiteral("juf anneke!")));
    // Two hashes of one password differ (salt); damaged ones never match.
    QVERIFY(Wachtwoordhash::Maak(QStringLiteral("juf Anneke!")) != hash);
    QVERIFY(!Wachtwoordhash::Klopt(QByteArray(), QString()));
    // A cut-off hash and a run of separators must both fail to match.
    QVERIFY(!Wachtwoordhash::Klopt(hash.left(30), QStringLiteral("juf Anneke!")));
    QVERIFY(!Wachtwoordhash::Klopt(QByteArray(300, '$'), QStringLiteral("juf Anneke!")));
}

void tst_Toegang::eerstePassword_data()
{
    QTest::addColumn<QString>("nieuw");
    QTest::addColumn<QString>("herhaling");
    QTest::addColumn<Uitslag>("uitslag");
    QTest::newRow("7 tekens") << "abcdefg"
                              << "abcdefg" << Uitslag::TeKort;
    QTest::newRow("8 tekens") << "abcdefgh"
                              << "abcdefgh" << Uitslag::Open;
    QTest::newRow("niet gelijk") << "abcdefgh"
                                 << "abcdefgH" << Uitslag::Ongelijk;
    QTest::newRow("leeg") << ""
                          << "" << Uitslag::TeKort;
    // Length counts characters, not bytes: eight ë letters take more than eight bytes in UTF-8 yet
    // pass the minimum of eight.
    QTest::newRow("8 letters buiten ASCII") << "ëëëëëëëë"
                                            << "ëëëëëëëë" << Uitslag::Open;
}

void tst_Toegang::eerstePassword()
{
    QFETCH(QString, nieuw);
    QFETCH(QString, herhaling);
    QFETCH(Uitslag, uitslag);
    NepSlot slot;
    qint64 nu = 0;
    Toegang toegang(slot, [&] { return nu; });
    // Before a password exists the lock asks to be set and refuses the overview.
    QVERIFY(toegang.MoetInstellen());
    QVERIFY(!toegang.Mag(Handeling::Overzicht));
    QCOMPARE(toegang.Stel(nieuw, herhaling), uitslag);
    const bool open = uitslag == Uitslag::Open;
    QCOMPARE(toegang.MoetInstellen(), !open);
    for (Handeling h : {Handeling::Overzicht, Handeling::Exporteren, Handeling::Wissen,
                        Handeling::Rapport, Handeling::Bewaartermijn})
        QCOMPARE(toegang.Mag(h), open);
    if (open) {
        QVERIFY(slot.Hash.startsWith("$argon2id$"));
        // Set once: a second Stel, even by one who holds the lock, changes nothing.
        QCOMPARE(toegang.Stel(QStringLiteral("anders123"), QStringLiteral("anders123")),
                 Uitslag::AlGezet);
        // The hash kept is still that of the first password.
        QVERIFY(Wachtwoordhash::Klopt(slot.Hash, nieuw));
    }
}

void tst_Toegang::foutWachtLanger()
{
    NepSlot slot;
    slot.Hash = Wachtwoordhash::Maak(QStringLiteral("geheim123"));
    qint64 nu = 5000;
    Toegang toegang(slot, [&] { return nu; });
    // Each wrong try: the pause, then a try during the pause is not even checked.
    const qint64 pauzes[] = {1000, 2000, 4000, 8000, 16000, 30000, 30000};
    // The pauses follow Pogingen, doubling from 1 s to a cap of 30 s. A refused try during a pause
    // does not count as a fault, or the next pause would skip a step.
    for (qint64 pauze : pauzes) {
        QCOMPARE(toegang.Ontgrendel(QStringLiteral("raden")), Uitslag::Fout);
        QCOMPARE(toegang.WachtNogMs(), pauze);
        const int controles = slot.Controles;
        // One ms short of the pause, even the right password is refused with Wacht, and Controles
        // shows the slot was not asked.
        nu += pauze - 1;
        QCOMPARE(toegang.Ontgrendel(QStringLiteral("geheim123")), Uitslag::Wacht);
        QCOMPARE(slot.Controles, controles);
        QVERIFY(!toegang.Mag(Handeling::Overzicht));
        // The last ms brings nu to the end of the pause, from where the next try is checked again.
        nu += 1;
    }
    QCOMPARE(toegang.Ontgrendel(QStringLiteral("geheim123")), Uitslag::Open);
    QVERIFY(toegang.Mag(Handeling::Wissen));
    QCOMPARE(toegang.WachtNogMs(), 0);
    // After a right one the count starts again.
    toegang.Vergrendel();
    QVERIFY(!toegang.Mag(Handeling::Overzicht));
    QCOMPARE(toegang.Ontgrendel(QStringLiteral("raden")), Uitslag::Fout);
    QCOMPARE(toegang.WachtNogMs(), 1000);
}

void tst_Toegang::stilteSluit()
{
    NepSlot slot;
    qint64 nu = 0;
    Toegang toegang(slot, [&] { return nu; });
    QCOMPARE(toegang.Stel(QStringLiteral("geheim123"), QStringLiteral("geheim123")), Uitslag::Open);
    // Just short of StilteMs without input, the lock is still open.
    nu += Toegang::StilteMs - 1;
    QVERIFY(toegang.IsOpen());
    toegang.Aanraking();
    nu += Toegang::StilteMs - 1;
    QVERIFY(toegang.Mag(Handeling::Exporteren));
    // StilteMs after the last Aanraking, the lock has closed.
    nu += 1;
    QVERIFY(!toegang.Mag(Handeling::Exporteren));
    // Input after the lock closed does not open it again.
    toegang.Aanraking();
    QVERIFY(!toegang.IsOpen());
    QCOMPARE(toegang.Ontgrendel(QStringLiteral("geheim123")), Uitslag::Open);
    QVERIFY(toegang.IsOpen());
}

void tst_Toegang::slotDatNietLeest()
{
    NepSlot slot;
    slot.Hash = Wachtwoordhash::Maak(QStringLiteral("geheim123"));
    slot.Kapot = true;
    qint64 nu = 0;
    Toegang toegang(slot, [&] { return nu; });
    // An unreadable slot is not taken for an empty one, so no new password can be set over it.
    QVERIFY(!toegang.MoetInstellen());
    QCOMPARE(toegang.Stel(QStringLiteral("anders123"), QStringLiteral("anders123")),
             Uitslag::Opslagfout);
    // A store that cannot be read opens nothing, and is no guess that makes one wait.
    QCOMPARE(toegang.Ontgrendel(QStringLiteral("geheim123")), Uitslag::Opslagfout);
    QVERIFY(!toegang.IsOpen());
    // A failed read is not counted as a wrong try, so no pause follows.
    QCOMPARE(toegang.WachtNogMs(), 0);
}

void tst_Toegang::herstel()
{
    NepSlot slot;
    slot.Hash = Wachtwoordhash::Maak(QStringLiteral("vergeten1"));
    // Herstel is static and works on the slot directly, with the same length and equality rules as
    // Stel.
    QCOMPARE(Toegang::Herstel(slot, QStringLiteral("kort"), QStringLiteral("kort")),
             Uitslag::TeKort);
    QCOMPARE(Toegang::Herstel(slot, QStringLiteral("nieuwe123"), QStringLiteral("nieuwe124")),
             Uitslag::Ongelijk);
    // Refused new passwords leave the old hash in place.
    QVERIFY(Wachtwoordhash::Klopt(slot.Hash, QStringLiteral("vergeten1")));
    QCOMPARE(Toegang::Herstel(slot, QStringLiteral("nieuwe123"), QStringLiteral("nieuwe123")),
             Uitslag::Open);
    QVERIFY(Wachtwoordhash::Klopt(slot.Hash, QStringLiteral("nieuwe123")));
    QVERIFY(!Wachtwoordhash::Klopt(slot.Hash, QStringLiteral("vergeten1")));
}

QTEST_APPLESS_MAIN(tst_Toegang)
#include "tst_Toegang.moc"
