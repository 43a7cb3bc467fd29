#include "Spelomgeving.h"
#include "exercise/frmKeuzereeks.h"
#include "exercise/frmOefening.h"
#include "fakes/NepStem.h"
#include "games/Spellen.h"
#include "games/spel1/frmPlommel1.h"
#include "games/spel3/frmPlommel3.h"
#include "games/spel5/frmPlommel5.h"
#include "spraak/Uitspraak.h"
#include "spraak/VoorleesMeldingen.h"
#include "spraak/Voorlezer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

// The games with "voorlezen" on and a fake engine that ends each utterance when the test says
// so: what is said, in which order, and the answer clock that waits for the question.
class tst_Voorlezen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startLeestDeOpdrachtEnDeEersteVraag_data();
    void startLeestDeOpdrachtEnDeEersteVraag();
    void klokVanSpel1WachtOpDeVraag_data();
    void klokVanSpel1WachtOpDeVraag();
    void klokVanSpel3StaatStilTijdensDeVraag_data();
    void klokVanSpel3StaatStilTijdensDeVraag();
    void oordeelMetVerbeteringEnEindmelding();
    void blokjesWordenGelezenAlsZeOmgaan();
    void wegGaanLegtDeVraagStilZonderKlok_data();
    void wegGaanLegtDeVraagStilZonderKlok();

private:
    template <class T> T* Vind(const char* naam) { return scherm->findChild<T*>(naam); }
    void Open(int nummer, bool aan);
    void Antwoord(const QString& tekst);

    std::unique_ptr<Spelomgeving> omgeving;
    std::unique_ptr<NepStem> stem;
    std::unique_ptr<Voorlezer> lezer;
    std::unique_ptr<VoorleesMeldingen> boxen;
    QPointer<frmOefening> scherm;
};

void tst_Voorlezen::initTestCase()
{
    QApplication::setStyle("Fusion");
}

void tst_Voorlezen::init()
{
    omgeving = std::make_unique<Spelomgeving>();
    omgeving->tijd.Vanzelf = 0;
    stem = std::make_unique<NepStem>();
    lezer = std::make_unique<Voorlezer>(*stem);
    boxen = std::make_unique<VoorleesMeldingen>(omgeving->meldingen, *lezer);
}

void tst_Voorlezen::cleanup()
{
    delete scherm;
    boxen.reset();
    lezer.reset();
    stem.reset();
    omgeving.reset();
}

void tst_Voorlezen::Open(int nummer, bool aan)
{
    lezer->ZetAan(aan);
    Diensten diensten = omgeving->diensten;
    diensten.voorlezer = lezer.get();
    scherm =
        MaakSpel(nummer, Diensten{diensten.toeval, *boxen, diensten.geluid, diensten.muziek,
                                  diensten.tijd, diensten.verslag, diensten.keuze, lezer.get()});
    scherm->show();
}

void tst_Voorlezen::Antwoord(const QString& tekst)
{
    auto* vak = Vind<QLineEdit>("txtAntwoord");
    vak->clear();
    QTest::keyClicks(vak, tekst);
    QTest::mouseClick(Vind<QPushButton>("cmdControleer"), Qt::LeftButton);
}

// "Starten" reads the game's instruction line, and the first question once it has been
// said; with the switch off the engine hears nothing at all.
void tst_Voorlezen::startLeestDeOpdrachtEnDeEersteVraag_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<bool>("aan");
    QTest::addColumn<QStringList>("gezegd");
    const QString vraag = QStringLiteral("hoeveel is één keer vijf");
    QTest::newRow("spel 1") << 1 << true << QStringList{"tik je antwoord in", vraag};
    QTest::newRow("spel 2") << 2 << true
                            << QStringList{"klik op de ballon met het juiste antwoord", vraag};
    QTest::newRow("spel 3") << 3 << true << QStringList{"klik op een vakje"};
    QTest::newRow("spel 4") << 4 << true
                            << QStringList{"klik op de hoed met het juiste antwoord", vraag};
    QTest::newRow("spel 5") << 5 << true << QStringList{"bekijk de blokjes aandachtig"};
    QTest::newRow("spel 6") << 6 << true
                            << QStringList{"sleep de opgave (blauw) naar de oplossing (geel)"};
    for (int n = 1; n <= 6; ++n)
        QTest::addRow("spel %d uit", n) << n << false << QStringList{};
}

