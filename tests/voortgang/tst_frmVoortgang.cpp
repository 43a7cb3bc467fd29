#include "Testopslag.h"
#include "basis/Qtvertaling.h"
#include "basis/Schaal.h"
#include "leren/Leermodel.h"
#include "voortgang/Asverdeling.h"
#include "voortgang/Opslagverbinding.h"
#include "voortgang/Tafelrooster.h"
#include "voortgang/Voortgangsexport.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/Voortgangsopslag.h"
#include "voortgang/frmVoortgang.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QValueAxis>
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
    void heelOpElkScherm_data();
    void heelOpElkScherm();
    void grafiekZonderAntwoordenIsLeeg();
    void tijdasMetVerschillendeLabels();
    void qtsEigenTekstenInHetNederlands();
    void alleenHerinneringstijdenMakenVlug();
    void exporterenVanEenKindBijNaam();
    void legendeInGewoneWoorden();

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

// The weakest sums lead the list, only those with a wrong or slow answer (Piet's quick 3 x 2
// and 35 : 5 are not weak); the chart shows the table asked most, and another table on
// request.
void tst_frmVoortgang::zwaksteSommenEnVerloop()
{
    Open();
    KiesRij(QStringLiteral("Piet"));
    auto* zwakste = Vind<QTreeWidget>("lstZwakste");
    QCOMPARE(zwakste->topLevelItemCount(), 2);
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

// At every screen size the program supports, maximised at the program's scale, every cell
// of both grids lies whole inside the window, or scrolls into view whole; nothing of the
// window's parts is cut off by the window.
void tst_frmVoortgang::heelOpElkScherm_data()
{
    QTest::addColumn<QSize>("scherm");
    QTest::addColumn<QString>("keuze");
    for (const QSize scherm :
         {QSize(800, 600), QSize(1366, 768), QSize(1920, 1080), QSize(3840, 2160)}) {
        for (const QString& keuze : {QString(), QStringLiteral("Piet")}) {
            const QString naam = QStringLiteral("%1 x %2, %3")
                                     .arg(scherm.width())
                                     .arg(scherm.height())
                                     .arg(keuze.isEmpty() ? QStringLiteral("klas") : keuze);
            QTest::newRow(qPrintable(naam)) << scherm << keuze;
        }
    }
}

void tst_frmVoortgang::heelOpElkScherm()
{
    QFETCH(QSize, scherm);
    QFETCH(QString, keuze);
    Open();
    QVERIFY(Venster->KiesKind(keuze));
    // The window maximised on that screen, less a panel, in the program's own pixels.
    const QSize beschikbaar = scherm - QSize(0, 30);
    const double factor = Schaal::Factor(beschikbaar);
    const QSize venster = (QSizeF(beschikbaar - QSize(0, Schaal::Titelbalk)) / factor).toSize();
    Venster->resize(venster);
    QApplication::processEvents();
    QCOMPARE(Venster->size(), venster);

    auto* rol = Vind<QScrollArea>("scrVoortgang");
    QWidget* inhoud = rol->widget();
    QVERIFY(inhoud->width() >= inhoud->minimumSizeHint().width());
    QVERIFY(inhoud->height() >= inhoud->minimumSizeHint().height());
    // Every part of the window whole inside what scrolls.
    for (QWidget* deel : inhoud->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (deel->isVisible())
            QVERIFY2(inhoud->rect().contains(deel->geometry()), qPrintable(deel->objectName()));
    }
    for (const char* naam : {"tblMaal", "tblDeel"}) {
        auto* rooster = Vind<Tafelrooster>(naam);
        for (int rij = 0; rij < 10; ++rij) {
            for (int kolom = 0; kolom < 10; ++kolom) {
                const QRect cel = rooster->visualRect(rooster->model()->index(rij, kolom));
                // Not cut off by the grid itself,
                QVERIFY(rooster->viewport()->rect().contains(cel));
                // and in view, or brought there by scrolling.
                const QRect inBeeld(rooster->viewport()->mapTo(inhoud, cel.topLeft()), cel.size());
                rol->ensureVisible(inBeeld.center().x(), inBeeld.center().y(), cel.width(),
                                   cel.height());
                const QRect zichtbaar(inhoud->mapTo(rol->viewport(), inBeeld.topLeft()),
                                      inBeeld.size());
                QVERIFY2(rol->viewport()->rect().contains(zichtbaar),
                         qPrintable(QStringLiteral("%1 %2,%3").arg(naam).arg(rij).arg(kolom)));
            }
        }
    }
}

// A table without answers shows the title that says so and nothing of the course of the
// table before it: no lines, no dots.
void tst_frmVoortgang::grafiekZonderAntwoordenIsLeeg()
{
    Open();
    auto* beeld = Vind<QChartView>("grfVerloop");
    const QList<QColor> kleuren = [&] {
        QList<QColor> k;
        for (QAbstractSeries* reeks : beeld->chart()->series())
            k << qobject_cast<QLineSeries*>(reeks)->color();
        return k;
    }();
    QCOMPARE(kleuren.size(), 2);
    const auto telKleur = [&] {
        const QImage plaatje = beeld->grab().toImage();
        int geteld = 0;
        for (int y = 0; y < plaatje.height(); ++y)
            for (int x = 0; x < plaatje.width(); ++x)
                geteld += kleuren.contains(plaatje.pixelColor(x, y));
        return geteld;
    };
    QVERIFY(telKleur() > 0);
    Vind<QComboBox>("cboTafel")->setCurrentIndex(8);
    QCOMPARE(beeld->chart()->series().size(), 0);
    QCOMPARE(telKleur(), 0);
}

// The median's axis gets the ticks of the rule, so no two of its labels read the same.
void tst_frmVoortgang::tijdasMetVerschillendeLabels()
{
    Voortgangsopslag opslag(Instellingen);
    // A median of 2.4 s for the 8 table: with whole seconds at quarter ticks labels repeated.
    for (int i = 0; i < 3; ++i)
        opslag.Bewaar(QStringLiteral("Piet"), ::Antwoord(8, 3, true, 2400));
    QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
    Open();
    QVERIFY(Venster->KiesKind(QStringLiteral("Piet")));
    Vind<QComboBox>("cboTafel")->setCurrentIndex(7);
    const auto assen = Vind<QChartView>("grfVerloop")->chart()->axes(Qt::Vertical);
    QCOMPARE(assen.size(), 2);
    auto* seconden = qobject_cast<QValueAxis*>(assen.last());
    QVERIFY(seconden);
    const Asverdeling::Seconden regel = Asverdeling::VoorSeconden(2.4);
    QCOMPARE(seconden->max(), regel.Boven);
    QCOMPARE(seconden->tickCount(), regel.Streepjes);
    QCOMPARE(seconden->labelFormat(), regel.Opmaak);
    QCOMPARE(regel.Labels(), (QStringList{"0 s", "1 s", "2 s", "3 s"}));
}

// Qt's own texts read Dutch: the buttons of the export's save dialog, a message box's OK
// and the context menu of a text box.
void tst_frmVoortgang::qtsEigenTekstenInHetNederlands()
{
    QVERIFY(Qtvertaling::Installeer(qApp));
    const std::unique_ptr<QFileDialog> venster(
        frmVoortgang::Opslagvenster(nullptr, QDir::temp().filePath("voortgang.csv")));
    venster->setOption(QFileDialog::DontUseNativeDialog);
    venster->show();
    auto* knoppen = venster->findChild<QDialogButtonBox*>();
    QVERIFY(knoppen);
    QStringList teksten;
    for (QAbstractButton* knop : knoppen->buttons())
        teksten << knop->text().remove(QLatin1Char('&'));
    teksten.sort();
    QCOMPARE(teksten, (QStringList{"Annuleren", "Opslaan"}));
    venster->close();

    QMessageBox melding(QMessageBox::Information, "Voortgang", "tekst", QMessageBox::Cancel);
    QCOMPARE(melding.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
             QString("Annuleren"));
    QLineEdit naam;
    const std::unique_ptr<QMenu> menu(naam.createStandardContextMenu());
    QStringList acties;
    for (QAction* actie : menu->actions())
        acties << actie->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(acties.contains("Plakken"), qPrintable(acties.join(", ")));
}

// A sum right five times in the memory game, 0.8 s from card to card, is right but not
// quick; the same in the typing game is quick. The course's median has only game 1's times.
void tst_frmVoortgang::alleenHerinneringstijdenMakenVlug()
{
    Voortgangsopslag opslag(Instellingen);
    for (int i = 0; i < 5; ++i) {
        opslag.Bewaar(QStringLiteral("Piet"), ::Antwoord(6, 6, true, 800, false, 5));
        opslag.Bewaar(QStringLiteral("Piet"), ::Antwoord(6, 7, true, 800, false, 1));
        opslag.Bewaar(QStringLiteral("Piet"), ::Antwoord(6, 8, true, 9000, false, 6));
    }
    QVERIFY2(opslag.WachtTotGeschreven(20s), qPrintable(opslag.Fout()));
    Open();
    QVERIFY(Venster->KiesKind(QStringLiteral("Piet")));
    auto* maal = Vind<Tafelrooster>("tblMaal");
    QCOMPARE(maal->Stand(6, 6), T::Traag);
    QCOMPARE(maal->Stand(6, 7), T::Vlug);
    QCOMPARE(maal->Stand(6, 8), T::Traag);
    QVERIFY(maal->Uitleg(6, 6).contains(QStringLiteral("de laatste 5 keer: 5 juist")));
    // Right without a slow or wrong answer: not among the weakest.
    auto* zwakste = Vind<QTreeWidget>("lstZwakste");
    for (int i = 0; i < zwakste->topLevelItemCount(); ++i)
        QVERIFY(!zwakste->topLevelItem(i)->text(0).startsWith(QStringLiteral("6 x 6")));
    Vind<QComboBox>("cboTafel")->setCurrentIndex(5);
    const auto* mediaan =
        qobject_cast<QLineSeries*>(Vind<QChartView>("grfVerloop")->chart()->series().last());
    QCOMPARE(mediaan->count(), 1);
    QCOMPARE(mediaan->at(0).y(), 0.8);
}

// The command line's export of one child: by name as the store matches it, case aside;
// an unknown name writes nothing and says so.
void tst_frmVoortgang::exporterenVanEenKindBijNaam()
{
    const QString pad = QDir(Map->path()).filePath(QStringLiteral("piet.csv"));
    QString fout;
    QVERIFY2(Voortgangsexport::NaarBestandVan(Instellingen, pad, QStringLiteral("PIET"), fout),
             qPrintable(fout));
    QFile bestand(pad);
    QVERIFY(bestand.open(QIODevice::ReadOnly));
    const QList<QByteArray> regels = bestand.readAll().split('\n');
    QCOMPARE(regels.size(), 1 + 8 + 1);
    for (int i = 1; i <= 8; ++i)
        QVERIFY(regels[i].startsWith("Piet,"));
    const QString niemand = QDir(Map->path()).filePath(QStringLiteral("niemand.csv"));
    QVERIFY(
        !Voortgangsexport::NaarBestandVan(Instellingen, niemand, QStringLiteral("Niemand"), fout));
    QCOMPARE(fout, QStringLiteral("er is geen kind met de naam Niemand"));
    QVERIFY(!QFile::exists(niemand));
}

// Beside the figures, plain words: every colour of the legend with its mark, what a median
// is and what the model's percentages mean, the words the figures use.
void tst_frmVoortgang::legendeInGewoneWoorden()
{
    Open();
    QVERIFY(Venster->KiesKind(QStringLiteral("Piet")));
    const QString regel = Vind<QLabel>("lblRegel")->text();
    for (auto stand : {T::NietGevraagd, T::VaakFout, T::Traag, T::Vlug})
        QVERIFY2(regel.contains(Tafelrooster::Teken(stand)), qPrintable(regel));
    for (const char* woord : {"Grijs", "Rood", "Geel", "Groen", "3 seconden"})
        QVERIFY2(regel.contains(QLatin1String(woord)), woord);
    auto* uitleg = Vind<QLabel>("lblUitleg");
    QVERIFY(uitleg->isVisible());
    // The words of the figures (Tafelrooster::Uitleg, Schatting) are the words explained.
    const QString cel = Vind<Tafelrooster>("tblMaal")->Uitleg(5, 7);
    for (const char* woord : {"mediaan", "kans op juist", "binnen 3 s"}) {
        QVERIFY2(cel.contains(QLatin1String(woord)), woord);
        QVERIFY2(uitleg->text().contains(QLatin1String(woord), Qt::CaseInsensitive), woord);
    }
}

QTEST_MAIN(tst_frmVoortgang)
#include "tst_frmVoortgang.moc"
