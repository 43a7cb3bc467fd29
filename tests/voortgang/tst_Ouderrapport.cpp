/*
 * Fills a temporary store with answers, reads them back as a parent's report, writes the report to
 * a PDF and checks that PDF with poppler's pdftotext and pdfinfo: one or two A4 pages, the child's
 * name exactly as typed, the date, and the table headings. The second test drives the teacher's
 * door with every dialog scripted. The password dialog is filled in, the report's PDF button is
 * clicked, and messages are collected instead of shown. This lets the overview's report button be
 * tried with no child chosen, with one child chosen, and after locking.
 */
#include "Testopslag.h"
#include "voortgang/Antwoordschrijver.h"
#include "voortgang/Leraarsdeur.h"
#include "voortgang/Opslagslot.h"
#include "voortgang/Opslagverbinding.h"
#include "voortgang/Ouderrapport.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/frmRapport.h"
#include "voortgang/frmSlot.h"
#include "voortgang/frmVoortgang.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// The parent's copy: one or two A4 pages with the child's name as typed, read back from the
// PDF as a parent's computer would read it.
class tst_Ouderrapport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pdf_data();
    void pdf();
    void vanafHetOverzicht();

private:
    // `weken` weeks of answers to `tafels` tables of each kind, from `naam`.
    Opslaginstellingen Vul(const QString& naam, int tafels, int weken);

    // One temporary directory for the whole run: every store Vul makes and every PDF written lives
    // under it, and it is removed when the test object goes.
    QTemporaryDir Map;
};

namespace
{

// What a PDF reader makes of the file: its text, and pdfinfo's page count and size.
struct Gelezen {
    QString Tekst;
    int Paginas = 0;
    QString Formaat;
};

// Runs pdftotext to standard output and then pdfinfo, waiting up to 30 seconds for each. A process
// that doesn't finish leaves its field empty or zero, so the checks in pdf fail instead of
// hanging.
Gelezen LeesPdf(const QString& pad)
{
    Gelezen uit;
    QProcess tekst;
    tekst.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pad, QStringLiteral("-")});
    if (tekst.waitForFinished(30000))
        uit.Tekst = QString::fromUtf8(tekst.readAllStandardOutput());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pad});
    if (info.waitForFinished(30000))
        for (const QString& regel : QString::fromUtf8(info.readAllStandardOutput()).split('\n')) {
            // "Pages:" is six characters, so mid(6) leaves the padded number, which trimmed() and
            // toInt() turn into, say, 2.
            if (regel.startsWith(QLatin1String("Pages:")))
                uit.Paginas = regel.mid(6).trimmed().toInt();
            // "Page size:" is ten characters; the rest of the line is kept whole, so the check in
            // pdf can look for "(A4)" anywhere in it.
            if (regel.startsWith(QLatin1String("Page size:")))
                uit.Formaat = regel.mid(10).trimmed();
        }
    return uit;
}

} // namespace

void tst_Ouderrapport::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QVERIFY(Map.isValid());
    // Without the tool, LeesPdf returns empty text and every check would fail for an unclear
    // reason; failing here names what is missing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext ontbreekt (poppler-utils; ./setup.sh test installeert het)");
}

// Writes 2 × tafels × 10 answers per week, multiplication then division, each timestamped a whole
// number of weeks before now.
Opslaginstellingen tst_Ouderrapport::Vul(const QString& naam, int tafels, int weken)
{
    const Opslaginstellingen instellingen = Testopslag::Nieuw(false, Map.path());
    Opslagverbinding verbinding(instellingen, Opslagverbinding::Doel::Schrijven);
    // When the store can't be opened for writing, the settings are still returned; the caller's
    // own check that one child exists then fails.
    if (!verbinding.Open())
        return instellingen;
    std::vector<Kindantwoord> antwoorden;
    const qint64 nu = QDateTime::currentMSecsSinceEpoch();
    // Weeks run from the oldest down, so the answers go in in time order: for weeks = 2, the first
    // batch lies 14 days back and the second 7. The added getal spaces the ten numbers of a table
    // one millisecond apart. An answer is right unless (getal + week) is divisible by 3; for week
    // 1, getal 2, 5 and 8 are wrong. Durations run from 1300 ms for getal 1 to 4000 ms for getal
    // 10.
    for (int week = weken; week >= 1; --week)
        for (bool deel : {false, true})
            for (int tafel = 1; tafel <= tafels; ++tafel)
                for (int getal = 1; getal <= 10; ++getal)
                    antwoorden.push_back(
                        {naam, nu - qint64(week) * 7 * 24 * 3600 * 1000 + getal,
                         Testopslag::Antwoord(tafel, getal, (getal + week) % 3 != 0,
                                              1000 + 300 * getal, deel)});
    QSqlError fout;
    // A failed write only warns; the test's later checks show what is missing.
    if (!Antwoordschrijver::Schrijf(verbinding, antwoorden, fout))
        qWarning("%s", qPrintable(fout.text()));
    return instellingen;
}

void tst_Ouderrapport::pdf_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<int>("tafels");
    QTest::addColumn<int>("weken");
    QTest::addColumn<QString>("verwacht"); // as the PDF's text holds it
    QTest::newRow("een tafel") << "Piet" << 1 << 1 << "Naam: Piet";
    QTest::newRow("letters buiten ASCII") << "Zoë Çelik" << 3 << 2 << "Naam: Zoë Çelik";
    // Tags and the ampersand must come out as literal text, not be read as markup.
    QTest::newRow("opmaak blijft tekst")
        << "<b>Anna</b> & co" << 2 << 1 << "Naam: <b>Anna</b> & co";
    QTest::newRow("alle tafels, tien weken") << "Bram" << 10 << 10 << "Naam: Bram";
    // 2000 characters of repeated "Kim "; only the start is checked, and the row also holds the
    // report to two pages with a very long name.
    QTest::newRow("lange naam") << QString("Kim ").repeated(500) << 1 << 1 << "Naam: Kim Kim";
}

