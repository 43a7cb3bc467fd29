#include "Diplomaomgeving.h"
#include "basis/Etiket.h"
#include "diploma/Oorkondevlak.h"
#include "diploma/frmTafeldiploma.h"
#include "fakes/NepStem.h"
#include "spraak/Voorlezer.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

namespace
{

Diplomainstelling Toets(QVector<int> tafels, int aantal, int perSom = 0, int totaal = 0,
                        int minstens = 0)
{
    Diplomainstelling d;
    d.Tafels = tafels;
    d.Aantal = aantal;
    d.SecondenPerSom = perSom;
    d.SecondenTotaal = totaal;
    d.MinstensJuist = minstens;
    return d;
}

QString Poppler(const QString& programma, const QStringList& argumenten)
{
    QProcess proces;
    proces.start(programma, argumenten);
    if (!proces.waitForFinished(30000) || proces.exitCode() != 0)
        return QStringLiteral("(%1 faalde: %2)")
            .arg(programma, QString::fromLocal8Bit(proces.readAllStandardError()));
    return QString::fromUtf8(proces.readAllStandardOutput());
}

} // namespace

// The diploma test: the sheet the teacher set, typed without a verdict, the sums and the time
// left, the score at the end; the certificate on the screen and as a PDF of one A4 page.
class tst_frmTafeldiploma : public QObject
{
    Q_OBJECT
private slots:
    void init() { Omgeving = std::make_unique<Diplomaomgeving>(); }
    void cleanup() { Scherm.reset(); }

