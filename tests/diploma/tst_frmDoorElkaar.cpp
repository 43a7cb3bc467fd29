#include "Diplomaomgeving.h"
#include "basis/Etiket.h"
#include "diploma/frmDoorElkaar.h"
#include "fakes/NepStem.h"
#include "spraak/Voorlezer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <memory>

// Mixed practice: typed as in game 1, the correction at once after a wrong answer or a
// time-out, the series on its bar, the questions from the chosen tables.
class tst_frmDoorElkaar : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Omgeving = std::make_unique<Diplomaomgeving>();
        Scherm = std::make_unique<frmDoorElkaar>(QStringLiteral("Noor"), QVector<int>{3, 6}, true,
                                                 true, Eerst, Omgeving->diensten);
        Scherm->show();
        QApplication::setActiveWindow(Scherm.get());
        QVERIFY(QTest::qWaitForWindowActive(Scherm.get()));
        Eerst.clear();
    }
    void cleanup() { Scherm.reset(); }

    void oordeel_data();
    void oordeel();
    void geenGetal();
    void eenHeleReeks();
    void eerstDeFouteSommen();
    void voorgelezen();

private:
    template <class T> T* Vind(const char* naam) const
    {
        return Scherm->findChild<T*>(QLatin1String(naam));
    }
    QString Vraag() const { return Vind<Etiket>("lblVraag")->text(); }
    // Types `tekst` and presses Enter, as a child does.
    void Antwoord(const QString& tekst)
    {
        QTest::keyClicks(Vind<QLineEdit>("txtAntwoord"), tekst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Enter once the double-click interval of "Volgende" has passed.
    void Volgende()
    {
        Omgeving->tijd.Ms += 2000;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    std::unique_ptr<Diplomaomgeving> Omgeving;
    std::unique_ptr<frmDoorElkaar> Scherm;
    QVector<Tafelsom> Eerst;
};

// Right, wrong and too late: the verdict's sound, the record handed on as game 8, and the
// correction "a x b = c" only where the answer was not right.
void tst_frmDoorElkaar::oordeel_data()
{
    QTest::addColumn<QString>("soort");
    QTest::newRow("juist") << "juist";
    QTest::newRow("fout") << "fout";
    QTest::newRow("tijd op") << "tijd";
}

void tst_frmDoorElkaar::oordeel()
{
    QFETCH(QString, soort);
    const QString vraag = Vraag();
    const QString uitkomst = Uitkomst(vraag);
    QVERIFY(!uitkomst.isEmpty());
    Omgeving->tijd.Ms += 1700;
    if (soort == QLatin1String("juist")) {
        Antwoord(uitkomst);
    } else if (soort == QLatin1String("fout")) {
        Antwoord(uitkomst + QStringLiteral("1"));
    } else {
        Vind<QCheckBox>("chkTijd")->setChecked(true);
        for (int tik = 0; tik < 11; ++tik)
            Scherm->tmrTijd_Timer();
    }
    QCOMPARE(Scherm->Toestand(), frmDoorElkaar::Stand::Oordeel);
    QCOMPARE(Omgeving->gegevens.Gegeven.size(), 1);
    const Antwoordrecord& r = Omgeving->gegevens.Gegeven.first().Antwoord;
    QCOMPARE(r.Spel, 8);
    QCOMPARE(r.Vraag, vraag);
    QCOMPARE(r.Oplossing, uitkomst);
    QCOMPARE(r.Juist, soort == QLatin1String("juist"));
    QCOMPARE(r.TijdOp, soort == QLatin1String("tijd"));
    if (soort != QLatin1String("tijd"))
        QCOMPARE(r.DuurMs, 1700);
    QCOMPARE(Omgeving->geluid.Gespeeld,
             QList<Geluid::Effect>{soort == QLatin1String("juist") ? Geluid::Effect::Goed
                                                                   : Geluid::Effect::Fout});
    QCOMPARE(Vind<Etiket>("lblVerbetering")->text(),
             soort == QLatin1String("juist") ? QString()
                                             : vraag + QStringLiteral(" = ") + uitkomst);
    QCOMPARE(Vind<QProgressBar>("prgReeks")->value(), 1);
    QCOMPARE(Vind<Etiket>("lblScore")->text(),
             QStringLiteral("je score : %1 op 1").arg(soort == QLatin1String("juist") ? 1 : 0));
    QVERIFY(Vind<QPushButton>("cmdVolgende")->isVisible());

    // Enter right after the verdict does not skip it; later it brings the next question.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Scherm->Toestand(), frmDoorElkaar::Stand::Oordeel);
    Volgende();
    QCOMPARE(Scherm->Toestand(), frmDoorElkaar::Stand::Vraag);
    QVERIFY(Vind<Etiket>("lblVerbetering")->text().isEmpty());
    QVERIFY(Vraag() != vraag);
}

// Letters are not an answer: game 1's box, and the question stays open.
void tst_frmDoorElkaar::geenGetal()
{
    Antwoord(QStringLiteral("abc"));
    QCOMPARE(Omgeving->meldingen.Getoond.size(), 1);
    QCOMPARE(Omgeving->meldingen.Getoond.first().tekst,
             QStringLiteral("Je mag enkel cijfers invullen !"));
    QCOMPARE(Scherm->Toestand(), frmDoorElkaar::Stand::Vraag);
    QVERIFY(Omgeving->gegevens.Gegeven.isEmpty());
    Antwoord(QString());
    QCOMPARE(Omgeving->meldingen.Getoond.last().tekst,
             QStringLiteral("Een antwoord intikken a.u.b. !"));
}

// Twenty questions from the chosen tables and kinds, the bar along, applause for all right.
void tst_frmDoorElkaar::eenHeleReeks()
{
    QSet<int> tafels;
    for (int i = 0; i < frmDoorElkaar::Reekslengte; ++i) {
        const Tafelsom som = Scherm->Opgave();
        tafels.insert(som.Tafel);
        QCOMPARE(som.Vraag(), Vraag());
        Antwoord(Uitkomst(Vraag()));
        QCOMPARE(Vind<QProgressBar>("prgReeks")->value(), i + 1);
        Volgende();
    }
    QCOMPARE(tafels, (QSet<int>{3, 6}));
    QCOMPARE(Scherm->Toestand(), frmDoorElkaar::Stand::Einde);
    QCOMPARE(Vind<Etiket>("lblScore")->text(), QStringLiteral("Klaar! je score : 20 op 20"));
    QCOMPARE(Omgeving->geluid.Gespeeld.last(), Geluid::Effect::Applaus);
    QCOMPARE(Omgeving->gegevens.Gegeven.size(), 20);
    // "Nog een reeks" starts again from the bar's beginning.
    QTest::mouseClick(Vind<QPushButton>("cmdOpnieuw"), Qt::LeftButton);
    QCOMPARE(Vind<QProgressBar>("prgReeks")->value(), 0);
    QCOMPARE(Scherm->Toestand(), frmDoorElkaar::Stand::Vraag);
}

// The sums a diploma test found wrong come first, in their order.
void tst_frmDoorElkaar::eerstDeFouteSommen()
{
    Scherm.reset();
    const QVector<Tafelsom> fout{{Antwoordrecord::Soort::Maal, 7, 8},
                                 {Antwoordrecord::Soort::Deel, 6, 9}};
    Scherm = std::make_unique<frmDoorElkaar>(QStringLiteral("Noor"), QVector<int>{6, 7}, true, true,
                                             fout, Omgeving->diensten);
    Scherm->show();
    QApplication::setActiveWindow(Scherm.get());
    QVERIFY(QTest::qWaitForWindowActive(Scherm.get()));
    QCOMPARE(Vraag(), QStringLiteral("8 x 7"));
    Antwoord(QStringLiteral("56"));
    Volgende();
    QCOMPARE(Vraag(), QStringLiteral("54 : 6"));
}

// Read aloud: the tables as the series starts, the sum, and after a wrong answer "fout" with
// the correction the screen shows, in words; the clock waits until the sum was heard.
void tst_frmDoorElkaar::voorgelezen()
{
    Scherm.reset();
    NepStem stem;
    Voorlezer lezer(stem);
    lezer.ZetAan(true);
    Omgeving->diensten.voorlezer = &lezer;
    const QVector<Tafelsom> eerst{{Antwoordrecord::Soort::Maal, 7, 8}};
    Scherm = std::make_unique<frmDoorElkaar>(QStringLiteral("Noor"), QVector<int>{7}, true, false,
                                             eerst, Omgeving->diensten);
    Scherm->show();
    QApplication::setActiveWindow(Scherm.get());
    QVERIFY(QTest::qWaitForWindowActive(Scherm.get()));
    QCOMPARE(stem.Gezegd.size(), 1);
    QCOMPARE(stem.Gezegd.first(), QStringLiteral("Oefen door elkaar: de tafel van zeven, maal"));
    stem.Uitgesproken();
    QCOMPARE(stem.Gezegd.last(), QStringLiteral("hoeveel is acht keer zeven"));
    Omgeving->tijd.Ms += 3000;
    stem.Uitgesproken();
    Omgeving->tijd.Ms += 1200;
    Antwoord(QStringLiteral("54"));
    QCOMPARE(Omgeving->gegevens.Gegeven.last().Antwoord.DuurMs, qint64(1200));
    QVERIFY2(stem.Gezegd.last().startsWith(QStringLiteral("fout, acht keer zeven is "
                                                          "zesenvijftig")),
             qPrintable(stem.Gezegd.last()));
}

QTEST_MAIN(tst_frmDoorElkaar)
#include "tst_frmDoorElkaar.moc"
