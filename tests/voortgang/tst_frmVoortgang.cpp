#include "Testopslag.h"
#include "leren/Leermodel.h"
#include "voortgang/Opslagverbinding.h"
#include "voortgang/Tafelrooster.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/Voortgangsopslag.h"
#include "voortgang/frmVoortgang.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace std::chrono_literals;
using Testopslag::Antwoord;
using T = Celoordeel::Toestand;

// The overview as a teacher uses it, with mouse and keyboard, on a store of its own.
class tst_frmVoortgang : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lijstToontElkKindMetDagEnAantal();
    void roosterKleurtElkeSom_data();
    void roosterKleurtElkeSom();
    void klasTeltAlleKinderenSamen();
    void zwaksteSommenEnVerloop();
    void toetsenbordLooptDoorHetVenster();
    void wissenAlleenNaBevestiging();
    void exporterenVanKindOfKlas();
    void onleesbareOpslagWordtGemeld();
    void schattingEnOefenlijstVanEenKind();

private:
    template <class W> W* Vind(const char* naam) const
    {
        auto* w = Venster->findChild<W*>(QLatin1String(naam));
        if (!w)
            qFatal("%s ontbreekt", naam);
        return w;
    }
    QTreeWidget* Kinderen() const { return Vind<QTreeWidget>("lstKinderen"); }
    void Open();
    void KiesRij(const QString& tekst);

    std::unique_ptr<QTemporaryDir> Map;
    Opslaginstellingen Instellingen;
    std::unique_ptr<frmVoortgang> Venster;
    QList<QString> Gevraagd, Gemeld;
    bool Antwoord = false;
    QString Bestand;
};

void tst_frmVoortgang::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void tst_frmVoortgang::init()
{
    Map = std::make_unique<QTemporaryDir>();
    Instellingen = Testopslag::Nieuw(false, Map->path());
    Gevraagd.clear();
    Gemeld.clear();
    Antwoord = false;
    Bestand.clear();
    Voortgangsopslag opslag(Instellingen);
    // Piet: 5 x 7 mostly wrong, 3 x 2 right and quick, 4 x 4 right but slow, 35 : 5 quick.
    for (bool juist : {false, false, true})
        opslag.Bewaar(QStringLiteral("Piet"), ::Antwoord(5, 7, juist, 2000));
    for (int i = 0; i < 3; ++i)
        opslag.Bewaar(QStringLiteral("Piet"), ::Antwoord(3, 2, true, 1000));
    opslag.Bewaar(QStringLiteral("Piet"), ::Antwoord(4, 4, true, 5000));
    opslag.Bewaar(QStringLiteral("Piet"), ::Antwoord(5, 7, true, 1000, true));
    // A name that looks like markup is shown as typed.
    opslag.Bewaar(QStringLiteral("<b>Anna</b>"), ::Antwoord(5, 7, true, 1500));
    opslag.Bewaar(QStringLiteral("<b>Anna</b>"), ::Antwoord(5, 1, true, 1500));
    QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
}

void tst_frmVoortgang::cleanup()
{
    Venster.reset();
}

void tst_frmVoortgang::Open()
{
    frmVoortgang::Vragen vragen;
    vragen.Bevestig = [this](QWidget*, const QString& tekst) {
        Gevraagd << tekst;
        return Antwoord;
    };
    vragen.KiesBestand = [this](QWidget*, const QString&) { return Bestand; };
    vragen.Meld = [this](QWidget*, const QString& tekst) { Gemeld << tekst; };
    Venster = std::make_unique<frmVoortgang>(Instellingen, vragen);
    Venster->resize(1100, 620);
    Venster->show();
    QVERIFY(QTest::qWaitForWindowExposed(Venster.get()));
}