void tst_Ouderrapport::pdf()
{
    QFETCH(QString, naam);
    QFETCH(int, tafels);
    QFETCH(int, weken);
    QFETCH(QString, verwacht);
    const Opslaginstellingen instellingen = Vul(naam, tafels, weken);
    Voortgangslezer lezer(instellingen);
    const auto kinderen = lezer.Kinderen();
    // Vul writes under one name, so exactly one child must be listed.
    QVERIFY(kinderen && kinderen->size() == 1);
    QString fout;
    // A fixed date, so the date line can be matched word for word with its Dutch month name.
    const auto gegevens = Ouderrapport::Lees(lezer, kinderen->first().Id, kinderen->first().Naam,
                                             QDate(2026, 12, 17), fout);
    QVERIFY2(gegevens, qPrintable(fout));
    // One entry per table per kind: for tafels = 3, three multiplication and three division
    // tables, six in all.
    QCOMPARE(gegevens->Tafels.size(), 2 * tafels);
    const QString pad = Map.filePath(QStringLiteral("rapport.pdf"));
    QVERIFY2(Ouderrapport::NaarPdf(pad, *gegevens, fout), qPrintable(fout));
    const Gelezen pdf = LeesPdf(pad);
    QVERIFY2(pdf.Paginas == 1 || pdf.Paginas == 2, qPrintable(QString::number(pdf.Paginas)));
    QVERIFY2(pdf.Formaat.contains(QLatin1String("(A4)")), qPrintable(pdf.Formaat));
    // pdftotext breaks lines where the layout does; simplified() folds every run of whitespace
    // into one space, so a phrase that wraps still matches.
    const QString tekst = pdf.Tekst.simplified();
    QVERIFY2(tekst.contains(verwacht), qPrintable(tekst.left(300)));
    QVERIFY(tekst.contains(QStringLiteral("Datum: 17 december 2026")));
    QVERIFY(tekst.contains(QStringLiteral("Groen met twee vinkjes")));
    QVERIFY(tekst.contains(QStringLiteral("De maaltafel van %1").arg(tafels)));
    QVERIFY(tekst.contains(QStringLiteral("De deeltafel van 1")));
}

void tst_Ouderrapport::vanafHetOverzicht()
{
    const Opslaginstellingen instellingen = Vul(QStringLiteral("Fenna"), 2, 2);
    Opslagslot slot(instellingen);
    // With a password set, opening the door goes through the frmSlot dialog scripted below.
    QVERIFY(slot.Zet(QStringLiteral("geheim123")));
    QStringList gemeld;
    const QString pad = Map.filePath(QStringLiteral("voor thuis.pdf"));
    int getoond = 0;
    Leraarsdeur::Vragen vragen;
    // Types the password and clicks Open; the hook's result is true only if the dialog ended
    // accepted.
    vragen.Wachtwoord = [](frmSlot& dialoog) {
        QTest::keyClicks(dialoog.findChild<QLineEdit*>(QStringLiteral("txtWachtwoord")),
                         QStringLiteral("geheim123"));
        QTest::mouseClick(dialoog.findChild<QPushButton*>(QStringLiteral("cmdOpenen")),
                          Qt::LeftButton);
        return dialoog.result() == QDialog::Accepted;
    };
    vragen.Meld = [&](QWidget*, const QString& tekst) { gemeld << tekst; };
    vragen.KiesMaanden = [](QWidget*, int) { return std::nullopt; };
    // Counts each report shown and presses its PDF button, which saves to pad through KiesBestand
    // below.
    vragen.Rapport = [&](frmRapport& rapport) {
        ++getoond;
        QTest::mouseClick(rapport.findChild<QPushButton*>(QStringLiteral("cmdPdf")),
                          Qt::LeftButton);
    };
    vragen.RapportVragen = [&] {
        frmRapport::Vragen v;
        v.KiesBestand = [&](QWidget*, const QString&) { return pad; };
        v.Afdrukken = [](QWidget*, QPrinter&) { return false; };
        v.Meld = [&](QWidget*, const QString& tekst) { gemeld << tekst; };
        return v;
    };
    Leraarsdeur deur(instellingen, std::make_unique<Opslagslot>(instellingen), vragen);
    frmVoortgang* overzicht = deur.Open();
    QVERIFY(overzicht);
    auto* knop = overzicht->findChild<QPushButton*>(QStringLiteral("cmdRapport"));
    QVERIFY(knop);
    // For the class: no report, a word why.
    QTest::mouseClick(knop, Qt::LeftButton);
    // With no child chosen, the button shows no report and gives exactly one message.
    QCOMPARE(getoond, 0);
    QCOMPARE(gemeld.size(), 1);
    QVERIFY(overzicht->KiesKind(QStringLiteral("Fenna")));
    QTest::mouseClick(knop, Qt::LeftButton);
    QCOMPARE(getoond, 1);
    // A successful save reports the chosen path.
    QCOMPARE(gemeld.last(), QStringLiteral("Het rapport staat in %1.").arg(pad));
    QVERIFY(LeesPdf(pad).Tekst.contains(QStringLiteral("Naam: Fenna")));
    // Locked, the report is not made.
    deur.Sleutel().Vergrendel();
    QTest::mouseClick(knop, Qt::LeftButton);
    QCOMPARE(getoond, 1);
}

QTEST_MAIN(tst_Ouderrapport)
#include "tst_Ouderrapport.moc"
