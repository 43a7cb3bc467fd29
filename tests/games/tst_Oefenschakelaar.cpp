#include "Spelomgeving.h"
#include "basis/Kader.h"
#include "exercise/Reeksregels.h"
#include "exercise/frmOefening.h"
#include "exercise/frmVraagreeks.h"
#include "games/Spellen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

// The switch "oefen wat je nog niet kent" in the settings panel of every game: its place and
// look, why it is off for a guest, and that the questions come from the chooser exactly when
// it is on.
class tst_Oefenschakelaar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void plaatsEnUiterlijk_data();
    void plaatsEnUiterlijk();
    void zonderNaamUitgeschakeld_data();
    void zonderNaamUitgeschakeld();
    void tabVolgorde_data();
    void tabVolgorde();
    void trekkingDoorDeKeuze_data();
    void trekkingDoorDeKeuze();
    void pasNaSluitenAan();
    void uitIsDeOudeTrekking();
    void eenGekozenTegelWordtZoGenoteerd();

private:
    void Maak(int nummer);
    template <class T> T* Vind(const char* naam) { return scherm->findChild<T*>(naam); }
    // Ticks or clears the switch in the panel and closes it.
    void Schakel(bool aan);
    // The questions on the screen after "Starten", as the child reads them.
    QStringList Vragen(int nummer);

    std::unique_ptr<Spelomgeving> omgeving;
    QPointer<frmOefening> scherm;
};

void tst_Oefenschakelaar::initTestCase()
{
    QApplication::setStyle("Fusion");
    QLocale::setDefault(QLocale::c());
}

void tst_Oefenschakelaar::init()
{
    omgeving = std::make_unique<Spelomgeving>();
    omgeving->keuze.MetNaam = true;
}

void tst_Oefenschakelaar::cleanup()
{
    delete scherm;
    omgeving.reset();
}

void tst_Oefenschakelaar::Maak(int nummer)
{
    scherm = MaakSpel(nummer, omgeving->diensten);
    QVERIFY(scherm);
    scherm->show();
}

void tst_Oefenschakelaar::Schakel(bool aan)
{
    scherm->findChild<QAction*>("mnuInstellen")->trigger();
    auto* schakelaar = Vind<QCheckBox>("chkOefenen");
    if (schakelaar->isChecked() != aan)
        QTest::mouseClick(schakelaar, Qt::LeftButton, {}, QPoint(8, schakelaar->height() / 2));
    QCOMPARE(schakelaar->isChecked(), aan);
    QTest::mouseClick(Vind<QPushButton>("cmdSluiten"), Qt::LeftButton);
}

QStringList tst_Oefenschakelaar::Vragen(int nummer)
{
    QStringList vragen;
    const auto tekst = [this](const QString& naam) {
        return scherm->findChild<QLabel*>(naam)->text();
    };
    if (nummer == 3)
        for (int i = 0; i < 10; ++i)
            vragen << tekst(QString("lblVraag(%1)").arg(i));
    else if (nummer == 5 || nummer == 6)
        for (int i = 0; i < (nummer == 5 ? 5 : 10); ++i)
            vragen << tekst(QString("lblKaart1(%1)").arg(i));
    else
        vragen << tekst("lblVraag");
    vragen.sort();
    return vragen;
}

// The panels with the clock grow by the switch's row and "Sluiten" moves down by exactly that
// row; the others keep their height, and "Sluiten" stands beside the switch, the panel grown
// to the right. Every other control stays where it was. The switch looks like the clock
// switch and starts off.
void tst_Oefenschakelaar::plaatsEnUiterlijk_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<int>("hoogte");   // the panel's height before the switch, in twips
    QTest::addColumn<int>("sluitenY"); // where "Sluiten" stood, and the switch stands now
    QTest::addColumn<bool>("naast");   // "Sluiten" beside the switch
    QTest::newRow("spel 1") << 1 << 4455 << 3720 << false;
    QTest::newRow("spel 2") << 2 << 3615 << 2880 << true;
    QTest::newRow("spel 3") << 3 << 4575 << 3840 << false;
    QTest::newRow("spel 4") << 4 << 3615 << 2880 << true;
    QTest::newRow("spel 5") << 5 << 3615 << 2880 << true;
    QTest::newRow("spel 6") << 6 << 3615 << 2880 << true;
}

