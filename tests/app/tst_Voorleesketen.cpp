#include "Opruimen.h"
#include "app/Toepassing.h"
#include "app/frmIntro.h"
#include "basis/Beeld.h"
#include "basis/Opmaak.h"
#include "exercise/frmOefening.h"
#include "fakes/NepGeluid.h"
#include "fakes/NepMeldingen.h"
#include "fakes/NepOpslag.h"
#include "fakes/NepSpeler.h"
#include "fakes/NepStem.h"
#include "fakes/NepToeval.h"
#include "games/Spellen.h"
#include "menu/frmMenu.h"
#include "spraak/VoorleesMeldingen.h"
#include "spraak/Voorlezer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

// The read-aloud as the program wires it: the menu's switch, the games the menu opens and
// their message boxes all reach the one voice.
class tst_Voorleesketen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void schakelaarOpHetMenuLeestInElkSpel_data();
    void schakelaarOpHetMenuLeestInElkSpel();
    void zonderVoorlezerDoetDeSchakelaarNiets();

private:
    std::unique_ptr<Toepassing> Maak(Voorlezer* lezer);
    NepSpeler Speler;
    NepToeval Toeval;
    NepMeldingen Boxen;
    NepGeluid Geluid;
    NepOpslag Opslag;
    std::unique_ptr<NepStem> Stem;
    std::unique_ptr<Voorlezer> Lezer;
    std::unique_ptr<VoorleesMeldingen> Voorgelezen;
    std::unique_ptr<Toepassing> App;
};

void tst_Voorleesketen::initTestCase()
{
    QApplication::setStyle("Fusion");
}

void tst_Voorleesketen::init()
{
    Stem = std::make_unique<NepStem>();
    Lezer = std::make_unique<Voorlezer>(*Stem);
    Voorgelezen = std::make_unique<VoorleesMeldingen>(Boxen, *Lezer);
    Boxen.Getoond.clear();
}

void tst_Voorleesketen::cleanup()
{
    App.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    RuimOp();
    Voorgelezen.reset();
    Lezer.reset();
    Stem.reset();
}

std::unique_ptr<Toepassing> tst_Voorleesketen::Maak(Voorlezer* lezer)
{
    auto app = std::make_unique<Toepassing>(
        Speler, Toeval, *Voorgelezen, Geluid, Opslag, [] {}, &MaakSpel);
    app->ZetVoorlezer(lezer);
    app->Start();
    app->Intro()->Timer1_Timer();
    RuimOp();
    return app;
}

// Switched on with the menu's button, a game the menu opens reads its instruction at
// "Starten"; leaving the game silences it.
void tst_Voorleesketen::schakelaarOpHetMenuLeestInElkSpel_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("opdracht");
    QTest::newRow("spel 1") << 1 << "tik je antwoord in";
    QTest::newRow("spel 3") << 3 << "klik op een vakje";
    QTest::newRow("spel 4") << 4 << "klik op de hoed met het juiste antwoord";
}

void tst_Voorleesketen::schakelaarOpHetMenuLeestInElkSpel()
{
    QFETCH(int, nummer);
    QFETCH(QString, opdracht);
    App = Maak(Lezer.get());
    QTest::mouseClick(Opmaak::Vind<Beeld>(App->Menu(), "imgVoorlezen"), Qt::LeftButton);
    QVERIFY(Lezer->Aan());
    QCOMPARE(Stem->Gezegd, QStringList{"voorlezen staat aan"});
    App->Menu()->img01_Click(nummer - 1);
    QVERIFY(App->Spel());
    Stem->Gezegd.clear();
    QTest::mouseClick(App->Spel()->findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
    QCOMPARE(Stem->Gezegd.value(0), opdracht);
    App->Spel()->mnuAfsluiten_Click();
    QCOMPARE(Stem->Gezegd.last(), QStringLiteral("(stil)"));
    QVERIFY(!Lezer->Bezig());
}

// Without a read-aloud handed in, the switch stays off and the games read nothing.
void tst_Voorleesketen::zonderVoorlezerDoetDeSchakelaarNiets()
{
    App = Maak(nullptr);
    Lezer->ZetAan(true);
    auto* knop = Opmaak::Vind<Beeld>(App->Menu(), "imgVoorlezen");
    QCOMPARE(knop->accessibleDescription(), QStringLiteral("uit"));
    QTest::mouseClick(knop, Qt::LeftButton);
    App->Menu()->img01_Click(0);
    QTest::mouseClick(App->Spel()->findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
    QVERIFY(Stem->Gezegd.isEmpty());
}

QTEST_MAIN(tst_Voorleesketen)
#include "tst_Voorleesketen.moc"
