#include "fakes/NepMeldingen.h"
#include "fakes/NepStem.h"
#include "spraak/VoorleesMeldingen.h"
#include "spraak/Voorleesinstelling.h"
#include "spraak/Voorlezer.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using Soort = Voorleesregel::Soort;
Q_DECLARE_METATYPE(Voorleesregel::Soort)

class tst_Voorlezer : public QObject
{
    Q_OBJECT
private slots:
    void regel_data();
    void regel();
    void volgordeVanWatKlinkt_data();
    void volgordeVanWatKlinkt();
    void uitOfZonderStemWachtNiets_data();
    void uitOfZonderStemWachtNiets();
    void gezegdNaHetEindeEnNietNaVerdwijnen();
    void waakhondBeeindigtEenZwijgendeStem();
    void uitzettenLegtAllesStil();
    void beginstandLaadtDeStemPasNaHetEersteVenster();
    void meldingWordtVoorgelezenTotZeDicht();
    void instellingStaatUitTotHetKindKiest();
};

// Who cuts off whom: a verdict, an instruction or a description all that came before; a
// question only an older question or a description; a box only a description.
void tst_Voorlezer::regel_data()
{
    QTest::addColumn<Soort>("nieuw");
    QTest::addColumn<Soort>("oud");
    QTest::addColumn<bool>("vervangt");
    const Soort alle[] = {Soort::Uitleg, Soort::Opdracht, Soort::Vraag, Soort::Oordeel,
                          Soort::Melding};
    const char* namen[] = {"uitleg", "opdracht", "vraag", "oordeel", "melding"};
    // Rows: new; columns: old.
    const bool tabel[5][5] = {
        {true, true, true, true, true},     // uitleg
        {true, true, true, true, true},     // opdracht
        {true, false, true, false, false},  // vraag
        {true, true, true, true, true},     // oordeel
        {true, false, false, false, false}, // melding
    };
    for (int n = 0; n < 5; ++n)
        for (int o = 0; o < 5; ++o)
            QTest::addRow("%s na %s", namen[n], namen[o]) << alle[n] << alle[o] << tabel[n][o];
}

void tst_Voorlezer::regel()
{
    QFETCH(Soort, nieuw);
    QFETCH(Soort, oud);
    QFETCH(bool, vervangt);
    QCOMPARE(Voorleesregel::Vervangt(nieuw, oud), vervangt);
}

// What the engine is told, in order, for a few moments of a game: one utterance at a time,
// the next when the last ends, a stale one cut off ("(stil)" is never needed: the next
// utterance cuts off the one sounding), a waiting one dropped.
void tst_Voorlezer::volgordeVanWatKlinkt_data()
{
    QTest::addColumn<QStringList>("stappen"); // "zeg <soort> <tekst>" or "einde"
    QTest::addColumn<QStringList>("gezegd");
    QTest::newRow("opdracht, dan de vraag erachter")
        << QStringList{"zeg opdracht tik je antwoord in", "zeg vraag 7 x 8", "einde"}
        << QStringList{"tik je antwoord in", "hoeveel is zeven keer acht"};
    QTest::newRow("het oordeel snijdt de vraag af")
        << QStringList{"zeg vraag 7 x 8", "zeg oordeel goed zo"}
        << QStringList{"hoeveel is zeven keer acht", "goed zo"};
    QTest::newRow("de tijd is om, dan de nieuwe vraag")
        << QStringList{"zeg vraag 7 x 8", "zeg oordeel de tijd is om", "zeg vraag 56 : 7", "einde"}
        << QStringList{"hoeveel is zeven keer acht", "de tijd is om",
                       "hoeveel is zesenvijftig gedeeld door zeven"};
    QTest::newRow("een wachtende vraag valt weg voor een nieuwe")
        << QStringList{"zeg opdracht tik je antwoord in", "zeg vraag 2 x 2", "zeg vraag 3 x 3",
                       "einde"}
        << QStringList{"tik je antwoord in", "hoeveel is drie keer drie"};
    QTest::newRow("de melding wacht op het oordeel")
        << QStringList{"zeg oordeel fout", "zeg melding Je maakte 10 oefeningen.", "einde", "einde"}
        << QStringList{"fout", "Je maakte tien oefeningen."};
    QTest::newRow("uitleg na uitleg")
        << QStringList{"zeg uitleg klik op een vakje", "zeg uitleg tik het juiste antwoord in"}
        << QStringList{"klik op een vakje", "tik het juiste antwoord in"};
    QTest::newRow("niets meer na het einde") << QStringList{"zeg vraag 1 x 1", "einde", "einde"}
                                             << QStringList{"hoeveel is één keer één"};
}