void tst_Oefenschakelaar::plaatsEnUiterlijk()
{
    QFETCH(int, nummer);
    QFETCH(int, hoogte);
    QFETCH(int, sluitenY);
    QFETCH(bool, naast);
    Maak(nummer);
    const int rij = frmOefening::OefenRij;
    auto* sluiten = Vind<QPushButton>("cmdSluiten");
    if (naast) {
        QCOMPARE(Vind<Kader>("fraInstellen")->geometry(),
                 QRect(32, 8, (2895 + frmOefening::OefenBreedte) / 15, hoogte / 15));
        QCOMPARE(sluiten->geometry(), QRect(2895 / 15, (sluitenY + 75) / 15, 81, 37));
    } else {
        QCOMPARE(Vind<Kader>("fraInstellen")->geometry(), QRect(32, 8, 193, (hoogte + rij) / 15));
        QCOMPARE(sluiten->geometry(), QRect(56, (sluitenY + rij) / 15, 81, 37));
    }
    QVERIFY(Vind<Kader>("fraInstellen")->rect().contains(sluiten->geometry()));

    // The rest of the panel, in pixels, as it has always been.
    const QList<QPair<const char*, QPoint>> vast{
        {"Label3", {16, 32}},  {"scrTafels", {16, 64}}, {"txtTafel", {128, 56}},
        {"Label4", {16, 104}}, {"optMaal", {16, 128}},  {"optDeel", {16, 160}},
    };
    for (const auto& [naam, plek] : vast)
        QVERIFY2(Vind<QWidget>(naam)->pos() == plek, naam);
    if (auto* klok = Vind<QCheckBox>("chkTijd"))
        QCOMPARE(klok->pos(), QPoint(16, (nummer == 1 ? 3240 : 3360) / 15));

    auto* schakelaar = Vind<QCheckBox>("chkOefenen");
    QVERIFY(schakelaar);
    QCOMPARE(schakelaar->parentWidget(), Vind<QWidget>("fraInstellen"));
    QCOMPARE(schakelaar->geometry(), QRect(16, sluitenY / 15, 169, 48));
    QVERIFY(!schakelaar->isChecked());
    QCOMPARE(schakelaar->text().simplified(), QString("oefen wat je nog niet kent"));
    // Inside the panel, above "Sluiten" or left of it.
    QVERIFY(Vind<Kader>("fraInstellen")->rect().contains(schakelaar->geometry()));
    if (naast)
        QVERIFY(schakelaar->geometry().right() < sluiten->x());
    else
        QVERIFY(schakelaar->geometry().bottom() < sluiten->y());
    // Every line of its caption fits its width.
    const QFontMetrics maat(schakelaar->font());
    for (const QString& regel : schakelaar->text().split('\n'))
        QVERIFY2(maat.horizontalAdvance(regel) + 24 <= schakelaar->width(),
                 qPrintable(regel + QString(" %1").arg(maat.horizontalAdvance(regel))));

    // The look of the clock switch (games 1 and 3) and of the option buttons of every panel.
    auto* voorbeeld = Vind<QRadioButton>("optMaal");
    QCOMPARE(schakelaar->font().pointSizeF(), 14.25);
    QVERIFY(schakelaar->font().bold());
    QCOMPARE(schakelaar->font().family(), voorbeeld->font().family());
    for (auto rol : {QPalette::WindowText, QPalette::Window, QPalette::Button})
        QCOMPARE(schakelaar->palette().color(rol), voorbeeld->palette().color(rol));
    if (auto* klok = Vind<QCheckBox>("chkTijd")) {
        QCOMPARE(schakelaar->font(), klok->font());
        QCOMPARE(schakelaar->palette().color(QPalette::WindowText),
                 klok->palette().color(QPalette::WindowText));
        QCOMPARE(schakelaar->autoFillBackground(), klok->autoFillBackground());
    }
    QCOMPARE(schakelaar->accessibleName(), QString("oefen wat je nog niet kent"));
}

// A guest has no record to practise from: the switch is shown, disabled, with the reason in
// its tooltip and for a screen reader. A child with a name may tick it.
void tst_Oefenschakelaar::zonderNaamUitgeschakeld_data()
{
    SpelKolom();
}