    void verloop_data();
    void verloop();
    void hetKleineDiplomaZonderFouten();
    void nietGeslaagdOefentDeFouteSommen();
    void hetBladIsOpTijd();
    void pdfVanEenA4MetDeNaam();
    void voorgelezenTeltDeTijdNaDeVraag();

private:
    template <class T> T* Vind(const char* naam) const
    {
        return Scherm->findChild<T*>(QLatin1String(naam));
    }
    void Open(const Diplomainstelling& instelling, const QString& naam = QStringLiteral("Noor"))
    {
        Scherm = std::make_unique<frmTafeldiploma>(naam, instelling, Omgeving->diensten);
        Scherm->show();
        QApplication::setActiveWindow(Scherm.get());
        QVERIFY(QTest::qWaitForWindowActive(Scherm.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Scherm->Toestand(), frmTafeldiploma::Stand::Bezig);
    }
    // One sum: r right after 2 s, s right after 5 s, f wrong, t the clock's ticks until it ran
    // out (with a limit per sum).
    void Beantwoord(QChar hoe)
    {
        const QString vraag = Vind<Etiket>("lblVraag")->text();
        if (hoe == QLatin1Char('t')) {
            for (int tik = 0; tik < 8 && Vind<Etiket>("lblVraag")->text() == vraag &&
                              Scherm->Toestand() == frmTafeldiploma::Stand::Bezig;
                 ++tik) {
                Omgeving->tijd.Ms += 1000;
                Scherm->tmrTijd_Timer();
            }
            return;
        }
        Omgeving->tijd.Ms += hoe == QLatin1Char('s') ? 5000 : 2000;
        const QString uitkomst = Uitkomst(vraag);
        QTest::keyClicks(Vind<QLineEdit>("txtAntwoord"),
                         hoe == QLatin1Char('f') ? uitkomst + QStringLiteral("0") : uitkomst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    void Maak(const QString& verloop)
    {
        for (const QChar hoe : verloop)
            Beantwoord(hoe);
    }

    std::unique_ptr<Diplomaomgeving> Omgeving;
    std::unique_ptr<frmTafeldiploma> Scherm;
};

// A table of sheets and how the child went through them: the score, the verdict, the wrong
// sums listed, and each answer handed on as game 7.
void tst_frmTafeldiploma::verloop_data()
{
    QTest::addColumn<Diplomainstelling>("instelling");
    QTest::addColumn<QString>("verloop");
    QTest::addColumn<int>("juist");
    QTest::addColumn<bool>("geslaagd");
    QTest::addColumn<int>("fout");
    QTest::newRow("tafel van 7, alles juist") << Toets({7}, 0) << "rrrrrrrrrr" << 10 << true << 0;
    QTest::newRow("één fout") << Toets({7}, 0) << "rrrfrrrrrr" << 9 << false << 1;
    QTest::newRow("één fout, minstens 9")
        << Toets({7}, 0, 0, 0, 9) << "rrrfrrrrrr" << 9 << true << 1;
    QTest::newRow("traag zonder grens") << Toets({7}, 0) << "ssssssssss" << 10 << true << 0;
    QTest::newRow("traag met 3 s per som") << Toets({7}, 0, 3) << "rrsrrrrrrr" << 9 << false << 1;
    QTest::newRow("de tijd van een som loopt af")
        << Toets({7}, 0, 4) << "rrrrtrrrrr" << 9 << false << 1;
    QTest::newRow("een blad van 12") << Toets({2, 9}, 12) << "rrrrrrrrrrrr" << 12 << true << 0;
}

void tst_frmTafeldiploma::verloop()
{
    QFETCH(Diplomainstelling, instelling);
    QFETCH(QString, verloop);
    QFETCH(int, juist);
    QFETCH(bool, geslaagd);
    QFETCH(int, fout);
    Open(instelling);
    QCOMPARE(Scherm->Blad().size(), verloop.size());
    Maak(verloop);
    QCOMPARE(Scherm->Toestand(),
             geslaagd ? frmTafeldiploma::Stand::Geslaagd : frmTafeldiploma::Stand::NietGeslaagd);
    QCOMPARE(Scherm->Uitkomst().Juist, juist);
    QCOMPARE(Vind<QTreeWidget>("lstFout")->topLevelItemCount(), geslaagd ? 0 : fout);
    QCOMPARE(Omgeving->gegevens.Gegeven.size(), verloop.size());
    for (const auto& a : Omgeving->gegevens.Gegeven)
        QCOMPARE(a.Antwoord.Spel, 7);
    QCOMPARE(Omgeving->gegevens.Diplomalijst.size(), 1);
    QCOMPARE(Omgeving->gegevens.Diplomalijst.first().Geslaagd, geslaagd);
    QCOMPARE(Omgeving->gegevens.Diplomalijst.first().Juist, juist);
    QCOMPARE(Omgeving->gegevens.Diplomalijst.first().Instelling, instelling.Geordend());
}

// The teacher's defaults: the small diploma, each sum once, no time limit, no mistakes. No
// sound and no verdict during the test; the sums and the time left on the screen; passed,
// the certificate with applause and the diploma kept with its date.
void tst_frmTafeldiploma::hetKleineDiplomaZonderFouten()
{
    Open(Diplomainstelling());
    QCOMPARE(Vind<Etiket>("lblNog")->text(), QStringLiteral("nog 60 sommen"));
    QCOMPARE(Vind<Etiket>("lblTijd")->text(), QStringLiteral("tijd 0:00"));
    QSet<int> tafels;
    for (const Tafelsom& som : Scherm->Blad())
        tafels.insert(som.Tafel);
    QCOMPARE(tafels, (QSet<int>{1, 2, 3, 4, 5, 10}));
    Maak(QStringLiteral("rrrrr"));
    QCOMPARE(Vind<Etiket>("lblNog")->text(), QStringLiteral("nog 55 sommen"));
    Scherm->tmrTijd_Timer();
    QCOMPARE(Vind<Etiket>("lblTijd")->text(), QStringLiteral("tijd 0:10"));
    QVERIFY(Omgeving->geluid.Gespeeld.isEmpty());
    Maak(QString(55, QLatin1Char('r')));
    QCOMPARE(Scherm->Toestand(), frmTafeldiploma::Stand::Geslaagd);
    QCOMPARE(Omgeving->geluid.Gespeeld, QList<Geluid::Effect>{Geluid::Effect::Applaus});
    auto* oorkonde = Vind<Oorkondevlak>("picOorkonde");
    QVERIFY(oorkonde->isVisible());
    QCOMPARE(oorkonde->Inhoud().Naam, QStringLiteral("Noor"));
    QCOMPARE(oorkonde->Inhoud().Juist, 60);
    QCOMPARE(oorkonde->Inhoud().DuurMs, 120000);
    QCOMPARE(oorkonde->Inhoud().Datum,
             QDateTime::fromMSecsSinceEpoch(Omgeving->gegevens.Nu).date());
    QCOMPARE(Omgeving->gegevens.Diplomalijst.first().TijdstipMs, Omgeving->gegevens.Nu);
    QCOMPARE(Omgeving->gegevens.DiplomaVan, QStringList{QStringLiteral("Noor")});
    QTest::mouseClick(Vind<QPushButton>("cmdAfdrukken"), Qt::LeftButton);
    QCOMPARE(Omgeving->afdruk.Gedrukt, 1);
}

// Not passed: the wrong sums with their answers, and "Oefen door elkaar" asks for practice
// on them over the test's tables.
void tst_frmTafeldiploma::nietGeslaagdOefentDeFouteSommen()
{
    Open(Toets({4}, 0));
    const Tafelsom derde = Scherm->Blad()[2];
    Maak(QStringLiteral("rrfrrrrrrr"));
    QCOMPARE(Scherm->Toestand(), frmTafeldiploma::Stand::NietGeslaagd);
    QCOMPARE(Vind<QTreeWidget>("lstFout")->topLevelItem(0)->text(0), derde.Verbetering());
    QVERIFY(!Vind<Oorkondevlak>("picOorkonde")->isVisible());
    QSignalSpy oefenen(Scherm.get(), &frmTafeldiploma::DoorElkaarGekozen);
    QTest::mouseClick(Vind<QPushButton>("cmdDoorElkaar"), Qt::LeftButton);
    QCOMPARE(oefenen.count(), 1);
    QCOMPARE(oefenen.first().at(0).value<QVector<Tafelsom>>(), QVector<Tafelsom>{derde});
    QCOMPARE(oefenen.first().at(1).value<QVector<int>>(), QVector<int>{4});
}

// With a time for the whole sheet, the time left counts down and the sheet ends when it is
// out; the sums not reached count as wrong.
void tst_frmTafeldiploma::hetBladIsOpTijd()
{
    Open(Toets({5}, 10, 0, 30));
    QCOMPARE(Vind<Etiket>("lblTijd")->text(), QStringLiteral("nog 0:30 tijd"));
    Maak(QStringLiteral("rrrr"));
    Scherm->tmrTijd_Timer();
    QCOMPARE(Vind<Etiket>("lblTijd")->text(), QStringLiteral("nog 0:22 tijd"));
    Omgeving->tijd.Ms += 22000;
    Scherm->tmrTijd_Timer();
    QCOMPARE(Scherm->Toestand(), frmTafeldiploma::Stand::NietGeslaagd);
    QCOMPARE(Scherm->Uitkomst().Juist, 4);
    QCOMPARE(Vind<QTreeWidget>("lstFout")->topLevelItemCount(), 6);
}

// Read aloud, the sum's own limit and its answer's time start once the sum has been heard: a
// child who listens is not slower than one who reads; the verdict waits for the end.
void tst_frmTafeldiploma::voorgelezenTeltDeTijdNaDeVraag()
{
    NepStem stem;
    Voorlezer lezer(stem);
    lezer.ZetAan(true);
    Omgeving->diensten.voorlezer = &lezer;
    Open(Toets({7}, 2, 3));
    const QString eerste = Vind<Etiket>("lblVraag")->text();
    // The instruction first; the sum waits for it, then is read, and the clock waits for both.
    QCOMPARE(stem.Gezegd.size(), 1);
    for (int tik = 0; tik < 4; ++tik) {
        Omgeving->tijd.Ms += 1000;
        Scherm->tmrTijd_Timer();
    }
    stem.Uitgesproken();
    QCOMPARE(stem.Gezegd.size(), 2);
    QVERIFY2(stem.Gezegd.last().startsWith(QStringLiteral("hoeveel is ")),
             qPrintable(stem.Gezegd.join(QLatin1Char('|'))));
    QVERIFY(stem.Gezegd.last().contains(QStringLiteral("keer")));
    for (int tik = 0; tik < 4; ++tik) {
        Omgeving->tijd.Ms += 1000;
        Scherm->tmrTijd_Timer();
    }
    QCOMPARE(Vind<Etiket>("lblVraag")->text(), eerste);
    stem.Uitgesproken();
    Omgeving->tijd.Ms += 1500;
    QTest::keyClicks(Vind<QLineEdit>("txtAntwoord"), Uitkomst(eerste));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!Omgeving->gegevens.Gegeven.isEmpty());
    QCOMPARE(Omgeving->gegevens.Gegeven.last().Antwoord.DuurMs, qint64(1500));
    // No verdict per sum: nothing but the next question is said.
    QVERIFY(!stem.Gezegd.contains(QStringLiteral("goed zo")));
}

// "Opslaan als PDF": one A4 page with the name as typed, "Tafeldiploma" and the tables.
void tst_frmTafeldiploma::pdfVanEenA4MetDeNaam()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    QVERIFY2(!pdftotext.isEmpty() && !pdfinfo.isEmpty(), "poppler-utils ontbreekt (setup.sh)");
    QTemporaryDir map;
    const QString naam = QStringLiteral("  Zoë-Lynn O'Neill ");
    Open(Toets({10}, 0), naam);
    Maak(QString(10, QLatin1Char('r')));
    QCOMPARE(Scherm->Toestand(), frmTafeldiploma::Stand::Geslaagd);
    Omgeving->afdruk.Pad = map.filePath(QStringLiteral("diploma.pdf"));
    QTest::mouseClick(Vind<QPushButton>("cmdPdf"), Qt::LeftButton);
    QVERIFY(
        Omgeving->afdruk.Voorstel.endsWith(QStringLiteral("Tafeldiploma Zoë-Lynn O'Neill.pdf")));
    QVERIFY(QFile::exists(Omgeving->afdruk.Pad));
    QVERIFY(Omgeving->meldingen.Getoond.isEmpty());

    const QString info = Poppler(pdfinfo, {Omgeving->afdruk.Pad});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    const QString tekst = Poppler(pdftotext, {Omgeving->afdruk.Pad, QStringLiteral("-")});
    QVERIFY2(tekst.contains(QStringLiteral("Zoë-Lynn O'Neill")), qPrintable(tekst));
    QVERIFY(tekst.contains(QStringLiteral("Tafeldiploma")));
    QVERIFY(tekst.contains(QStringLiteral("de tafel van 10")));
    QVERIFY(tekst.contains(QStringLiteral("10 van de 10 sommen juist")));
    QCOMPARE(tekst.count(QLatin1Char('\f')), 1);

    // A file that cannot be written is told, not lost silently.
    Omgeving->afdruk.Pad = map.filePath(QStringLiteral("geen/map/diploma.pdf"));
    QTest::mouseClick(Vind<QPushButton>("cmdPdf"), Qt::LeftButton);
    QCOMPARE(Omgeving->meldingen.Getoond.size(), 1);
}

QTEST_MAIN(tst_frmTafeldiploma)
#include "tst_frmTafeldiploma.moc"