void tst_frmVoortgang::KiesRij(const QString& tekst)
{
    const auto rijen = Kinderen()->findItems(tekst, Qt::MatchExactly);
    QCOMPARE(rijen.size(), 1);
    const QRect vak = Kinderen()->visualItemRect(rijen.first());
    QTest::mouseClick(Kinderen()->viewport(), Qt::LeftButton, {}, vak.center());
    QCOMPARE(Kinderen()->currentItem(), rijen.first());
}

// The class first, then every child by name, with the day last played and the number of
// answers; a name that looks like markup stands as typed, in the list and above the grids.
void tst_frmVoortgang::lijstToontElkKindMetDagEnAantal()
{
    Open();
    QTreeWidget* lijst = Kinderen();
    QCOMPARE(lijst->topLevelItemCount(), 3);
    const QString vandaag = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    const QStringList verwacht[] = {{QStringLiteral("De hele klas"), vandaag, QStringLiteral("10")},
                                    {QStringLiteral("<b>Anna</b>"), vandaag, QStringLiteral("2")},
                                    {QStringLiteral("Piet"), vandaag, QStringLiteral("8")}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            QCOMPARE(lijst->topLevelItem(i)->text(k), verwacht[i][k]);
    QCOMPARE(Vind<QLabel>("lblKeuze")->text(), QStringLiteral("De hele klas"));
    QVERIFY(!Vind<QPushButton>("cmdWissen")->isEnabled());
    KiesRij(QStringLiteral("<b>Anna</b>"));
    QCOMPARE(Vind<QLabel>("lblKeuze")->text(), QStringLiteral("<b>Anna</b>"));
    QCOMPARE(Vind<QLabel>("lblKeuze")->textFormat(), Qt::PlainText);
    QVERIFY(Vind<QPushButton>("cmdWissen")->isEnabled());
}

void tst_frmVoortgang::roosterKleurtElkeSom_data()
{
    QTest::addColumn<bool>("deel");
    QTest::addColumn<int>("tafel");
    QTest::addColumn<int>("getal");
    QTest::addColumn<T>("stand");
    QTest::addColumn<QString>("uitleg");
    QTest::newRow("vaak fout") << false << 5 << 7 << T::VaakFout
                               << "7 x 5\n3 keer gevraagd, 1 keer juist (33 %)";
    QTest::newRow("juist en vlug") << false << 3 << 2 << T::Vlug << "2 x 3\n3 keer gevraagd";
    QTest::newRow("juist maar traag") << false << 4 << 4 << T::Traag
                                      << "4 x 4\n1 keer gevraagd, 1 keer juist (100 %)\n"
                                         "de laatste 1 keer: 1 juist, mediaan 5,0 s";
    QTest::newRow("nog niet gevraagd")
        << false << 9 << 9 << T::NietGevraagd << "9 x 9\nnog niet gevraagd";
    QTest::newRow("deling apart") << true << 5 << 7 << T::Vlug << "35 : 5\n1 keer gevraagd";
    QTest::newRow("deling niet gevraagd") << true << 3 << 2 << T::NietGevraagd << "6 : 3";
}

// One child's grids: each sum coloured and marked by its state, its figures on hover.
void tst_frmVoortgang::roosterKleurtElkeSom()
{
    QFETCH(bool, deel);
    QFETCH(int, tafel);
    QFETCH(int, getal);
    QFETCH(T, stand);
    QFETCH(QString, uitleg);
    Open();
    KiesRij(QStringLiteral("Piet"));
    auto* rooster = Vind<Tafelrooster>(deel ? "tblDeel" : "tblMaal");
    QCOMPARE(rooster->Stand(tafel, getal), stand);
    const QTableWidgetItem* cel = rooster->item(tafel - 1, getal - 1);
    QCOMPARE(cel->background().color(), Tafelrooster::Kleur(stand));
    QCOMPARE(cel->text(), Tafelrooster::Teken(stand));
    QVERIFY2(cel->toolTip().startsWith(uitleg), qPrintable(cel->toolTip()));
    QVERIFY(cel->toolTip().endsWith(Celoordeel::Naam(stand)));
    QVERIFY(cel->data(Qt::AccessibleTextRole).toString().endsWith(Celoordeel::Naam(stand)));
}

// The whole class: each child's last answers of a sum together.
void tst_frmVoortgang::klasTeltAlleKinderenSamen()
{
    Open();
    auto* maal = Vind<Tafelrooster>("tblMaal");
    // Piet 1 of 3 right, Anna 1 of 1: 2 of 4 right.
    QCOMPARE(maal->Stand(5, 7), T::VaakFout);
    QVERIFY(maal->Uitleg(5, 7).contains(QStringLiteral("4 keer gevraagd, 2 keer juist (50 %)")));
    QCOMPARE(maal->Stand(5, 1), T::Vlug);
    QCOMPARE(maal->Stand(3, 2), T::Vlug);
}

// The weakest sums lead the list; the chart shows the table asked most, and another
// table on request.
void tst_frmVoortgang::zwaksteSommenEnVerloop()
{
    Open();
    KiesRij(QStringLiteral("Piet"));
    auto* zwakste = Vind<QTreeWidget>("lstZwakste");
    QCOMPARE(zwakste->topLevelItemCount(), 4);
    const QStringList eerste{QStringLiteral("7 x 5"), QStringLiteral("1 van 3 juist"),
                             QStringLiteral("2,0 s"), QStringLiteral("3 keer")};
    for (int k = 0; k < 4; ++k)
        QCOMPARE(zwakste->topLevelItem(0)->text(k), eerste[k]);
    QCOMPARE(zwakste->topLevelItem(1)->text(0), QStringLiteral("4 x 4"));

    auto* tafel = Vind<QComboBox>("cboTafel");
    auto* soort = Vind<QComboBox>("cboSoort");
    QChart* grafiek = Vind<QChartView>("grfVerloop")->chart();
    // Table 3 and table 5 of multiplication were asked three times each; 3 comes first.
    QCOMPARE(soort->currentIndex(), 0);
    QCOMPARE(tafel->currentIndex(), 2);
    QCOMPARE(grafiek->series().size(), 2);
    const auto* juist = qobject_cast<QLineSeries*>(grafiek->series().first());
    QCOMPARE(juist->count(), 1);
    QCOMPARE(juist->at(0).y(), 100.0);
    tafel->setCurrentIndex(4);
    QCOMPARE(qobject_cast<QLineSeries*>(grafiek->series().first())->at(0).y(), 100.0 / 3);
    tafel->setCurrentIndex(8);
    QCOMPARE(grafiek->series().size(), 0);
    QCOMPARE(grafiek->title(), QStringLiteral("Nog geen antwoorden voor de maaltafel van 9"));
}

// Tab walks the window in reading order; in a grid the arrows walk the sums, whose figures
// show below it and whose table the chart follows.
void tst_frmVoortgang::toetsenbordLooptDoorHetVenster()
{
    Open();
    QApplication::setActiveWindow(Venster.get());
    QVERIFY(QTest::qWaitForWindowActive(Venster.get()));
    Kinderen()->setFocus();
    const char* volgorde[] = {"tblMaal",        "tblDeel",       "cboSoort",      "cboTafel",
                              "lstZwakste",     "cmdExporteren", "cmdWissen",     "cmdVernieuwen",
                              "cmdSluiten",     "cboKlas",       "cmdNieuweKlas", "cboNaarKlas",
                              "cmdVerplaatsen", "lstKinderen"};
    KiesRij(QStringLiteral("Piet")); // the delete button is enabled for a child
    Kinderen()->setFocus();
    for (const char* naam : volgorde) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(naam));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // into the grid of products
    auto* maal = Vind<Tafelrooster>("tblMaal");
    QCOMPARE(QApplication::focusWidget(), maal);
    maal->setCurrentCell(0, 0);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(maal, Qt::Key_Down);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(maal, Qt::Key_Right);
    QCOMPARE(maal->currentRow(), 3);
    QCOMPARE(maal->currentColumn(), 3);
    QVERIFY2(Vind<QLabel>("lblCel")->text().startsWith(QStringLiteral("4 x 4  -  1 keer gevraagd")),
             qPrintable(Vind<QLabel>("lblCel")->text()));
    QCOMPARE(Vind<QComboBox>("cboTafel")->currentIndex(), 3);
    // Every control the keyboard reaches has a name for a screen reader, or a label.
    for (QWidget* w : Venster->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus || qobject_cast<QLabel*>(w) ||
            w->objectName().isEmpty())
            continue;
        const auto* knop = qobject_cast<QPushButton*>(w);
        QVERIFY2(!w->accessibleName().isEmpty() || (knop && !knop->text().isEmpty()),
                 qPrintable(w->objectName()));
    }
}