void tst_Voorlezen::startLeestDeOpdrachtEnDeEersteVraag()
{
    QFETCH(int, nummer);
    QFETCH(bool, aan);
    QFETCH(QStringList, gezegd);
    Open(nummer, aan);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    QCOMPARE(stem->Gezegd.size(), aan ? 1 : 0);
    stem->Uitgesproken();
    QCOMPARE(stem->Gezegd, gezegd);
}

// Game 1's clock starts when the question has been heard, and the answer time counts from
// then; switched off, from the question's appearance, the clock running at once.
void tst_Voorlezen::klokVanSpel1WachtOpDeVraag_data()
{
    QTest::addColumn<bool>("aan");
    QTest::addColumn<bool>("klokMeteen");
    QTest::addColumn<qint64>("duur");
    QTest::addColumn<QStringList>("gezegd");
    QTest::newRow("aan") << true << false << qint64(2000)
                         << QStringList{"tik je antwoord in", "hoeveel is één keer vijf", "goed zo",
                                        "hoeveel is één keer vijf", "fout"};
    QTest::newRow("uit") << false << true << qint64(6000) << QStringList{};
}

void tst_Voorlezen::klokVanSpel1WachtOpDeVraag()
{
    QFETCH(bool, aan);
    QFETCH(bool, klokMeteen);
    QFETCH(qint64, duur);
    QFETCH(QStringList, gezegd);
    Open(1, aan);
    auto* spel = qobject_cast<frmPlommel1*>(scherm);
    QVERIFY(Vind<QCheckBox>("chkTijd")->isChecked());
    omgeving->tijd.Ms = 1000;
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    QCOMPARE(spel->Klok.Loopt(), klokMeteen);
    omgeving->tijd.Ms = 3000;
    stem->Uitgesproken(); // the instruction
    QCOMPARE(spel->Klok.Loopt(), klokMeteen);
    omgeving->tijd.Ms = 5000;
    stem->Uitgesproken(); // the question
    QVERIFY(spel->Klok.Loopt());
    QCOMPARE(spel->Klok.Seconden, 10);
    omgeving->tijd.Ms = 7000;
    Antwoord("5");
    QCOMPARE(omgeving->verslag.Genoteerd.size(), 1);
    QCOMPARE(omgeving->verslag.Genoteerd[0].DuurMs, duur);
    QVERIFY(!spel->Klok.Loopt());

    // Answered before the question was heard out: the clock never starts for it, and its
    // time counts from its appearance.
    omgeving->tijd.Ms = 8000;
    QTest::mouseClick(Vind<QPushButton>("cmdVolgende"), Qt::LeftButton);
    stem->Uitgesproken(); // the verdict; the question follows
    QVERIFY(!spel->Klok.Loopt() || !aan);
    omgeving->tijd.Ms = 9000;
    Antwoord("4");
    stem->Uitgesproken();
    QVERIFY(!spel->Klok.Loopt());
    QCOMPARE(omgeving->verslag.Genoteerd[1].DuurMs, qint64(1000));
    QCOMPARE(stem->Gezegd, gezegd);
}

// Game 3's series clock stands still while a tile's question is read and runs on once it
// has been heard; the answer time counts from then.
void tst_Voorlezen::klokVanSpel3StaatStilTijdensDeVraag_data()
{
    QTest::addColumn<bool>("aan");
    QTest::newRow("aan") << true;
    QTest::newRow("uit") << false;
}

void tst_Voorlezen::klokVanSpel3StaatStilTijdensDeVraag()
{
    QFETCH(bool, aan);
    Open(3, aan);
    auto* spel = qobject_cast<frmPlommel3*>(scherm);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    stem->Uitgesproken();
    omgeving->tijd.Ms = 10000;
    spel->picVraag_Click(0);
    const QString som = Vind<QLabel>("lblOpdracht")->text();
    QCOMPARE(spel->Klok.Loopt(), !aan);
    omgeving->tijd.Ms = 12000;
    stem->Uitgesproken();
    QVERIFY(spel->Klok.Loopt());
    omgeving->tijd.Ms = 15000;
    Antwoord("0");
    QCOMPARE(omgeving->verslag.Genoteerd.size(), 1);
    QCOMPARE(omgeving->verslag.Genoteerd[0].DuurMs, aan ? qint64(3000) : qint64(5000));
    if (aan)
        QCOMPARE(stem->Gezegd,
                 (QStringList{"klik op een vakje", "hoeveel is " + Uitspraak::Tekst(som), "fout"}));
    else
        QVERIFY(stem->Gezegd.isEmpty());
}