void tst_Voorlezer::volgordeVanWatKlinkt()
{
    QFETCH(QStringList, stappen);
    QFETCH(QStringList, gezegd);
    NepStem stem;
    Voorlezer lezer(stem);
    lezer.ZetAan(true);
    const QHash<QString, Soort> soorten{{"uitleg", Soort::Uitleg},
                                        {"opdracht", Soort::Opdracht},
                                        {"vraag", Soort::Vraag},
                                        {"oordeel", Soort::Oordeel},
                                        {"melding", Soort::Melding}};
    for (const QString& stap : stappen) {
        if (stap == QLatin1String("einde")) {
            stem.Uitgesproken();
            continue;
        }
        const QString soort = stap.section(' ', 1, 1);
        const QString tekst = stap.section(' ', 2);
        if (soort == QLatin1String("vraag"))
            lezer.ZegVraag(tekst, nullptr, {});
        else
            lezer.Zeg(tekst, soorten.value(soort));
    }
    QCOMPARE(stem.Gezegd, gezegd);
}

// Switched off, or on without an engine or sound: the engine hears nothing, and what waits
// for the end (the answer clock) goes on at once, inside the call.
void tst_Voorlezer::uitOfZonderStemWachtNiets_data()
{
    QTest::addColumn<bool>("aan");
    QTest::addColumn<bool>("hoorbaar");
    QTest::addColumn<bool>("gesproken");
    QTest::newRow("uit") << false << true << false;
    QTest::newRow("aan zonder stem") << true << false << false;
    QTest::newRow("aan met stem") << true << true << true;
}

void tst_Voorlezer::uitOfZonderStemWachtNiets()
{
    QFETCH(bool, aan);
    QFETCH(bool, hoorbaar);
    QFETCH(bool, gesproken);
    NepStem stem;
    stem.Hoorbaar = hoorbaar;
    Voorlezer lezer(stem);
    lezer.ZetAan(aan);
    int gehoord = 0;
    const int nummer = lezer.ZegVraag("7 x 8", nullptr, [&gehoord] { ++gehoord; });
    QCOMPARE(stem.Gezegd.isEmpty(), !gesproken);
    QCOMPARE(nummer != 0, gesproken);
    QCOMPARE(gehoord, gesproken ? 0 : 1);
    stem.Uitgesproken();
    QCOMPARE(gehoord, 1);
}

// What waits for a question runs when it has been heard, and also when it was cut off; never
// once the screen that asked has gone.
void tst_Voorlezer::gezegdNaHetEindeEnNietNaVerdwijnen()
{
    NepStem stem;
    Voorlezer lezer(stem);
    lezer.ZetAan(true);
    QStringList gebeurd;
    lezer.ZegVraag("2 x 3", nullptr, [&gebeurd] { gebeurd << "eerste"; });
    lezer.ZegOordeel(false, "2 x 3 = 6");
    QCOMPARE(gebeurd, QStringList{"eerste"});
    QCOMPARE(stem.Gezegd.last(), QStringLiteral("fout, twee keer drie is zes"));
    stem.Uitgesproken();

    auto scherm = std::make_unique<QObject>();
    lezer.ZegVraag("4 x 3", scherm.get(), [&gebeurd] { gebeurd << "tweede"; });
    scherm.reset();
    stem.Uitgesproken();
    QCOMPARE(gebeurd, QStringList{"eerste"});
    QVERIFY(!lezer.Bezig());
}

// An engine that never reports the end does not hold the clock: the watchdog ends the
// utterance, silences the engine and the next one starts.
void tst_Voorlezer::waakhondBeeindigtEenZwijgendeStem()
{
    NepStem stem;
    Voorlezer lezer(stem);
    lezer.ZetAan(true);
    bool gehoord = false;
    lezer.ZegOpdracht("klik op een vakje");
    lezer.ZegVraag("9 x 9", nullptr, [&gehoord] { gehoord = true; });
    QVERIFY(lezer.tmrWaakhond.isActive());
    QCOMPARE(lezer.tmrWaakhond.interval(), Voorlezer::Geduld("klik op een vakje"));
    QVERIFY(lezer.tmrWaakhond.interval() >= 3000);
    lezer.tmrWaakhond_Timer();
    QCOMPARE(stem.Gezegd,
             (QStringList{"klik op een vakje", "(stil)", "hoeveel is negen keer negen"}));
    lezer.tmrWaakhond_Timer();
    QVERIFY(gehoord);
    QVERIFY(!lezer.tmrWaakhond.isActive());
}