// Deleting asks first, names the child as typed, and takes only that child.
void tst_frmVoortgang::wissenAlleenNaBevestiging()
{
    Open();
    KiesRij(QStringLiteral("<b>Anna</b>"));
    Antwoord = false;
    Vind<QPushButton>("cmdWissen")->click();
    QCOMPARE(Gevraagd.size(), 1);
    QVERIFY(Gevraagd[0].startsWith(QStringLiteral("Alle antwoorden van <b>Anna</b> wissen?")));
    QCOMPARE(Kinderen()->topLevelItemCount(), 3);

    Antwoord = true;
    Vind<QPushButton>("cmdWissen")->click();
    QCOMPARE(Gevraagd.size(), 2);
    QCOMPARE(Kinderen()->topLevelItemCount(), 2);
    QCOMPARE(Kinderen()->topLevelItem(1)->text(0), QStringLiteral("Piet"));
    QCOMPARE(Kinderen()->currentItem()->text(0), QStringLiteral("De hele klas"));
    QCOMPARE(Kinderen()->topLevelItem(0)->text(2), QStringLiteral("8"));
    Voortgangslezer lezer(Instellingen);
    QCOMPARE(lezer.Kinderen()->size(), 1);
    QVERIFY(Gemeld.isEmpty());
}

// The export writes what is shown: the class, or the chosen child; cancelled, nothing.
void tst_frmVoortgang::exporterenVanKindOfKlas()
{
    Open();
    Vind<QPushButton>("cmdExporteren")->click(); // cancelled: no file chosen
    QVERIFY(Gemeld.isEmpty());

    Bestand = Map->filePath(QStringLiteral("klas.csv"));
    Vind<QPushButton>("cmdExporteren")->click();
    QCOMPARE(Gemeld, QStringList{QStringLiteral("De antwoorden staan in %1.").arg(Bestand)});
    QFile klas(Bestand);
    QVERIFY(klas.open(QIODevice::ReadOnly));
    QCOMPARE(klas.readAll().count('\n'), 11);

    KiesRij(QStringLiteral("<b>Anna</b>"));
    Bestand = Map->filePath(QStringLiteral("anna.csv"));
    Vind<QPushButton>("cmdExporteren")->click();
    QFile anna(Bestand);
    QVERIFY(anna.open(QIODevice::ReadOnly));
    const QList<QByteArray> regels = anna.readAll().split('\n');
    QCOMPARE(regels.size(), 4);
    QVERIFY(regels[1].startsWith("<b>Anna</b>,"));

    Bestand = Map->filePath(QStringLiteral("bestaat/niet/anna.csv"));
    Vind<QPushButton>("cmdExporteren")->click();
    QVERIFY(
        Gemeld.last().startsWith(QStringLiteral("De antwoorden konden niet geëxporteerd worden")));
}