// A click game reads the correction the screen shows; a box is read while it is open, after
// the verdict before it.
void tst_Voorlezen::oordeelMetVerbeteringEnEindmelding()
{
    Open(2, true);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    auto* keuze = qobject_cast<frmKeuzereeks*>(scherm);
    QVERIFY(keuze);
    const int fout = keuze->JuistePlaats == 0 ? 1 : 0;
    keuze->txtAntwoord = keuze->Tag[fout];
    keuze->ControleerAntwoord();
    QCOMPARE(stem->Gezegd.last(), QStringLiteral("fout, één keer vijf is vijf"));

    delete scherm;
    stem->Gezegd.clear();
    Open(3, true);
    auto* spel = qobject_cast<frmPlommel3*>(scherm);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    stem->Uitgesproken();
    spel->picVraag_Click(0);
    QStringList tijdensBox;
    omgeving->meldingen.BijTonen = [this, &tijdensBox](const NepMeldingen::Melding&) {
        stem->Uitgesproken();
        tijdensBox = stem->Gezegd;
    };
    spel->Klok.Seconden = 1;
    spel->tmrTijd_Timer();
    QCOMPARE(omgeving->meldingen.Getoond.size(), 1);
    QCOMPARE(tijdensBox.last(),
             QStringLiteral("oeps ! de tijd is verstreken ! Je hebt alle tijd opgebruikt. Nog een "
                            "keertje ? Kies in het Menu 'Opnieuw beginnen'."));
    QVERIFY(!lezer->Bezig());
}

// Game 5 reads each card as it is turned, the sum without its "=", and a right pair with
// its whole sum, as the screen writes it.
void tst_Voorlezen::blokjesWordenGelezenAlsZeOmgaan()
{
    Open(5, true);
    auto* spel = qobject_cast<frmPlommel5*>(scherm);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    stem->Uitgesproken();
    spel->tmrStart_Timer();
    stem->Uitgesproken();
    const QString vraag = Vind<QLabel>("lblKaart1(0)")->text();
    QVERIFY(vraag.endsWith(" x 5 ="));
    const QString product = QString::number(vraag.section(' ', 0, 0).toInt() * 5);
    int paar = -1;
    for (int j = 0; j < 5; ++j)
        if (Vind<QLabel>(qPrintable(QStringLiteral("lblKaart2(%1)").arg(j)))->text() == product)
            paar = j;
    QVERIFY(paar >= 0);
    spel->picKaart1_Click(0);
    spel->picKaart2_Click(paar);
    const QString som = Uitspraak::Tekst(vraag.chopped(2));
    QCOMPARE(stem->Gezegd, (QStringList{"bekijk de blokjes aandachtig", "klik op de juiste blokjes",
                                        som, Uitspraak::Tekst(product),
                                        "goed zo, " + som + " is " + Uitspraak::Tekst(product)}));
}

// "Opnieuw beginnen" or "Afsluiten" while a question is read silences it; it does not count
// as heard, so its clock never starts.
void tst_Voorlezen::wegGaanLegtDeVraagStilZonderKlok_data()
{
    QTest::addColumn<bool>("afsluiten");
    QTest::newRow("opnieuw beginnen") << false;
    QTest::newRow("afsluiten") << true;
}

void tst_Voorlezen::wegGaanLegtDeVraagStilZonderKlok()
{
    QFETCH(bool, afsluiten);
    Open(1, true);
    auto* spel = qobject_cast<frmPlommel1*>(scherm);
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    stem->Uitgesproken();
    QCOMPARE(stem->Gezegd.last(), QStringLiteral("hoeveel is één keer vijf"));
    if (afsluiten)
        spel->mnuAfsluiten_Click();
    else
        spel->mnuOpnieuw_Click();
    QCOMPARE(stem->Gezegd.last(), QStringLiteral("(stil)"));
    QVERIFY(!lezer->Bezig());
    QVERIFY(!spel->Klok.Loopt());
    stem->Uitgesproken();
    QVERIFY(!spel->Klok.Loopt());
}

QTEST_MAIN(tst_Voorlezen)
#include "tst_Voorlezen.moc"
