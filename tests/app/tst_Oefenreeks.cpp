#include "app/Leerstanden.h"
#include "app/Spelkeuze.h"
#include "app/Spelverslag.h"
#include "exercise/Diensten.h"
#include "fakes/NepGeluid.h"
#include "fakes/NepMeldingen.h"
#include "fakes/NepOpslag.h"
#include "fakes/NepSpeler.h"
#include "fakes/NepTijd.h"
#include "fakes/NepToeval.h"
#include "games/spel1/frmPlommel1.h"
#include "music/frmMuziek.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <random>

// The typing game with the practice switch on, the real record of the child behind it and
// the draws scripted from a seed: a child who keeps missing one sum meets it again after two
// to four other questions, series after series, and still answers most questions right.
class tst_Oefenreeks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void eenGemisteSomKomtTerug_data();
    void eenGemisteSomKomtTerug();
};

void tst_Oefenreeks::initTestCase()
{
    QApplication::setStyle("Fusion");
    QLocale::setDefault(QLocale::c());
}

void tst_Oefenreeks::eenGemisteSomKomtTerug_data()
{
    QTest::addColumn<unsigned>("zaad");
    QTest::addColumn<int>("gemist");
    QTest::newRow("8 x 5, zaad 1") << 1u << 8;
    QTest::newRow("3 x 5, zaad 2") << 2u << 3;
    QTest::newRow("10 x 5, zaad 3") << 3u << 10;
}

void tst_Oefenreeks::eenGemisteSomKomtTerug()
{
    QFETCH(unsigned, zaad);
    QFETCH(int, gemist);
    NepToeval toeval;
    std::mt19937 bron(zaad);
    for (int i = 0; i < 5000; ++i)
        toeval.Trekkingen << std::uniform_real_distribution<double>(0, 1)(bron);
    NepMeldingen meldingen;
    NepGeluid geluid;
    NepSpeler speler;
    NepTijd tijd;
    NepOpslag opslag;
    frmMuziek muziek{speler, toeval};
    Leerstanden kennis;
    Spelverslag verslag(opslag, "Anna", &kennis);
    Spelkeuze keuze(kennis.Van("Anna"), toeval);
    const Diensten diensten{toeval, meldingen, geluid, muziek, tijd, verslag, keuze};
    auto scherm = std::make_unique<frmPlommel1>(diensten);
    scherm->show();
    const auto vind = [&scherm](const char* naam) {
        return scherm->findChild<QWidget*>(QString::fromLatin1(naam));
    };
    const auto klik = [&](const char* naam) {
        QTest::mouseClick(vind(naam), Qt::LeftButton, {}, QPoint(8, vind(naam)->height() / 2));
    };

    scherm->findChild<QAction*>("mnuInstellen")->trigger();
    klik("chkOefenen");
    klik("cmdSluiten");

    const int reeksen = 6;
    QList<int> gesteld;
    int juist = 0;
    for (int reeks = 0; reeks < reeksen; ++reeks) {
        klik("cmdStart");
        for (int vraag = 0; vraag < 10; ++vraag) {
            const QStringList delen = static_cast<QLabel*>(vind("lblVraag"))->text().split(" x ");
            QCOMPARE(delen.value(1), QString("5"));
            const int getal = delen.value(0).toInt();
            gesteld << getal;
            const bool fout = getal == gemist;
            juist += fout ? 0 : 1;
            QTest::keyClicks(vind("txtAntwoord"), fout ? "0" : QString::number(5 * getal));
            klik("cmdControleer");
            klik("cmdVolgende");
        }
        QCOMPARE(meldingen.Getoond.size(), reeks + 1);
        scherm->findChild<QAction*>("mnuOpnieuw")->trigger();
    }
    QCOMPARE(opslag.Bewaarde.size(), 10 * reeksen);

    // Every meeting of the missed sum after the first comes after two to four others, within
    // a series and across two.
    QList<int> plaatsen;
    for (int i = 0; i < gesteld.size(); ++i)
        if (gesteld[i] == gemist)
            plaatsen << i;
    QVERIFY2(!plaatsen.isEmpty(), "the sum never came");
    for (int i = 1; i < plaatsen.size(); ++i) {
        const int tussen = plaatsen[i] - plaatsen[i - 1] - 1;
        QVERIFY2(tussen >= 2 && tussen <= 4,
                 qPrintable(QString("%1 others between meetings %2 and %3")
                                .arg(tussen)
                                .arg(plaatsen[i - 1])
                                .arg(plaatsen[i])));
    }
    // Back until the end: the last meeting is at most four questions from the end.
    QVERIFY(gesteld.size() - 1 - plaatsen.last() <= 4);
    // Series after series, and never twice in a row.
    for (int reeks = 1; reeks < reeksen; ++reeks)
        QVERIFY(gesteld.mid(10 * reeks, 10).count(gemist) >= 2);
    for (int i = 1; i < gesteld.size(); ++i)
        QVERIFY(gesteld[i] != gesteld[i - 1]);
    // Most answers are right: the child still meets the sums it knows.
    QVERIFY2(juist >= 0.6 * gesteld.size(), qPrintable(QString::number(juist)));
    QVERIFY(QSet<int>(gesteld.begin(), gesteld.end()).size() >= 8);
}

QTEST_MAIN(tst_Oefenreeks)
#include "tst_Oefenreeks.moc"