// A store that cannot be read is named in the window; the window stays usable.
void tst_frmVoortgang::onleesbareOpslagWordtGemeld()
{
    QFile::remove(Instellingen.Bestand + QStringLiteral("-wal"));
    QFile::remove(Instellingen.Bestand + QStringLiteral("-shm"));
    QFile bestand(Instellingen.Bestand);
    QVERIFY(bestand.open(QIODevice::WriteOnly));
    bestand.write(QByteArray("geen database\n").repeated(400));
    bestand.close();
    Open();
    auto* melding = Vind<QLabel>("lblMelding");
    QVERIFY(melding->isVisible());
    QVERIFY2(melding->text().contains(Instellingen.Bestand), qPrintable(melding->text()));
    QCOMPARE(Kinderen()->topLevelItemCount(), 1);
    QCOMPARE(Vind<Tafelrooster>("tblMaal")->Stand(5, 7), T::NietGevraagd);
    Vind<QPushButton>("cmdVernieuwen")->click();
    QVERIFY(melding->isVisible());
    // The overview never sets the file aside: that is for the writer.
    QVERIFY(QFile::exists(Instellingen.Bestand));
    QCOMPARE(QDir(Map->path()).entryList(QDir::Files).filter(QStringLiteral("kapot")).size(), 0);
}

