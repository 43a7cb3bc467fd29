#include "Opruimen.h"
#include "app/Productgegevens.h"
#include "app/Spelverslag.h"
#include "app/Toepassing.h"
#include "app/ZinnenPerRegel.h"
#include "app/frmEinde.h"
#include "app/frmGebruik.h"
#include "app/frmIntro.h"
#include "basis/Achtergrondvlak.h"
#include "basis/Etiket.h"
#include "basis/Opmaak.h"
#include "exercise/frmOefening.h"
#include "fakes/NepGeluid.h"
#include "fakes/NepMeldingen.h"
#include "fakes/NepOpslag.h"
#include "fakes/NepSpeler.h"
#include "fakes/NepToeval.h"
#include "fakes/NepVerslag.h"
#include "games/Spellen.h"
#include "games/spel1/frmPlommel1.h"
#include "help/frmHelp.h"
#include "menu/frmMenu.h"
#include "music/frmMuziek.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace
{

// Watches the screen that is left: when it hides, was the screen that opens already shown?
class Getuige : public QObject
{
public:
    Getuige(QWidget* verlaten, std::function<QWidget*()> geopend) : Geopend(std::move(geopend))
    {
        verlaten->installEventFilter(this);
    }
    bool Verborgen = false;
    bool NieuweAlZichtbaar = false;

protected:
    bool eventFilter(QObject*, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() == QEvent::Hide && !Verborgen) {
            Verborgen = true;
            QWidget* nieuw = Geopend();
            NieuweAlZichtbaar = nieuw && nieuw->isVisible();
        }
        return false;
    }

private:
    std::function<QWidget*()> Geopend;
};

// A store that does not answer until the test lets it: what a school's server far away or
// down looks like to the reading thread.
struct HangendeOpslag {
    std::mutex Slot;
    std::condition_variable Wek;
    bool Begonnen = false;
    bool Los = false;
    std::optional<QVector<Leerstand::Gedateerd>> Antwoord;
    QString GelezenNaam;

    // The reading thread holds the store as long as it waits, whatever becomes of the test.
    static Leerstanden::Lezer Lezer(std::shared_ptr<HangendeOpslag> opslag)
    {
        return [opslag](const QString& naam, qint64) {
            std::unique_lock<std::mutex> slot(opslag->Slot);
            opslag->Begonnen = true;
            opslag->GelezenNaam = naam;
            opslag->Wek.notify_all();
            opslag->Wek.wait(slot, [&opslag] { return opslag->Los; });
            return opslag->Antwoord;
        };
    }
    void LaatLos(std::optional<QVector<Leerstand::Gedateerd>> antwoord)
    {
        std::lock_guard<std::mutex> slot(Slot);
        Antwoord = std::move(antwoord);
        Los = true;
        Wek.notify_all();
    }
    bool WachtOpBegin()
    {
        std::unique_lock<std::mutex> slot(Slot);
        return Wek.wait_for(slot, std::chrono::seconds(10), [this] { return Begonnen; });
    }
};

Antwoordrecord AchtKeerVijf(bool juist)
{
    Antwoordrecord a;
    a.Spel = 1;
    a.Tafel = 5;
    a.Getal = 8;
    a.Vraag = "8 x 5";
    a.Oplossing = "40";
    a.Antwoord = juist ? "40" : "0";
    a.Juist = juist;
    a.DuurMs = 2000;
    return a;
}

int ZichtbareVensters()
{
    int aantal = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        aantal += w->isVisible() ? 1 : 0;
    return aantal;
}

} // namespace

