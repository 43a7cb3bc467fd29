#include "Reekstest.h"
#include "Spelomgeving.h"
#include "exercise/frmKeuzereeks.h"
#include "games/Spellen.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

// The click games, 2 (balloons) and 4 (hats): what a judged click hands on, and the kind a
// question is judged by.
class tst_Keuzereeks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void elkOordeelGaatDoorMetZijnTijd_data();
    void elkOordeelGaatDoorMetZijnTijd();
    void deSoortWachtOpHetHerstel_data();
    void deSoortWachtOpHetHerstel();

private:
    template <class T> T* Vind(const char* naam) { return scherm->findChild<T*>(naam); }
    void Open(int spel);
    // Scripts one question: its multiplier, the piece with the solution, and every wrong
    // number 1.
    void Vraag(int k, int plaats);
    // A click on piece `plaats`: a balloon or a hat.
    void Kies(int plaats);
    void Klik(const char* knop) { QTest::mouseClick(Vind<QPushButton>(knop), Qt::LeftButton); }

    std::unique_ptr<Spelomgeving> omgeving;
    QPointer<frmKeuzereeks> scherm;
    int Stukken = 0;
};

void tst_Keuzereeks::initTestCase()
{
    QApplication::setStyle("Fusion");
    QLocale::setDefault(QLocale::c());
}

void tst_Keuzereeks::cleanup()
{
    delete scherm;
    omgeving.reset();
}

void tst_Keuzereeks::Open(int spel)
{
    omgeving = std::make_unique<Spelomgeving>();
    scherm = qobject_cast<frmKeuzereeks*>(MaakSpel(spel, omgeving->diensten));
    QVERIFY(scherm);
    Stukken = static_cast<int>(scherm->Tag.size());
    scherm->resize(1280, 900);
    scherm->show();
    QVERIFY(QTest::qWaitForWindowExposed(scherm));
}

void tst_Keuzereeks::Vraag(int k, int plaats)
{
    omgeving->toeval.Trekkingen << NepToeval::DrawVoor(k) << (plaats + 0.5) / Stukken;
    for (int fout = 1; fout < Stukken; ++fout)
        omgeving->toeval.Trekkingen << 0.0;
}

void tst_Keuzereeks::Kies(int plaats)
{
    const QString stuk = scherm->Nummer() == 2 ? "picBallon(%1)" : "picHoed(%1)";
    QTest::mouseClick(scherm->findChild<QWidget*>(stuk.arg(plaats)), Qt::LeftButton);
}

void tst_Keuzereeks::elkOordeelGaatDoorMetZijnTijd_data()
{
    QTest::addColumn<int>("spel");
    QTest::newRow("ballonnen") << 2;
    QTest::newRow("hoeden") << 4;
}

// Every judged click is handed on once, with the time from the pieces setting off (they
// answer clicks from then on) to the click.
void tst_Keuzereeks::elkOordeelGaatDoorMetZijnTijd()
{
    QFETCH(int, spel);
    Open(spel);
    omgeving->tijd.Vanzelf = 0;
    omgeving->tijd.Ms = 1000;
    Vraag(7, 2);
    Klik("cmdStart");
    omgeving->tijd.Ms = 4500;
    Kies(2);
    omgeving->tijd.Ms = 5500;
    Vraag(3, 0);
    Klik("cmdVolgende");
    omgeving->tijd.Ms = 6700;
    Kies(1);
    const QString spelnummer = QString::number(spel);
    QCOMPARE(
        omgeving->verslag.Beschreven(),
        (QStringList{
            "spel " + spelnummer +
                R"(, maal, tafel 5, getal 7, "7 x 5", oplossing "35", antwoord "35", juist, 3500 ms)",
            "spel " + spelnummer +
                R"(, maal, tafel 5, getal 3, "3 x 5", oplossing "15", antwoord "1", fout, 1200 ms)",
        }));
}

void tst_Keuzereeks::deSoortWachtOpHetHerstel_data()
{
    elkOordeelGaatDoorMetZijnTijd_data();
}

// A question is judged by what it showed. "deeltafel" ticked in the open panel mid-series
// waits for the reset that writes its operator, as the operator itself does: the question
// made at "Volgende" while the panel is still open is "4 x 5" with the solution 20, not
// "20 x 5" with the solution 4, so the child's right answer counts.
void tst_Keuzereeks::deSoortWachtOpHetHerstel()
{
    QFETCH(int, spel);
    Open(spel);
    Vraag(7, 2);
    Klik("cmdStart");
    scherm->findChild<QAction*>("mnuInstellen")->trigger();
    QTest::mouseClick(Vind<QRadioButton>("optDeel"), Qt::LeftButton);
    Kies(2);
    QCOMPARE(Resultaatrij(scherm, 0), (QStringList{"7 x 5", "35", "35", "1"}));

    Vraag(4, 1);
    Klik("cmdVolgende");
    QVERIFY(Vind<QWidget>("fraInstellen")->isVisible());
    QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("4 x 5"));
    QCOMPARE(scherm->Tag.value(1), QString("20"));
    Kies(1);
    QCOMPARE(Resultaatrij(scherm, 1), (QStringList{"4 x 5", "20", "20", "1"}));

    // "Sluiten" resets the screen: the next series is one of division.
    Klik("cmdSluiten");
    Vraag(6, 0);
    Klik("cmdStart");
    QCOMPARE(Vind<QLabel>("lblVraag")->text(), QString("30 : 5"));
    Kies(0);
    QCOMPARE(Resultaatrij(scherm, 0), (QStringList{"30 : 5", "6", "6", "1"}));

    QList<Antwoordrecord::Soort> soorten;
    for (const Antwoordrecord& antwoord : omgeving->verslag.Genoteerd)
        soorten << antwoord.Bewerking;
    using S = Antwoordrecord::Soort;
    QCOMPARE(soorten, (QList<S>{S::Maal, S::Maal, S::Deel}));
}

QTEST_MAIN(tst_Keuzereeks)
#include "tst_Keuzereeks.moc"