// Turning the switch off silences the engine and lets every waiting clock go; turning it
// on readies the engine once.
void tst_Voorlezer::uitzettenLegtAllesStil()
{
    NepStem stem;
    Voorlezer lezer(stem);
    QSignalSpy omgezet(&lezer, &Voorlezer::Omgezet);
    lezer.ZetAan(true);
    lezer.ZetAan(true);
    QCOMPARE(stem.Bereid_, 1);
    int gehoord = 0;
    lezer.ZegOpdracht("tik je antwoord in");
    lezer.ZegVraag("5 x 5", nullptr, [&gehoord] { ++gehoord; });
    lezer.ZetAan(false);
    QCOMPARE(gehoord, 1);
    QCOMPARE(stem.Gezegd.last(), QStringLiteral("(stil)"));
    QVERIFY(!lezer.Bezig());
    QCOMPARE(omgezet.count(), 2);
    stem.Uitgesproken();
    QCOMPARE(gehoord, 1);
}

// Found on at start-up, the switch is on at once without a word, and the engine is readied
// only after a while: loading it must not slow the first window.
void tst_Voorlezer::beginstandLaadtDeStemPasNaHetEersteVenster()
{
    NepStem stem;
    Voorlezer lezer(stem);
    QSignalSpy omgezet(&lezer, &Voorlezer::Omgezet);
    lezer.ZetBeginstand(true);
    QVERIFY(lezer.Aan());
    QVERIFY(lezer.Hoorbaar());
    QCOMPARE(stem.Bereid_, 0);
    QVERIFY(lezer.tmrBereid.isActive());
    QVERIFY(lezer.tmrBereid.interval() >= 1000);
    lezer.tmrBereid_Timer();
    QCOMPARE(stem.Bereid_, 1);
    QVERIFY(stem.Gezegd.isEmpty());
    QCOMPARE(omgezet.count(), 0);

    Voorlezer uit(stem);
    uit.ZetBeginstand(false);
    QVERIFY(!uit.Aan());
    QVERIFY(!uit.tmrBereid.isActive());
}

// A box is read with its title while it is open; closing it silences the rest.
void tst_Voorlezer::meldingWordtVoorgelezenTotZeDicht()
{
    NepStem stem;
    Voorlezer lezer(stem);
    lezer.ZetAan(true);
    NepMeldingen boxen;
    VoorleesMeldingen voorgelezen(boxen, lezer);
    QStringList tijdensBox;
    boxen.BijTonen = [&](const NepMeldingen::Melding&) { tijdensBox = stem.Gezegd; };
    voorgelezen.Toon(nullptr, "Je hebt alle 10 oefeningen JUIST opgelost.", "PROFICIAT !",
                     Meldingen::Icoon::Informatie);
    QCOMPARE(boxen.Getoond.size(), 1);
    QCOMPARE(boxen.Getoond[0].tekst, QStringLiteral("Je hebt alle 10 oefeningen JUIST opgelost."));
    QCOMPARE(tijdensBox, QStringList{"proficiat ! Je hebt alle tien oefeningen juist opgelost."});
    QCOMPARE(stem.Gezegd.last(), QStringLiteral("(stil)"));
    QVERIFY(!lezer.Bezig());
}

// Off until the child turns it on; the choice stays for the next start; a school can turn
// it on for the machine, and a child's own choice counts before that.
void tst_Voorlezer::instellingStaatUitTotHetKindKiest()
{
    QTemporaryDir gebruiker;
    QTemporaryDir machine;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, gebruiker.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, machine.path());
    QVERIFY(!Voorleesinstelling::Lees());
    Voorleesinstelling::Bewaar(true);
    QVERIFY(Voorleesinstelling::Lees());
    QVERIFY(QFile::exists(gebruiker.path() + "/zoruduzu/kind.ini"));

    QFile::remove(gebruiker.path() + "/zoruduzu/kind.ini");
    {
        QSettings school(machine.path() + "/zoruduzu/kind.ini", QSettings::IniFormat);
        school.setValue("voorlezen", true);
    }
    QVERIFY(Voorleesinstelling::Lees());
    Voorleesinstelling::Bewaar(false);
    QVERIFY(!Voorleesinstelling::Lees());
}

QTEST_GUILESS_MAIN(tst_Voorlezer)
#include "tst_Voorlezer.moc"
