/*
 * Runs the whole "Mijn tafels" road against a real SQLite progress store, kept in a fresh
 * temporary directory for each test. init only sets the store's path. Start builds the store, the
 * application, the table source and the menu. Stop waits until everything is written and then
 * tears them down, and cleanup also closes any windows left over. deWegNaarHetDiploma calls Stop
 * and then Start again on the same Instellingen, so the same file is reopened, and what was stored
 * must come back.
 */
#include "Opruimen.h"
#include "app/Tafelbron.h"
#include "app/Tafelroute.h"
#include "app/Toepassing.h"
#include "app/frmIntro.h"
#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Opmaak.h"
#include "diploma/frmDoorElkaar.h"
#include "diploma/frmMijnTafels.h"
#include "diploma/frmTafeldiploma.h"
#include "fakes/NepGeluid.h"
#include "fakes/NepMeldingen.h"
#include "fakes/NepSpeler.h"
#include "fakes/NepTafelgegevens.h"
#include "fakes/NepToeval.h"
#include "games/Spellen.h"
#include "menu/frmMenu.h"
#include "voortgang/Diplomaregister.h"
#include "voortgang/Voortgangsopslag.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace std::chrono_literals;

// The whole road on a real store: a named child opens "Mijn tafels" from the menu, practises
// mixed tables, passes the diploma test as the teacher set it and finds the diploma and the
// badges there again after a restart. Without a name the menu's button stays shut.
class tst_Tafelroute : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Map = std::make_unique<QTemporaryDir>();
        // A new directory per test means every test starts with an empty store; the path in
        // Instellingen stays the same for each Stop/Start within that test.
        Instellingen.Bestand = Map->filePath(QStringLiteral("voortgang.sqlite"));
    }
    void cleanup()
    {
        // Stops first, so pending writes are flushed while the store still exists, and only then
        // closes the remaining windows.
        Stop();
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        RuimOp();
    }

    void zonderNaamBlijftDeKnopDicht();
    void deWegNaarHetDiploma();