void tst_Oefenschakelaar::zonderNaamUitgeschakeld()
{
    QFETCH(int, nummer);
    omgeving->keuze.MetNaam = false;
    Maak(nummer);
    scherm->findChild<QAction*>("mnuInstellen")->trigger();
    auto* schakelaar = Vind<QCheckBox>("chkOefenen");
    QVERIFY(schakelaar->isVisible());
    QVERIFY(!schakelaar->isEnabled());
    QCOMPARE(schakelaar->toolTip(), QString("Tik eerst je naam in op het menu."));
    QCOMPARE(schakelaar->accessibleDescription(), schakelaar->toolTip());
    QTest::mouseClick(schakelaar, Qt::LeftButton, {}, QPoint(8, schakelaar->height() / 2));
    QVERIFY(!schakelaar->isChecked());
    QTest::mouseClick(Vind<QPushButton>("cmdSluiten"), Qt::LeftButton);

    delete scherm;
    omgeving = std::make_unique<Spelomgeving>();
    omgeving->keuze.MetNaam = true;
    Maak(nummer);
    schakelaar = Vind<QCheckBox>("chkOefenen");
    QVERIFY(schakelaar->isEnabled());
    QVERIFY(schakelaar->toolTip().isEmpty());
}

// Tab walks the panel from the kind (or the clock switch) to the practice switch and on to
// "Sluiten", and Space ticks it.
void tst_Oefenschakelaar::tabVolgorde_data()
{
    SpelKolom();
}

void tst_Oefenschakelaar::tabVolgorde()
{
    QFETCH(int, nummer);
    Maak(nummer);
    QApplication::setActiveWindow(scherm);
    scherm->findChild<QAction*>("mnuInstellen")->trigger();
    auto* schakelaar = Vind<QCheckBox>("chkOefenen");
    QWidget* ervoor = Vind<QCheckBox>("chkTijd");
    if (!ervoor)
        ervoor = Vind<QRadioButton>("optMaal");
    ervoor->setFocus();
    QCOMPARE(QApplication::focusWidget(), ervoor);
    QTest::keyClick(ervoor, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), schakelaar);
    QTest::keyClick(schakelaar, Qt::Key_Space);
    QVERIFY(schakelaar->isChecked());
    QTest::keyClick(schakelaar, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Vind<QPushButton>("cmdSluiten"));
}

// With the switch on, each game asks the chooser where it draws today (each question of 1, 2
// and 4, the tiles of 3, the cards of 5) and shows what it chose; game 6 has nothing to choose.
// With it off, nothing asks the chooser.
void tst_Oefenschakelaar::trekkingDoorDeKeuze_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<bool>("aan");
    QTest::addColumn<QStringList>("gevraagd");
    QTest::addColumn<QStringList>("vragen");
    const QStringList tegels{"3 x 5", "3 x 5", "8 x 5", "8 x 5", "1 x 5",
                             "2 x 5", "4 x 5", "6 x 5", "7 x 5", "9 x 5"};
    for (bool aan : {true, false}) {
        const char* stand = aan ? "aan" : "uit";
        QTest::addRow("spel 1 %s", stand)
            << 1 << aan << (aan ? QStringList{"kies maal 5"} : QStringList())
            << QStringList{aan ? "8 x 5" : "5 x 5"};
        QTest::addRow("spel 2 %s", stand)
            << 2 << aan << (aan ? QStringList{"kies maal 5"} : QStringList())
            << QStringList{aan ? "8 x 5" : "5 x 5"};
        QTest::addRow("spel 4 %s", stand)
            << 4 << aan << (aan ? QStringList{"kies maal 5"} : QStringList())
            << QStringList{aan ? "8 x 5" : "5 x 5"};
        QTest::addRow("spel 6 %s", stand) << 6 << aan << QStringList() << QStringList();
    }
    QTest::newRow("spel 3 aan") << 3 << true << QStringList{"set maal 5 10 2"} << tegels;
    QTest::newRow("spel 3 uit") << 3 << false << QStringList() << QStringList();
    QTest::newRow("spel 5 aan") << 5 << true << QStringList{"set maal 5 5 1"}
                                << QStringList{
                                       "1 x 5 =", "3 x 5 =", "4 x 5 =", "8 x 5 =", "9 x 5 ="};
    QTest::newRow("spel 5 uit") << 5 << false << QStringList() << QStringList();
}