class tst_Toepassing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startSpeeltDeStartmelodieEnToontDeSplash();
    void splashKomtOokAlsDeSpelerNogOpent();
    void splashTeltVanafHetTonen();
    void splashTikOpentHetMenuEnSluitDeSplash();
    void tegelOpentZijnSpelEnAfsluitenBrengtHetzelfdeMenuTerug_data();
    void tegelOpentZijnSpelEnAfsluitenBrengtHetzelfdeMenuTerug();
    void infoOpentDeOvereenkomstEnDeKnopBrengtHetMenuTerug();
    void sluitknopToontAfscheidMetDeNaam_data();
    void sluitknopToontAfscheidMetDeNaam();
    void hulpBlijftNaAfsluitenVoorHetMenu();
    void afscheidTikBeeindigtHetProgramma();
    void voortgangOpentVoorHetMenuEnGaatMetHetAfscheid();
    void sluitverzoekVanHetBureaubladNeemtDeEigenUitweg_data();
    void sluitverzoekVanHetBureaubladNeemtDeEigenUitweg();
    void antwoordenKomenOnderDeGetypteNaam_data();
    void antwoordenKomenOnderDeGetypteNaam();
    void eenGespeeldAntwoordKomtAanEnGaatMetHetSpel();
    void deNaamIsDieVanBijHetOpenen();
    void eenOpslagDieHangtHoudtHetSpelNietOp();
    void eenOpslagDieFaaltLaatHetGeheugenVanDezeRun();
    void eenGastKanNietOefenen();
    void eenSpelSluitHetOverzicht();
    void geenAnderKindOpHetMenu();

private:
    void NaarMenu();
    QLineEdit* Naamvak() const { return Opmaak::Vind<QLineEdit>(App->Menu(), "txtNaam"); }

    std::unique_ptr<NepSpeler> Speler;
    std::unique_ptr<NepToeval> Toeval;
    std::unique_ptr<NepMeldingen> Meldingen;
    std::unique_ptr<NepGeluid> Geluid;
    std::unique_ptr<NepOpslag> Opslag;
    std::unique_ptr<Toepassing> App;
    int Einden = 0;
    QList<int> GemaakteSpellen;
    // Where the game opened last hands its judged answers.
    Antwoordverslag* Verslag = nullptr;
};

void tst_Toepassing::initTestCase()
{
    QApplication::setStyle("Fusion");
}

void tst_Toepassing::init()
{
    Speler = std::make_unique<NepSpeler>();
    Toeval = std::make_unique<NepToeval>();
    Meldingen = std::make_unique<NepMeldingen>();
    Geluid = std::make_unique<NepGeluid>();
    Opslag = std::make_unique<NepOpslag>();
    Einden = 0;
    GemaakteSpellen.clear();
    Verslag = nullptr;
    App = std::make_unique<Toepassing>(
        *Speler, *Toeval, *Meldingen, *Geluid, *Opslag, [this] { ++Einden; },
        [this](int nummer, const Diensten& diensten) {
            GemaakteSpellen << nummer;
            Verslag = &diensten.verslag;
            return MaakSpel(nummer, diensten);
        });
}

void tst_Toepassing::cleanup()
{
    App.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    RuimOp();
}

void tst_Toepassing::NaarMenu()
{
    App->Start();
    App->Intro()->Timer1_Timer();
    RuimOp();
    QVERIFY(App->Menu());
}