private:
    void Start()
    {
        // Cleared first, so a second Start replays the same draws instead of appending to them.
        Toeval.Trekkingen.clear();
        // The draws are the fractional parts of multiples of a fixed step, e.g. i=1 gives 0.618…
        // and i=2 gives 0.236…, so they are repeatable and spread over [0,1).
        for (int i = 1; i <= 5000; ++i)
            Toeval.Trekkingen.append(std::fmod(i * 0.6180339887, 1.0));
        Opslag = std::make_unique<Voortgangsopslag>(Instellingen);
        App = std::make_unique<Toepassing>(
            Speler, Toeval, Meldingen, Geluid, *Opslag, [] {},
            [](int nummer, const Diensten& d) { return MaakSpel(nummer, d); });
        // Made after App because it reads App->Kinderen(), and handed to the application before
        // Start.
        Bron = std::make_unique<Tafelbron>(App->Kinderen(), Instellingen);
        App->ZetTafelgegevens(*Bron, Afdruk);
        App->Start();
        // Fires the intro's timer by hand, so the menu appears without waiting.
        App->Intro()->Timer1_Timer();
        RuimOp();
        QVERIFY(App->Menu());
    }
    void Stop()
    {
        // The write must finish within 20 s; otherwise the restart would read a store without the
        // last answers.
        if (Opslag)
            QVERIFY(Opslag->WachtTotGeschreven(20s));
        // Torn down in reverse: the application holds *Opslag, so the store goes last.
        App.reset();
        Bron.reset();
        Opslag.reset();
        RuimOp();
    }
    QLineEdit* Naamvak() const { return Opmaak::Vind<QLineEdit>(App->Menu(), "txtNaam"); }
    Beeld* Knop() const { return Opmaak::Vind<Beeld>(App->Menu(), "imgMijnTafels"); }
    template <class T> static T* In(QWidget* scherm, const char* naam)
    {
        return scherm->findChild<T*>(QLatin1String(naam));
    }
    static void Actief(QWidget* scherm)
    {
        // Keys are sent to QApplication::focusWidget(), so the screen must be active before
        // anything is typed.
        QApplication::setActiveWindow(scherm);
        QVERIFY(QTest::qWaitForWindowActive(scherm));
    }
    static void Typ(const QString& tekst)
    {
        QTest::keyClicks(QApplication::focusWidget(), tekst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Splits a question such as "7 x 8" on spaces into exactly three parts and gives "56". Any
    // operator other than "x" is taken as integer division, so "56 : 8" gives "7".
    static QString Uitkomst(const QString& vraag)
    {
        const QStringList d = vraag.split(QLatin1Char(' '));
        return QString::number(d[1] == QLatin1String("x") ? d[0].toInt() * d[2].toInt()
                                                          : d[0].toInt() / d[2].toInt());
    }

    Opslaginstellingen Instellingen;
    std::unique_ptr<QTemporaryDir> Map;
    NepSpeler Speler;
    NepToeval Toeval;
    NepMeldingen Meldingen;
    NepGeluid Geluid;
    NepAfdruk Afdruk;
    std::unique_ptr<Voortgangsopslag> Opslag;
    std::unique_ptr<Toepassing> App;
    std::unique_ptr<Tafelbron> Bron;
};

// Without a name the star is disabled and says why, as the games' practice switch does; a
// name opens it, blanks alone do not.
void tst_Tafelroute::zonderNaamBlijftDeKnopDicht()
{
    Start();
    QVERIFY(!Knop()->isEnabled());
    QCOMPARE(Knop()->toolTip(), QStringLiteral("Tik eerst je naam in op het menu."));
    // A click while the button is disabled must not open anything.
    App->Menu()->imgMijnTafels_Click();
    QVERIFY(!App->Tafels()->IsOpen());
    Naamvak()->setText(QStringLiteral("   "));
    QVERIFY(!Knop()->isEnabled());
    Naamvak()->setText(QStringLiteral("Noor"));
    QVERIFY(Knop()->isEnabled());
    QCOMPARE(Knop()->accessibleName(), QStringLiteral("Mijn tafels"));
    QTest::mouseClick(Knop(), Qt::LeftButton);
    QVERIFY(App->Tafels()->MijnTafels());
    QVERIFY(App->Menu()->isHidden());
    // Back to the menu.
    QTest::mouseClick(In<QPushButton>(App->Tafels()->MijnTafels(), "cmdTerug"), Qt::LeftButton);
    RuimOp();
    QVERIFY(!App->Tafels()->IsOpen());
    QVERIFY(App->Menu()->isVisible());
}

void tst_Tafelroute::deWegNaarHetDiploma()
{
    Start();
    {
        // The teacher set the small diploma, each sum once, 7 s per sum.
        Diplomainstelling klein;
        // Only the seconds per sum are set; the rest of the default gives six tables of ten sums
        // each, the 60 shown in the description below.
        klein.SecondenPerSom = 7;
        // Written through a separate register on the same store settings; the table source reads
        // it back under Tafelbron::Sleutel.
        Diplomaregister leerkracht(Instellingen);
        QVERIFY(
            leerkracht.ZetInstelling(QString::fromLatin1(Tafelbron::Sleutel),
                                     QString::fromUtf8(QJsonDocument(klein.NaarJson()).toJson())));
    }
    Naamvak()->setText(QStringLiteral("Noor"));
    App->Menu()->imgMijnTafels_Click();
    frmMijnTafels* mijn = App->Tafels()->MijnTafels();
    QVERIFY(mijn);
    Actief(mijn);

    // Mixed practice: five answers, then back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    frmDoorElkaar* oefenen = App->Tafels()->DoorElkaar();
    QVERIFY(oefenen);
    Actief(oefenen);
    for (int i = 0; i < 5; ++i) {
        Typ(Uitkomst(In<Etiket>(oefenen, "lblVraag")->text()));
        oefenen->cmdVolgende_Click();
    }
    // Escape leaves practice and returns to "Mijn tafels".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    RuimOp();
    QVERIFY(!App->Tafels()->DoorElkaar());
    QVERIFY(mijn->isVisible());

    // The diploma test as the teacher set it, all right.
    mijn->cmdDiploma_Click();
    frmTafeldiploma* toets = App->Tafels()->Diploma();
    QVERIFY(toets);
    Actief(toets);
    QCOMPARE(In<Etiket>(toets, "lblOmschrijving")->text(),
             QStringLiteral("de kleine tafels (1 tot 5 en 10), maal, elke som één keer (60), 7 s "
                            "per som, geen fouten"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Each Typ answers one sum and presses Return, which moves on to the next; 60 sums finish the
    // test.
    for (int i = 0; i < 60; ++i)
        Typ(Uitkomst(In<Etiket>(toets, "lblVraag")->text()));
    QCOMPARE(toets->Toestand(), frmTafeldiploma::Stand::Geslaagd);
    QTest::mouseClick(In<QPushButton>(toets, "cmdAfdrukken"), Qt::LeftButton);
    // The fake printer counts prints, so exactly one must have been sent.
    QCOMPARE(Afdruk.Gedrukt, 1);
    QTest::mouseClick(In<QPushButton>(toets, "cmdTerug"), Qt::LeftButton);
    RuimOp();
    QVERIFY(!App->Tafels()->Diploma());
    QCOMPARE(In<QTreeWidget>(mijn, "lstDiplomas")->topLevelItemCount(), 1);

    // After a restart the diploma, its date and the badges are there again.
    Stop();
    Start();
    // Lower case still finds Noor's record, so names are matched without regard to case.
    Naamvak()->setText(QStringLiteral("noor"));
    App->Menu()->imgMijnTafels_Click();
    mijn = App->Tafels()->MijnTafels();
    QVERIFY(mijn);
    auto* diplomas = In<QTreeWidget>(mijn, "lstDiplomas");
    QCOMPARE(diplomas->topLevelItemCount(), 1);
    QCOMPARE(diplomas->topLevelItem(0)->text(0),
             QLocale(QLocale::Dutch).toString(QDate::currentDate(), QStringLiteral("d-M-yyyy")));
    auto* tafels = In<QTreeWidget>(mijn, "lstTafels");
    // Row tafel-1 holds table tafel, so the passed tables 1–5 and 10 carry the badge and row 5
    // (table 6) has none.
    for (int tafel : {1, 2, 3, 4, 5, 10})
        QCOMPARE(tafels->topLevelItem(tafel - 1)->text(2), QStringLiteral("zilver"));
    QCOMPARE(tafels->topLevelItem(6 - 1)->text(2), QStringLiteral("nog geen"));

    // Another child sees its own tables, not Noor's.
    mijn->cmdTerug_Click();
    RuimOp();
    // A new name must get an empty record, not Noor's.
    Naamvak()->setText(QStringLiteral("Sem"));
    App->Menu()->imgMijnTafels_Click();
    mijn = App->Tafels()->MijnTafels();
    QVERIFY(mijn);
    QCOMPARE(In<QTreeWidget>(mijn, "lstDiplomas")->topLevelItem(0)->text(1),
             QStringLiteral("nog geen diploma"));
    QCOMPARE(In<QTreeWidget>(mijn, "lstTafels")->topLevelItem(0)->text(2),
             QStringLiteral("nog geen"));
}

QTEST_MAIN(tst_Tafelroute)
#include "tst_Tafelroute.moc"