// For one child, every asked sum's figures add what the child's model expects of the next
// answer, in the tool tip and the figures line; a short list names the sums to practise
// next, the weakest first. The class has no model: neither shows there.
void tst_frmVoortgang::schattingEnOefenlijstVanEenKind()
{
    Open();
    auto* oefenen = Vind<QLabel>("lblOefenen");
    auto* maal = Vind<Tafelrooster>("tblMaal");
    QVERIFY(oefenen->isHidden());
    QVERIFY(!maal->Uitleg(5, 7).contains(QStringLiteral("volgens het model")));

    KiesRij(QStringLiteral("Piet"));
    // Piet's answers, in the order they were kept.
    Leermodel model;
    const std::tuple<int, int, bool, int, bool> antwoorden[] = {
        {5, 7, false, 2000, false}, {5, 7, false, 2000, false}, {5, 7, true, 2000, false},
        {3, 2, true, 1000, false},  {3, 2, true, 1000, false},  {3, 2, true, 1000, false},
        {4, 4, true, 5000, false},  {5, 7, true, 1000, true}};
    qint64 moment = QDateTime::currentMSecsSinceEpoch();
    for (const auto& [tafel, getal, juist, duur, deel] : antwoorden)
        model.Verwerk(::Antwoord(tafel, getal, juist, duur, deel), moment++);
    const auto procent = [&model](int tafel, int getal) {
        return qRound(100 * model.KansJuist(Leermodel::Soort::Maal, tafel, getal));
    };
    const QString zeven = maal->Uitleg(5, 7);
    QVERIFY2(zeven.contains(
                 QStringLiteral("volgens het model: %1 % kans op juist, ").arg(procent(5, 7))),
             qPrintable(zeven));
    QVERIFY(procent(5, 7) < procent(3, 2));
    // Not asked: nothing to estimate.
    QVERIFY(!maal->Uitleg(6, 6).contains(QStringLiteral("volgens het model")));
    // The figures line below the grids, for the keyboard.
    maal->setFocus();
    maal->setCurrentCell(4, 6);
    QVERIFY(Vind<QLabel>("lblCel")->text().contains(QStringLiteral("volgens het model")));

    QVERIFY(oefenen->isVisible());
    QVERIFY2(
        oefenen->text().startsWith(QStringLiteral("Nu oefenen: 7 x 5 (%1 %)").arg(procent(5, 7))),
        qPrintable(oefenen->text()));
    QCOMPARE(oefenen->textFormat(), Qt::PlainText);

    KiesRij(QStringLiteral("De hele klas"));
    QVERIFY(oefenen->isHidden());
    QVERIFY(!maal->Uitleg(5, 7).contains(QStringLiteral("volgens het model")));
}

QTEST_MAIN(tst_frmVoortgang)
#include "tst_frmVoortgang.moc"