// The start tune is already playing when the centred splash shows, for 3000 ms.
void tst_Toepassing::startSpeeltDeStartmelodieEnToontDeSplash()
{
    App->Start();
    QVERIFY(App->Muziek());
    QVERIFY(App->Muziek()->isHidden());
    QCOMPARE(Speler->Log.value(0), QString("bestand cooleys.mid"));
    QCOMPARE(Speler->Toestand(), int(MediaSpeler::Speelt));
    frmIntro* intro = App->Intro();
    QVERIFY(intro && intro->isVisible());
    QCOMPARE(intro->size(), QSize(473, 338));
    QCOMPARE(intro->windowTitle(), QString());
    QVERIFY(intro->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(intro->frameGeometry().center(), intro->screen()->availableGeometry().center());
    QCOMPARE(intro->Timer1.interval(), 3000);
    QVERIFY(intro->Timer1.isActive());
    QVERIFY(!App->Menu());
}

// With the player still opening (the sound opens on a helper thread) the splash shows all
// the same, the start tune is asked for, and the start sequence's toggles do nothing.
void tst_Toepassing::splashKomtOokAlsDeSpelerNogOpent()
{
    Speler->VasteToestand = MediaSpeler::Opent;
    App->Start();
    QVERIFY(App->Intro() && App->Intro()->isVisible());
    QCOMPARE(Speler->Log, QStringList({"bestand cooleys.mid", "speel"}));
}

// The splash's three seconds count from its showing, not from its making.
void tst_Toepassing::splashTeltVanafHetTonen()
{
    frmIntro intro;
    QVERIFY(!intro.Timer1.isActive());
    intro.show();
    QVERIFY(intro.Timer1.isActive());
    QCOMPARE(intro.Timer1.interval(), 3000);
    QVERIFY(intro.Timer1.isSingleShot());
}

// Splash tick: the menu shows maximised before the splash goes; it acts once.
void tst_Toepassing::splashTikOpentHetMenuEnSluitDeSplash()
{
    App->Start();
    QPointer<frmIntro> intro = App->Intro();
    Getuige getuige(intro, [this] { return App->Menu(); });
    Speler->Log.clear();
    intro->Timer1_Timer();
    frmMenu* menu = App->Menu();
    QVERIFY(menu && menu->isVisible());
    QVERIFY(menu->windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(getuige.Verborgen);
    QVERIFY(getuige.NieuweAlZichtbaar);
    // The menu's load step plays the start tune again from its beginning.
    QCOMPARE(Speler->Log, QStringList({"bestand cooleys.mid", "speel", "stop", "speel"}));
    RuimOp();
    QVERIFY(!intro);
    QCOMPARE(App->Menu(), menu);
}

// Tile i opens game i + 1 over the hidden menu; "Afsluiten" brings back the same menu.
void tst_Toepassing::tegelOpentZijnSpelEnAfsluitenBrengtHetzelfdeMenuTerug_data()
{
    QTest::addColumn<int>("tegel");
    for (int i = 0; i < 6; ++i)
        QTest::addRow("tegel %d", i) << i;
}

void tst_Toepassing::tegelOpentZijnSpelEnAfsluitenBrengtHetzelfdeMenuTerug()
{
    QFETCH(int, tegel);
    NaarMenu();
    frmMenu* menu = App->Menu();
    Naamvak()->setText("Lotte");
    menu->imgMuziek2_Click();
    Opmaak::Vind<QRadioButton>(menu, "Option2")->click();
    Speler->Log.clear();

    Getuige heen(menu, [this] { return App->Spel(); });
    menu->img01_Click(tegel);
    QCOMPARE(GemaakteSpellen, QList<int>{tegel + 1});
    QPointer<frmOefening> spel = App->Spel();
    QVERIFY(spel && spel->isVisible());
    QVERIFY(spel->windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(menu->isHidden());
    QVERIFY(heen.NieuweAlZichtbaar);

    Getuige terug(spel, [this] { return App->Menu(); });
    emit spel->AfsluitenGekozen();
    QCOMPARE(App->Menu(), menu);
    QVERIFY(menu->isVisible());
    QVERIFY(menu->windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(terug.NieuweAlZichtbaar);
    RuimOp();
    QVERIFY(!spel);
    // Exactly as it was left: name, open chooser and pick kept, no second load step.
    QCOMPARE(Naamvak()->text(), QString("Lotte"));
    QVERIFY(Opmaak::Vind<QWidget>(menu, "fraMuziek")->isVisible());
    QVERIFY(Opmaak::Vind<QRadioButton>(menu, "Option2")->isChecked());
    QCOMPARE(Speler->Log, QStringList());
}

// The info button opens a fresh agreement screen; its button brings back the same menu.
void tst_Toepassing::infoOpentDeOvereenkomstEnDeKnopBrengtHetMenuTerug()
{
    NaarMenu();
    frmMenu* menu = App->Menu();
    Naamvak()->setText("Sam");
    for (int keer = 0; keer < 2; ++keer) {
        menu->imgInfo_Click();
        QPointer<frmGebruik> gebruik = App->Gebruik();
        QVERIFY(gebruik && gebruik->isVisible());
        QVERIFY(gebruik->windowState().testFlag(Qt::WindowMaximized));
        QVERIFY(menu->isHidden());
        QCOMPARE(gebruik->windowTitle(), "   KLAVORIN - " + Productgegevens::Slogan());
        QCOMPARE(Opmaak::Vind<Etiket>(gebruik, "Label6")->text(), Productgegevens::Email());
        QCOMPARE(Opmaak::Vind<Etiket>(gebruik, "Label5")->text(), Productgegevens::Website());
        QVERIFY(Opmaak::Vind<QPlainTextEdit>(gebruik, "Text2")->isReadOnly());
        auto* sluit = Opmaak::Vind<QPushButton>(gebruik, "cmdSluit");
        QCOMPARE(sluit->text(), QString("Ik heb de overeenkomst gelezen en ga &akkoord"));
        QCOMPARE(sluit->shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));

        Getuige terug(gebruik, [this] { return App->Menu(); });
        QTest::mouseClick(sluit, Qt::LeftButton);
        QVERIFY(menu->isVisible());
        QVERIFY(menu->windowState().testFlag(Qt::WindowMaximized));
        QVERIFY(terug.NieuweAlZichtbaar);
        RuimOp();
        QVERIFY(!gebruik);
        QCOMPARE(Naamvak()->text(), QString("Sam"));
    }
}

// The close button names the child on the farewell screen and closes the menu.
void tst_Toepassing::sluitknopToontAfscheidMetDeNaam_data()
{
    QTest::addColumn<QString>("getypt");
    QTest::addColumn<QString>("naam");
    QTest::newRow("leeg") << ""
                          << "vriendje";
    QTest::newRow("spaties") << "   "
                             << "   ";
    QTest::newRow("naam") << "Lotte"
                          << "Lotte";
    QTest::newRow("opmaak blijft tekst") << "<b>Jan</b>"
                                         << "<b>Jan</b>";
}

void tst_Toepassing::sluitknopToontAfscheidMetDeNaam()
{
    QFETCH(QString, getypt);
    QFETCH(QString, naam);
    NaarMenu();
    QPointer<frmMenu> menu = App->Menu();
    Naamvak()->setText(getypt);
    Getuige getuige(menu, [this] { return App->Einde(); });
    menu->imgSluiten_Click();
    QCOMPARE(App->Naam(), naam);
    frmEinde* einde = App->Einde();
    QVERIFY(einde && einde->isVisible());
    QVERIFY(einde->windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(getuige.NieuweAlZichtbaar);
    auto* lblNaam = Opmaak::Vind<Etiket>(einde, "lblNaam");
    QCOMPARE(lblNaam->text(), naam);
    QCOMPARE(lblNaam->textFormat(), Qt::PlainText);
    // The farewell phrase keeps its blanks, and each phrase shows on a line of its own.
    const QString zin = Opmaak::Vind<Etiket>(einde, "Label1")->text();
    QCOMPARE(zin, "Vond je het de moeite waard ?" + QString(18, ' ') + "Fijn zo !" +
                      QString(16, ' ') + "Bedankt voor je moeite en ..." + QString(10, ' ') +
                      "tot een volgende keer !");
    QCOMPARE(ZinnenPerRegel::Regels(zin).split('\n'),
             QStringList({"Vond je het de moeite waard ?", "Fijn zo !",
                          "Bedankt voor je moeite en ...", "tot een volgende keer !"}));
    QCOMPARE(einde->Timer1.interval(), 3500);
    QVERIFY(einde->Timer1.isActive());
    RuimOp();
    QVERIFY(!menu);
    QCOMPARE(Einden, 0);
}

// A game's help window stands in front of it, and "Hulp" again brings the same one forward.
// "Afsluiten" leaves it open, in front of the menu, until its own "Sluiten"; the game opened
// once more gets that same window in front of its new screen.
void tst_Toepassing::hulpBlijftNaAfsluitenVoorHetMenu()
{
    NaarMenu();
    frmMenu* menu = App->Menu();
    const auto helpvensters = [] {
        QList<QPointer<frmHelp>> hulp;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* venster = qobject_cast<frmHelp*>(w); venster && venster->isVisible())
                hulp << venster;
        return hulp;
    };
    // Game 2's help, left open over the menu.
    menu->img01_Click(1);
    QVERIFY(QTest::qWaitForWindowExposed(App->Spel()));
    App->Spel()->mnuHelp_Click();
    emit App->Spel()->AfsluitenGekozen();
    RuimOp();

    menu->img01_Click(0);
    QPointer<frmOefening> spel = App->Spel();
    QVERIFY(QTest::qWaitForWindowExposed(spel));
    spel->mnuHelp_Click();
    spel->mnuHelp_Click();
    const QList<QPointer<frmHelp>> hulp = helpvensters();
    QCOMPARE(hulp.size(), 2);
    QPointer<frmHelp> hulp1 = hulp.first()->objectName() == "frmHelp" ? hulp.first() : hulp.last();
    QCOMPARE(hulp1->windowHandle()->transientParent(), spel->windowHandle());
    // Where it stands relative to the game's design, however the window puts it.
    const QPoint plaats = spel->findChild<Achtergrondvlak*>()->Ontwerp()->pos() + QPoint(200, 160);
    QCOMPARE(hulp1->pos(), plaats);

    emit spel->AfsluitenGekozen();
    RuimOp();
    QVERIFY(!spel);
    QVERIFY(menu->isVisible());
    QCOMPARE(helpvensters(), hulp);
    for (const auto& venster : hulp) {
        QVERIFY(venster && venster->isVisible());
        QCOMPARE(venster->windowHandle()->transientParent(), menu->windowHandle());
        QVERIFY(venster->tmrVeld.isActive());
    }
    // They keep their place.
    QCOMPARE(hulp1->pos(), plaats);

    menu->img01_Click(0);
    QPointer<frmOefening> opnieuw = App->Spel();
    QVERIFY(QTest::qWaitForWindowExposed(opnieuw));
    opnieuw->mnuHelp_Click();
    QCOMPARE(helpvensters(), hulp);
    QCOMPARE(hulp1->windowHandle()->transientParent(), opnieuw->windowHandle());
}

// The farewell's tick ends the program at once: every window gone, help too, music off.
void tst_Toepassing::afscheidTikBeeindigtHetProgramma()
{
    NaarMenu();
    QPointer<frmHelp> hulp = frmHelp::Open(1);
    App->Menu()->imgSluiten_Click();
    QVERIFY(ZichtbareVensters() >= 1);
    App->Einde()->Timer1_Timer();
    QCOMPARE(Einden, 1);
    QCOMPARE(ZichtbareVensters(), 0);
    QCOMPARE(Speler->Log.value(Speler->Log.size() - 1), QString("stop"));
    QCOMPARE(Speler->Toestand(), int(MediaSpeler::Gestopt));
    RuimOp();
    QVERIFY(!hulp);
    QVERIFY(!App->Einde());
}

// The progress overview opens in front of the menu, which stays as it was; asked again, the
// same window comes forward; the farewell ends it with the rest.
void tst_Toepassing::voortgangOpentVoorHetMenuEnGaatMetHetAfscheid()
{
    int gemaakt = 0;
    App->ZetOverzichtmaker([&gemaakt] {
        ++gemaakt;
        auto* overzicht = new QWidget;
        overzicht->setObjectName(QStringLiteral("frmVoortgang"));
        return overzicht;
    });
    NaarMenu();
    Naamvak()->setText(QStringLiteral("Noor"));
    App->Menu()->imgVoortgang_Click();
    QPointer<QWidget> overzicht = App->Overzicht();
    QVERIFY(overzicht && overzicht->isVisible());
    QVERIFY(App->Menu()->isVisible());
    QCOMPARE(Naamvak()->text(), QStringLiteral("Noor"));
    App->Menu()->imgVoortgang_Click();
    QCOMPARE(gemaakt, 1);
    QCOMPARE(App->Overzicht(), overzicht.data());

    overzicht->close();
    RuimOp();
    QVERIFY(!overzicht);
    QVERIFY(App->Menu()->isVisible());
    App->Menu()->imgVoortgang_Click();
    QCOMPARE(gemaakt, 2);
    overzicht = App->Overzicht();
    App->Menu()->imgSluiten_Click();
    App->Einde()->Timer1_Timer();
    RuimOp();
    QVERIFY(!overzicht);
    QCOMPARE(ZichtbareVensters(), 0);
}

// Alt+F4 and the like take each screen's own way out, so a window always stays on screen
// until the program ends.
void tst_Toepassing::sluitverzoekVanHetBureaubladNeemtDeEigenUitweg_data()
{
    QTest::addColumn<QString>("scherm");
    QTest::addColumn<QString>("daarna");
    QTest::newRow("splash") << "frmIntro"
                            << "frmMenu";
    QTest::newRow("overeenkomst") << "frmGebruik"
                                  << "frmMenu";
    QTest::newRow("menu") << "frmMenu"
                          << "frmEinde";
    QTest::newRow("afscheid") << "frmEinde"
                              << "";
}

void tst_Toepassing::sluitverzoekVanHetBureaubladNeemtDeEigenUitweg()
{
    QFETCH(QString, scherm);
    QFETCH(QString, daarna);
    App->Start();
    if (scherm != "frmIntro")
        App->Intro()->Timer1_Timer();
    if (scherm == "frmGebruik")
        App->Menu()->imgInfo_Click();
    if (scherm == "frmEinde")
        App->Menu()->imgSluiten_Click();
    RuimOp();
    QWidget* venster = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == scherm && w->isVisible())
            venster = w;
    QVERIFY(venster);
    QVERIFY(venster->close());
    RuimOp();
    QStringList zichtbaar;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            zichtbaar << w->objectName();
    QCOMPARE(zichtbaar, daarna.isEmpty() ? QStringList() : QStringList{daarna});
    QCOMPARE(Einden, daarna.isEmpty() ? 1 : 0);
}

// A game's judged answers reach the store under the name in the box, blanks around it
// dropped and nothing else changed; an empty name is a guest, whose answers stay nowhere.
void tst_Toepassing::antwoordenKomenOnderDeGetypteNaam_data()
{
    QTest::addColumn<QString>("getypt");
    QTest::addColumn<QString>("naam");
    QTest::newRow("naam") << "Lotte"
                          << "Lotte";
    QTest::newRow("blanks eromheen") << "  Lotte \t"
                                     << "Lotte";
    QTest::newRow("blanks erin blijven") << " Anna  Maria "
                                         << "Anna  Maria";
    QTest::newRow("hoofdletters blijven") << "lOTTE"
                                          << "lOTTE";
    const QString tekens = R"(Jan "de Tafel" O'Brien; DROP TABLE antwoorden; --)";
    QTest::newRow("aanhalingstekens") << tekens << tekens;
    QTest::newRow("emoji") << "Zoë 🦊"
                           << "Zoë 🦊";
    QTest::newRow("opmaak") << "<b>Jan</b>"
                            << "<b>Jan</b>";
    const QString lang = QString("Kim ").repeated(2500).chopped(1) + QChar(0x00E9);
    QTest::newRow("10000 tekens") << lang << lang;
    QTest::newRow("leeg, een gast") << ""
                                    << "";
    QTest::newRow("enkel blanks, een gast") << "  \t "
                                            << "";
}

void tst_Toepassing::antwoordenKomenOnderDeGetypteNaam()
{
    QFETCH(QString, getypt);
    QFETCH(QString, naam);
    NaarMenu();
    Naamvak()->setText(getypt);
    QCOMPARE(Naamvak()->text().size(), getypt.size());
    App->Menu()->img01_Click(5);
    QVERIFY(Verslag);
    Antwoordrecord antwoord;
    antwoord.Spel = 6;
    antwoord.Vraag = QStringLiteral("3 x 5");
    Verslag->Noteer(antwoord);
    Verslag->Noteer(antwoord);
    if (naam.isEmpty()) {
        QVERIFY(Opslag->Bewaarde.isEmpty());
        return;
    }
    QCOMPARE(Opslag->Bewaarde.size(), 2);
    for (const NepOpslag::Bewaard& bewaard : Opslag->Bewaarde) {
        QCOMPARE(bewaard.naam, naam);
        QCOMPARE(Beschrijf(bewaard.antwoord), Beschrijf(antwoord));
    }
}

// A question answered in a game opened from the menu is kept under the child's name; the
// answers' way to the store goes together with the game screen.
void tst_Toepassing::eenGespeeldAntwoordKomtAanEnGaatMetHetSpel()
{
    NaarMenu();
    Naamvak()->setText("Lotte ");
    App->Menu()->img01_Click(0);
    QPointer<frmPlommel1> spel = qobject_cast<frmPlommel1*>(App->Spel());
    QVERIFY(spel);
    // Every draw is 0: the question is 1 x 5.
    spel->cmdStart_Click();
    QTest::keyClicks(Opmaak::Vind<QLineEdit>(spel, "txtAntwoord"), "5");
    spel->cmdControleer_Click();
    QCOMPARE(Opslag->Bewaarde.size(), 1);
    QCOMPARE(Opslag->Bewaarde[0].naam, QString("Lotte"));
    const Antwoordrecord& antwoord = Opslag->Bewaarde[0].antwoord;
    QCOMPARE(antwoord.Spel, 1);
    QCOMPARE(antwoord.Vraag, QString("1 x 5"));
    QCOMPARE(antwoord.Antwoord, QString("5"));
    QVERIFY(antwoord.Juist);

    QPointer<Spelverslag> verslag = spel->findChild<Spelverslag*>();
    QVERIFY(verslag);
    emit spel->AfsluitenGekozen();
    RuimOp();
    QVERIFY(!spel);
    QVERIFY(!verslag);
}

// The name is the one in the box as the game opened: a name typed later is the next game's.
void tst_Toepassing::deNaamIsDieVanBijHetOpenen()
{
    NaarMenu();
    Naamvak()->setText("Lotte");
    App->Menu()->img01_Click(1);
    Naamvak()->setText("Sam");
    Verslag->Noteer(Antwoordrecord());
    emit App->Spel()->AfsluitenGekozen();
    RuimOp();
    App->Menu()->img01_Click(3);
    Verslag->Noteer(Antwoordrecord());
    QCOMPARE(Opslag->Bewaarde.size(), 2);
    QCOMPARE(Opslag->Bewaarde[0].naam, QString("Lotte"));
    QCOMPARE(Opslag->Bewaarde[1].naam, QString("Sam"));
}

// The child's stored answers are read on a thread of their own: while the store does not
// answer, the game opens, the practice switch works and a series is played from this run's
// answers; once they arrive, the child's record holds the stored answers and this run's.
void tst_Toepassing::eenOpslagDieHangtHoudtHetSpelNietOp()
{
    auto opslag = std::make_shared<HangendeOpslag>();
    App->ZetGeschiedenis(HangendeOpslag::Lezer(opslag));
    NaarMenu();
    Naamvak()->setText("  Anna ");
    App->Menu()->img01_Click(0);
    frmOefening* spel = App->Spel();
    QVERIFY(spel && spel->isVisible());
    QVERIFY(opslag->WachtOpBegin());
    QCOMPARE(opslag->GelezenNaam, QString("Anna"));

    auto* schakelaar = spel->findChild<QCheckBox*>("chkOefenen");
    QVERIFY(schakelaar->isEnabled());
    spel->findChild<QAction*>("mnuInstellen")->trigger();
    QTest::mouseClick(schakelaar, Qt::LeftButton, {}, QPoint(8, schakelaar->height() / 2));
    QTest::mouseClick(spel->findChild<QPushButton*>("cmdSluiten"), Qt::LeftButton);
    Toeval->Trekkingen = {0.5, 0.5, 0.5};
    QTest::mouseClick(spel->findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
    QVERIFY(spel->findChild<QLabel*>("lblVraag")->isVisible());
    Verslag->Noteer(AchtKeerVijf(false));
    const Leerstand* stand = App->Kinderen().Van("anna").get();
    QCOMPARE(stand->Model().Antwoorden(Leermodel::Soort::Maal, 5, 8), 1);
    QVERIFY(!App->Kinderen().Gelezen("Anna"));

    QSignalSpy klaar(&App->Kinderen(), &Leerstanden::LezenKlaar);
    QVector<Leerstand::Gedateerd> opgeslagen;
    for (int i = 0; i < 3; ++i)
        opgeslagen.append({1000LL * i, AchtKeerVijf(i == 2)});
    opslag->LaatLos(opgeslagen);
    QVERIFY(klaar.wait(10000));
    QCOMPARE(klaar.first().at(1).toBool(), true);
    QVERIFY(App->Kinderen().Gelezen("ANNA"));
    // The same record, now the three stored answers and the one of this run.
    QCOMPARE(App->Kinderen().Van("Anna").get(), stand);
    QCOMPARE(stand->Model().Antwoorden(Leermodel::Soort::Maal, 5, 8), 4);
    QVERIFY(stand->Staat(Leermodel::Soort::Maal, 5).HerhalingVan(8));
}

// A store that cannot be read leaves the child's record with this run's answers, kept for
// the next game of the same child, which tries the store again: once it answers, the record
// holds the stored answers and every answer of this run, each once.
void tst_Toepassing::eenOpslagDieFaaltLaatHetGeheugenVanDezeRun()
{
    auto opslag = std::make_shared<HangendeOpslag>();
    App->ZetGeschiedenis(HangendeOpslag::Lezer(opslag));
    NaarMenu();
    Naamvak()->setText("Sam");
    App->Menu()->img01_Click(0);
    QSignalSpy klaar(&App->Kinderen(), &Leerstanden::LezenKlaar);
    Verslag->Noteer(AchtKeerVijf(false));
    opslag->LaatLos(std::nullopt);
    QVERIFY(klaar.wait(10000));
    QCOMPARE(klaar.first().at(1).toBool(), false);
    QVERIFY(!App->Kinderen().Gelezen("Sam"));
    emit App->Spel()->AfsluitenGekozen();
    RuimOp();
    {
        std::lock_guard<std::mutex> slot(opslag->Slot);
        opslag->Los = false;
        opslag->Begonnen = false;
    }
    App->Menu()->img01_Click(1);
    QVERIFY(opslag->WachtOpBegin());
    Verslag->Noteer(AchtKeerVijf(true));
    const Leerstand* stand = App->Kinderen().Van("sam").get();
    QCOMPARE(stand->Model().Antwoorden(Leermodel::Soort::Maal, 5, 8), 2);

    opslag->LaatLos(QVector<Leerstand::Gedateerd>{{1000, AchtKeerVijf(false)}});
    QVERIFY(klaar.wait(10000));
    QCOMPARE(klaar.size(), 2);
    QCOMPARE(klaar.last().at(1).toBool(), true);
    QVERIFY(App->Kinderen().Gelezen("Sam"));
    QCOMPARE(App->Kinderen().Van("sam").get(), stand);
    QCOMPARE(stand->Model().Antwoorden(Leermodel::Soort::Maal, 5, 8), 3);
    // Read, the store is not asked again.
    App->Kinderen().Van("Sam");
    QCOMPARE(klaar.size(), 2);
}

// Without a name the switch stays off, and nothing is kept of the guest.
void tst_Toepassing::eenGastKanNietOefenen()
{
    NaarMenu();
    Naamvak()->setText("   ");
    App->Menu()->img01_Click(2);
    auto* schakelaar = App->Spel()->findChild<QCheckBox*>("chkOefenen");
    QVERIFY(!schakelaar->isEnabled());
    QCOMPARE(schakelaar->toolTip(), QString("Tik eerst je naam in op het menu."));
    Verslag->Noteer(AchtKeerVijf(false));
    QVERIFY(!App->Kinderen().Van("   "));
    QVERIFY(Opslag->Bewaarde.isEmpty());
}

// The menu used for a game locks the teacher's side: the overview closes.
void tst_Toepassing::eenSpelSluitHetOverzicht()
{
    App->ZetOverzichtmaker([] { return new QWidget; });
    NaarMenu();
    App->Menu()->imgVoortgang_Click();
    QPointer<QWidget> overzicht = App->Overzicht();
    QVERIFY(overzicht && overzicht->isVisible());
    App->Menu()->img01_Click(2);
    RuimOp();
    QVERIFY(!overzicht);
    QVERIFY(App->Spel());
}

// A child at the menu meets no other child's name: not in the name box's suggestions, not in
// a tool tip, not on the accessibility bus, not in any text of any window.
void tst_Toepassing::geenAnderKindOpHetMenu()
{
    NaarMenu();
    Naamvak()->setText(QStringLiteral("Annelotte"));
    App->Menu()->img01_Click(0);
    Verslag->Noteer(Antwoordrecord());
    emit App->Spel()->AfsluitenGekozen();
    RuimOp();
    QCOMPARE(Opslag->Bewaarde.size(), 1);
    Naamvak()->clear();
    QTest::keyClicks(Naamvak(), QStringLiteral("Ann"));
    const QCompleter* aanvulling = Naamvak()->completer();
    QVERIFY(!aanvulling || aanvulling->completionCount() == 0);
    QStringList teksten;
    for (QWidget* w : QApplication::allWidgets()) {
        teksten << w->windowTitle() << w->toolTip() << w->accessibleName()
                << w->accessibleDescription() << w->whatsThis() << w->statusTip();
        if (auto* label = qobject_cast<QLabel*>(w))
            teksten << label->text();
        if (auto* knop = qobject_cast<QAbstractButton*>(w))
            teksten << knop->text();
        if (auto* veld = qobject_cast<QLineEdit*>(w))
            teksten << veld->text() << veld->placeholderText();
    }
    for (const QString& tekst : teksten)
        QVERIFY2(!tekst.contains(QStringLiteral("Annelotte")), qPrintable(tekst));
}

QTEST_MAIN(tst_Toepassing)
#include "tst_Toepassing.moc"