void tst_Oefenschakelaar::trekkingDoorDeKeuze()
{
    QFETCH(int, nummer);
    QFETCH(bool, aan);
    QFETCH(QStringList, gevraagd);
    QFETCH(QStringList, vragen);
    Maak(nummer);
    omgeving->keuze.Keuzes = {8};
    omgeving->keuze.Sets = {nummer == 3 ? QVector<int>{3, 8, 1, 8, 3, 2, 4, 6, 7, 9}
                                        : QVector<int>{8, 3, 9, 1, 4}};
    // The plain draws: 5 for a question, order 0 and the first arrangement elsewhere.
    omgeving->toeval.Trekkingen = {4 / 9.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Schakel(aan);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    QCOMPARE(omgeving->keuze.Gevraagd, gevraagd);
    if (!vragen.isEmpty()) {
        vragen.sort();
        QCOMPARE(Vragen(nummer), vragen);
    }
}

// Like the table and the kind, the switch counts from the next reset: ticked in the open
// panel, the questions asked meanwhile are still drawn as before.
void tst_Oefenschakelaar::pasNaSluitenAan()
{
    Maak(1);
    omgeving->toeval.Trekkingen = {4 / 9.0, 4 / 9.0};
    omgeving->keuze.Keuzes = {8};
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    scherm->findChild<QAction*>("mnuInstellen")->trigger();
    auto* schakelaar = Vind<QCheckBox>("chkOefenen");
    QTest::mouseClick(schakelaar, Qt::LeftButton, {}, QPoint(8, schakelaar->height() / 2));
    QVERIFY(schakelaar->isChecked());
    // A question made while the panel is open.
    static_cast<frmVraagreeks*>(scherm.data())->NieuweVraag();
    QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("5 x 5"));
    QVERIFY(omgeving->keuze.Gevraagd.isEmpty());
    QTest::mouseClick(Vind<QPushButton>("cmdSluiten"), Qt::LeftButton);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    QCOMPARE(omgeving->keuze.Gevraagd, QStringList{"kies maal 5"});
    QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("8 x 5"));
}

// With the switch off, a child with a name plays exactly the old draw: a whole series of
// game 1, its ten questions from the same scripted draws by the series' own rounding, one
// re-seed before each, and the chooser never asked.
void tst_Oefenschakelaar::uitIsDeOudeTrekking()
{
    Maak(1);
    const QList<double> trekkingen{0.0, 0.05, 0.5, 0.72, 0.999, 0.3, 0.61, 0.17, 0.94, 0.45};
    omgeving->toeval.Trekkingen = trekkingen;
    Schakel(false);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    for (int i = 0; i < 10; ++i) {
        const int k = Reeksregels::Trekking(trekkingen[i], 9);
        QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("%1 x 5").arg(k));
        QTest::keyClicks(Vind<QWidget>("txtAntwoord"), QString::number(5 * k));
        QTest::mouseClick(Vind<QPushButton>("cmdControleer"), Qt::LeftButton);
        QTest::mouseClick(Vind<QPushButton>("cmdVolgende"), Qt::LeftButton);
    }
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    QCOMPARE(omgeving->toeval.Herzaaiingen, 10);
    QVERIFY(omgeving->keuze.Gevraagd.isEmpty());
    QCOMPARE(omgeving->verslag.Genoteerd.size(), 10);
}

// A tile of game 3 chosen for the child is judged and handed on as the sum it shows.
void tst_Oefenschakelaar::eenGekozenTegelWordtZoGenoteerd()
{
    Maak(3);
    omgeving->keuze.Sets = {QVector<int>{3, 8, 1, 8, 3, 2, 4, 6, 7, 9}};
    Schakel(true);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    QTest::mouseClick(Vind<QWidget>("picVraag(1)"), Qt::LeftButton);
    QCOMPARE(Vind<QLabel>("lblOpdracht")->text(), QString("8 x 5"));
    QTest::keyClicks(Vind<QWidget>("txtAntwoord"), "40");
    QTest::mouseClick(Vind<QPushButton>("cmdControleer"), Qt::LeftButton);
    QCOMPARE(omgeving->verslag.Genoteerd.size(), 1);
    QCOMPARE(omgeving->verslag.Genoteerd[0].Getal, 8);
    QVERIFY(omgeving->verslag.Genoteerd[0].Juist);
}

QTEST_MAIN(tst_Oefenschakelaar)
#include "tst_Oefenschakelaar.moc"
