/*
 * Tests the diploma list, both inside the progress window and on its own. Each test fills a fresh
 * temporary store with answers and diplomas, then checks the rows of the "lstDiplomas" tree. The
 * test's own lambda stands in for the settings panel through ZetInstellen. It records what the
 * list offers and returns a chosen setting, or nothing for a cancel. The lock is a Toegang over a
 * NepSlot whose clock the test moves by hand, so no real time passes.
 */
#include "../toegang/NepSlot.h"
#include "Testopslag.h"
#include "diploma/Diplomainstelling.h"
#include "toegang/Toegang.h"
#include "voortgang/Diplomalijst.h"
#include "voortgang/Diplomaregister.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/Voortgangsopslag.h"
#include "voortgang/frmVoortgang.h"

#include <QJsonDocument>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace std::chrono_literals;

// The overview shows each child's diplomas, or the whole class's, and lets the teacher set
// the diploma test.
class tst_Diplomalijst : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Replacing Map deletes the previous test's directory, so each test starts without a store
        // file.
        Map = std::make_unique<QTemporaryDir>();
        // false selects SQLite, with the store file inside the temporary directory.
        Instellingen = Testopslag::Nieuw(false, Map->path());
    }

    void perKindEnVoorDeKlas();
    void deLeerkrachtZetDeToets();
    void eenLegeOpslagBlijftLeeg();
    void opSlotNietsTeZienOfTeZetten();
    void perKlas();

private:
    Opslaginstellingen Instellingen;
    std::unique_ptr<QTemporaryDir> Map;
};

// Both children first get an answer of game 7 and then a diploma each; until a child is chosen the
// window lists every child's diplomas.
void tst_Diplomalijst::perKindEnVoorDeKlas()
{
    {
        // The inner block destroys the writer only after its answers are on disk, before the
        // register and the window open the same store.
        Voortgangsopslag opslag(Instellingen);
        opslag.Bewaar(QStringLiteral("Noor"), Testopslag::Antwoord(3, 4, true, 1500, false, 7));
        opslag.Bewaar(QStringLiteral("Sem"), Testopslag::Antwoord(3, 5, true, 1500, false, 7));
        QVERIFY(opslag.WachtTotGeschreven(20s));
    }
    Diplomaregister leerkracht(Instellingen);
    Diplomainstelling alle;
    alle.Tafels = Diplomainstelling::AlleTafels();
    const QString json = QString::fromUtf8(QJsonDocument(alle.NaarJson()).toJson());
    // The braces fill a Diplomaregister::Diploma: the first field is left empty, then the moment
    // 1000 ms, the setting as JSON, 100 right of 100 sums, 185000 ms and passed.
    QVERIFY(leerkracht.Bewaar(QStringLiteral("Noor"), {{}, 1000, json, 100, 100, 185000, true}));
    QVERIFY(leerkracht.Bewaar(QStringLiteral("Sem"), {{}, 2000, json, 97, 100, 200000, false}));

    frmVoortgang venster(Instellingen);
    venster.show();
    auto* lijst = venster.findChild<QTreeWidget*>(QStringLiteral("lstDiplomas"));
    QVERIFY(lijst);
    QCOMPARE(lijst->topLevelItemCount(), 2);
    QVERIFY(venster.KiesKind(QStringLiteral("Noor")));
    QCOMPARE(lijst->topLevelItemCount(), 1);
    const QTreeWidgetItem* rij = lijst->topLevelItem(0);
    QCOMPARE(rij->text(0), QStringLiteral("Noor"));
    // Column 2 gives the setting in words; the all-tables setting made above reads "alle tafels,
    // maal".
    QCOMPARE(rij->text(2), QStringLiteral("alle tafels, maal"));
    QCOMPARE(rij->text(3), QStringLiteral("100 / 100"));
    // 185000 ms is 185 seconds, shown as 3 minutes and 05 seconds.
    QCOMPARE(rij->text(4), QStringLiteral("3:05"));
    QCOMPARE(rij->text(5), QStringLiteral("ja"));
    QVERIFY(venster.KiesKind(QStringLiteral("Sem")));
    // Sem's diploma was saved with Geslaagd false, so its last column reads "nee".
    QCOMPARE(lijst->topLevelItem(0)->text(5), QStringLiteral("nee"));
}

// "Tafeldiploma instellen...": what the panel gives back is the class's test from then on;
// cancelled, nothing changes.
void tst_Diplomalijst::deLeerkrachtZetDeToets()
{
    Diplomalijst lijst(Instellingen);
    Diplomainstelling gezien;
    std::optional<Diplomainstelling> antwoord;
    // Stands in for the panel: it keeps the setting it was offered and returns antwoord, where an
    // empty optional means the teacher cancelled.
    lijst.ZetInstellen([&](QWidget*, const Diplomainstelling& nu) {
        gezien = nu;
        return antwoord;
    });
    Diplomainstelling blad;
    blad.Tafels = Diplomainstelling::AlleTafels();
    blad.Aantal = 100;
    blad.SecondenTotaal = 210;
    antwoord = blad;
    lijst.findChild<QPushButton*>(QStringLiteral("cmdDiplomaInstellen"))->click();
    // With nothing saved yet, the panel is offered a default Diplomainstelling.
    QCOMPARE(gezien, Diplomainstelling());
    Diplomaregister lezer(Instellingen);
    // The accepted setting is stored as JSON under "diplomatoets", and a separate register reads
    // it back.
    const QString tekst = lezer.Instelling(QStringLiteral("diplomatoets")).value_or(QString());
    QCOMPARE(Diplomainstelling::UitJson(QJsonDocument::fromJson(tekst.toUtf8()).object()), blad);
    // From here the panel cancels.
    antwoord.reset();
    lijst.cmdDiplomaInstellen_Click();
    // The second opening is offered the setting saved by the first.
    QCOMPARE(gezien, blad);
    // A cancel leaves the stored text exactly as it was.
    QCOMPARE(lezer.Instelling(QStringLiteral("diplomatoets")).value_or(QString()), tekst);
}

// An overview of a store not there yet shows no diplomas and makes no file.
void tst_Diplomalijst::eenLegeOpslagBlijftLeeg()
{
    Diplomalijst lijst(Instellingen);
    // nullopt asks for every child rather than one.
    lijst.Toon(std::nullopt);
    QCOMPARE(lijst.findChild<QTreeWidget*>(QStringLiteral("lstDiplomas"))->topLevelItemCount(), 0);
    // Instellingen.Bestand is the SQLite file; showing an empty list must not create it.
    QVERIFY(!QFile::exists(Instellingen.Bestand));
}

// The lock closed (the idle time passed), the list shows no diploma and the test's settings
// open not: the class's test is the teacher's.
void tst_Diplomalijst::opSlotNietsTeZienOfTeZetten()
{
    Diplomaregister leerkracht(Instellingen);
    QVERIFY(leerkracht.Bewaar(QStringLiteral("Noor"),
                              {{}, 1000, QStringLiteral("{}"), 10, 10, 20000, true}));
    NepSlot slot;
    // The Toegang reads its time from nu, so adding to nu stands for time passing.
    qint64 nu = 0;
    Toegang toegang(slot, [&nu] { return nu; });
    // Giving the same password twice sets it and leaves the lock open.
    QCOMPARE(toegang.Stel(QStringLiteral("geheim123"), QStringLiteral("geheim123")),
             Toegang::Uitslag::Open);
    Diplomalijst lijst(Instellingen);
    lijst.ZetToegang(&toegang);
    bool gevraagd = false;
    lijst.ZetInstellen([&](QWidget*, const Diplomainstelling&) {
        gevraagd = true;
        return std::optional<Diplomainstelling>();
    });
    auto* rijen = lijst.findChild<QTreeWidget*>(QStringLiteral("lstDiplomas"));
    lijst.Toon(std::nullopt);
    QCOMPARE(rijen->topLevelItemCount(), 1);

    // A full StilteMs without input closes the lock before the next Toon.
    nu += Toegang::StilteMs;
    lijst.Toon(std::nullopt);
    QCOMPARE(rijen->topLevelItemCount(), 0);
    lijst.cmdDiplomaInstellen_Click();
    // The closed lock keeps the button from calling the panel at all.
    QVERIFY(!gevraagd);
}

// With a class chosen, the list shows that class's diplomas only.
void tst_Diplomalijst::perKlas()
{
    Diplomaregister leerkracht(Instellingen);
    QVERIFY(leerkracht.Bewaar(QStringLiteral("Noor"),
                              {{}, 1000, QStringLiteral("{}"), 10, 10, 20000, true}));
    QVERIFY(leerkracht.Bewaar(QStringLiteral("Sem"),
                              {{}, 2000, QStringLiteral("{}"), 9, 10, 20000, false}));
    Voortgangslezer lezer(Instellingen);
    const std::optional<qint64> klas = lezer.MaakKlas(QStringLiteral("groep 5a"));
    QVERIFY2(klas, qPrintable(lezer.Fout()));
    // No answers were written, so Noor and Sem exist here only through their diplomas.
    const auto kinderen = lezer.Kinderen().value();
    for (const auto& kind : kinderen)
        if (kind.Naam == QLatin1String("Sem"))
            QVERIFY(lezer.ZetInKlas(kind.Id, klas));
    Diplomalijst lijst(Instellingen);
    auto* rijen = lijst.findChild<QTreeWidget*>(QStringLiteral("lstDiplomas"));
    // With Sem's class given, Noor's diploma drops out.
    lijst.Toon(std::nullopt, klas);
    QCOMPARE(rijen->topLevelItemCount(), 1);
    QCOMPARE(rijen->topLevelItem(0)->text(0), QStringLiteral("Sem"));
    lijst.Toon(std::nullopt);
    QCOMPARE(rijen->topLevelItemCount(), 2);
}

// QTEST_MAIN starts a full application because the test shows widgets.
QTEST_MAIN(tst_Diplomalijst)
#include "tst_Diplomalijst.moc"
