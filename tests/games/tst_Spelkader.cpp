#include "Spelomgeving.h"
#include "basis/Kader.h"
#include "exercise/Ogen.h"
#include "exercise/frmOefening.h"
#include "games/Spellen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>
#include <memory>

class tst_Spelkader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void venster_data();
    void venster();
    void openingsprentIsGeladen_data();
    void openingsprentIsGeladen();
    void menu_data();
    void menu();
    void paneel_data();
    void paneel();
    void paneelLaatDeKnoppenVrij_data();
    void paneelLaatDeKnoppenVrij();
    void muziekItems();
    void hulpOpentHetHelpvensterVanDitSpel_data();
    void hulpOpentHetHelpvensterVanDitSpel();
    void afsluitenEnSluitknopVanHetBureaublad();
    void herstelBereidtOgenEnTitelVoor();
    void startenVerbergtDeOpeningsprentEnDeKnop_data();
    void startenVerbergtDeOpeningsprentEnDeKnop();

private:
    void Maak(int nummer);
    template <class T> T* Vind(const char* naam) { return scherm->findChild<T*>(naam); }

    std::unique_ptr<Spelomgeving> omgeving;
    QPointer<frmOefening> scherm;
};

void tst_Spelkader::initTestCase()
{
    QApplication::setStyle("Fusion");
}

void tst_Spelkader::init()
{
    omgeving = std::make_unique<Spelomgeving>();
}

void tst_Spelkader::cleanup()
{
    delete scherm;
    omgeving.reset();
}

void tst_Spelkader::Maak(int nummer)
{
    scherm = MaakSpel(nummer, omgeving->diensten);
    QVERIFY(scherm);
    scherm->show();
}

// Every game window: its name, caption, no control box, maximised, grey, eyes in place,
// and in the Ready state with "Starten" and the hidden panel.
void tst_Spelkader::venster_data()
{
    SpelKolom();
}

void tst_Spelkader::venster()
{
    QFETCH(int, nummer);
    Maak(nummer);
    QCOMPARE(scherm->objectName(), QString("frmPlommel%1").arg(nummer));
    QCOMPARE(scherm->Nummer(), nummer);
    QCOMPARE(scherm->windowTitle(), QString("  ZORUDUZU"));
    const Qt::WindowFlags vlaggen = scherm->windowFlags();
    QVERIFY(vlaggen.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!vlaggen.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!vlaggen.testFlag(Qt::WindowMinMaxButtonsHint));
    QVERIFY(!vlaggen.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(scherm->windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(scherm->testAttribute(Qt::WA_DeleteOnClose));

    auto* ogen = scherm->findChild<Ogen*>();
    QVERIFY(ogen);
    QCOMPARE(ogen->parentWidget(), Ontwerpvlak(scherm));
    QCOMPARE(ogen->pos(), QPoint(256, 8));
    QVERIFY(ogen->isVisible());

    auto* start = Vind<QPushButton>("cmdStart");
    QCOMPARE(start->geometry(), QRect(64, 8, 129, 53));
    QVERIFY(start->isVisible() && start->isEnabled());
    QCOMPARE(start->text(), QString("Starten"));
    QCOMPARE(start->palette().color(QPalette::Button), QColor(0, 255, 0));
    QCOMPARE(start->font().pointSizeF(), 21.75);
    QVERIFY(Vind<QWidget>("fraInstellen")->isHidden());
    QVERIFY(Vind<QLabel>("lblVraag2")->isHidden());
    QCOMPARE(Vind<QLabel>("lblVraag2")->text(), QString("5"));
    QCOMPARE(scherm->txtOperand, QString("x"));
    QCOMPARE(scherm->txtMaximaalGetal, QString("9"));
    QCOMPARE(scherm->txtAantalOefn, QString("10"));

    // Playing, without the opening picture, games 1, 3, 5 and 6 draw the gradient over the
    // whole window, lightest at the bottom left; 2 and 4 are plain grey. The background
    // alone, without the controls:
    scherm->cmdStart_Click();
    QWidget* vlak = scherm->centralWidget();
    vlak->resize(1000, 700);
    QImage achtergrond(vlak->size(), QImage::Format_RGB32);
    vlak->render(&achtergrond, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const bool verloop = nummer != 2 && nummer != 4;
    for (const QPoint& punt : {QPoint(998, 1), QPoint(900, 650), QPoint(425, 300), QPoint(1, 698)})
        QCOMPARE(achtergrond.pixelColor(punt) != QColor(224, 224, 224), verloop);
    if (verloop)
        QVERIFY(achtergrond.pixelColor(1, 698).lightness() >
                achtergrond.pixelColor(998, 1).lightness() + 60);
}

// The Ready state shows the game's opening picture, loaded from the Beeld folder.
void tst_Spelkader::openingsprentIsGeladen_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("prent");
    QTest::addColumn<QSize>("maat");
    QTest::newRow("spel 1, de leraar") << 1 << "img01" << QSize(432, 528);
    QTest::newRow("spel 1, de leerling") << 1 << "img03" << QSize(321, 397);
    QTest::newRow("spel 2") << 2 << "img01" << QSize(801, 537);
    QTest::newRow("spel 3") << 3 << "img02" << QSize(801, 537);
    QTest::newRow("spel 4") << 4 << "img01" << QSize(561, 537);
    QTest::newRow("spel 5") << 5 << "img01" << QSize(785, 537);
    QTest::newRow("spel 6") << 6 << "img01" << QSize(785, 537);
}

void tst_Spelkader::openingsprentIsGeladen()
{
    QFETCH(int, nummer);
    QFETCH(QString, prent);
    QFETCH(QSize, maat);
    Maak(nummer);
    auto* beeld = scherm->findChild<QLabel*>(prent);
    QVERIFY(beeld);
    QVERIFY(beeld->isVisible());
    QCOMPARE(beeld->size(), maat);
    QVERIFY2(!beeld->pixmap().isNull(), "the picture file was not loaded");
}

// The game menu: one menu, its six items and three lines in order.
void tst_Spelkader::menu_data()
{
    SpelKolom();
}

void tst_Spelkader::menu()
{
    QFETCH(int, nummer);
    Maak(nummer);
    const auto menus = scherm->menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus[0]->text(), QString("Menu : ZORUDUZU gebruiken"));
    QCOMPARE(menus[0]->menu()->objectName(), QString("mnuMenu"));
    QStringList gevonden;
    for (QAction* item : menus[0]->menu()->actions())
        gevonden << item->objectName() + (item->isSeparator() ? "" : "=" + item->text());
    QCOMPARE(gevonden,
             (QStringList{"mnuOpnieuw=Opnieuw beginnen", "lijn1", "mnuInstellen=Instellingen",
                          "mnuHelp=Hulp bij ZORUDUZU", "lijn2", "mnuMuziek=Muziek aan / uit",
                          "mnuMuziek2=Andere muziek", "lijjn3", "mnuAfsluiten=Afsluiten"}));
}

// The settings panel: its shape per game, the scroll bar mirrored in txtTafel at once,
// the kind and the table applied only by "Sluiten", which resets the screen.
void tst_Spelkader::paneel_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QRect>("vak");
    QTest::addColumn<QRect>("sluiten");
    QTest::addColumn<int>("klokY");
    // With the clock the practice switch's row lies above "Sluiten"; without it "Sluiten"
    // stands beside the switch (tst_Oefenschakelaar).
    const QRect smal(32, 8, 193, 0), breed(32, 8, 290, 241);
    QTest::newRow("spel 1") << 1 << smal.adjusted(0, 0, 0, 5295 / 15)
                            << QRect(56, 4560 / 15, 81, 37) << 3240;
    QTest::newRow("spel 2") << 2 << breed << QRect(193, 197, 81, 37) << 0;
    QTest::newRow("spel 3") << 3 << smal.adjusted(0, 0, 0, 5415 / 15)
                            << QRect(56, 4680 / 15, 81, 37) << 3360;
    QTest::newRow("spel 4") << 4 << breed << QRect(193, 197, 81, 37) << 0;
    QTest::newRow("spel 5") << 5 << breed << QRect(193, 197, 81, 37) << 0;
    QTest::newRow("spel 6") << 6 << breed << QRect(193, 197, 81, 37) << 0;
}

void tst_Spelkader::paneel()
{
    QFETCH(int, nummer);
    QFETCH(QRect, vak);
    QFETCH(QRect, sluiten);
    QFETCH(int, klokY);
    Maak(nummer);
    auto* paneel = Vind<Kader>("fraInstellen");
    QCOMPARE(paneel->geometry(), vak);
    QCOMPARE(paneel->Titel(), QString("Instellingen"));
    QCOMPARE(paneel->Achtergrond(), QColor(255, 255, 192));
    QCOMPARE(paneel->TitelKleur(), QColor(0, 0, 192));
    // "Sluiten" draws the ordinary black of a button, not the panel's caption colour.
    QCOMPARE(Vind<QPushButton>("cmdSluiten")->palette().color(QPalette::ButtonText),
             QApplication::palette().color(QPalette::ButtonText));
    QCOMPARE(Vind<QPushButton>("cmdSluiten")->geometry(), sluiten);
    auto* klok = Vind<QCheckBox>("chkTijd");
    QCOMPARE(klok != nullptr, klokY != 0);
    QCOMPARE(Vind<QLabel>("Label1") != nullptr, klokY != 0);
    if (klok) {
        QCOMPARE(klok->pos(), QPoint(16, klokY / 15));
        QVERIFY(klok->isChecked());
    }

    scherm->findChild<QAction*>("mnuInstellen")->trigger();
    QVERIFY(paneel->isVisible());
    // The panel lies over "Starten" in the top left corner.
    QCOMPARE(Ontwerpvlak(scherm)->childAt(70, 20), paneel);

    auto* balk = Vind<QScrollBar>("scrTafels");
    QCOMPARE(balk->minimum(), 1);
    QCOMPARE(balk->maximum(), 10);
    QCOMPARE(balk->value(), 5);
    balk->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    balk->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(Vind<QLineEdit>("txtTafel")->text(), QString("7"));
    QCOMPARE(Vind<QLabel>("lblVraag2")->text(), QString("5"));
    QTest::mouseClick(Vind<QRadioButton>("optDeel"), Qt::LeftButton);
    QVERIFY(!Vind<QRadioButton>("optMaal")->isChecked());
    QCOMPARE(scherm->txtOperand, QString("x"));

    QTest::mouseClick(Vind<QPushButton>("cmdSluiten"), Qt::LeftButton);
    QVERIFY(paneel->isHidden());
    QCOMPARE(Vind<QLabel>("lblVraag2")->text(), QString("7"));
    QCOMPARE(scherm->txtOperand, QString(":"));
    QVERIFY(Vind<QPushButton>("cmdStart")->isVisible());
}

// The open panel leaves every button of the game free where a child clicks it ("Starten" aside,
// which it covers by design): the middle of each, and "Sluiten" lies on none of them.
void tst_Spelkader::paneelLaatDeKnoppenVrij_data()
{
    QTest::addColumn<int>("nummer");
    for (int nummer = 1; nummer <= 6; ++nummer)
        QTest::newRow(qPrintable(QString("spel %1").arg(nummer))) << nummer;
}

void tst_Spelkader::paneelLaatDeKnoppenVrij()
{
    QFETCH(int, nummer);
    Maak(nummer);
    scherm->findChild<QAction*>("mnuInstellen")->trigger();
    auto* paneel = Vind<Kader>("fraInstellen");
    QVERIFY(paneel->isVisible());
    QWidget* vlak = Ontwerpvlak(scherm);
    const QRect sluiten(paneel->mapTo(vlak, QPoint()) + Vind<QPushButton>("cmdSluiten")->pos(),
                        Vind<QPushButton>("cmdSluiten")->size());
    int getoetst = 0;
    for (QPushButton* knop : vlak->findChildren<QPushButton*>()) {
        if (paneel->isAncestorOf(knop) || knop->objectName() == QLatin1String("cmdStart"))
            continue;
        const QRect vak(knop->mapTo(vlak, QPoint()), knop->size());
        const QRect midden =
            vak.adjusted(vak.width() / 4, vak.height() / 4, -vak.width() / 4, -vak.height() / 4);
        QVERIFY2(!paneel->geometry().intersects(midden), qPrintable(knop->objectName()));
        QVERIFY2(!sluiten.intersects(vak), qPrintable(knop->objectName()));
        ++getoetst;
    }
    // Games 1 to 4 have "Juist ?" or "Volgende" or both; the card games none.
    QCOMPARE(getoetst > 0, nummer <= 4);
}

// "Muziek aan / uit" and "Andere muziek" reach the music holder.
void tst_Spelkader::muziekItems()
{
    Maak(2);
    omgeving->speler.Log.clear();
    scherm->findChild<QAction*>("mnuMuziek")->trigger();
    QCOMPARE(omgeving->speler.Log, QStringList{"stop"});
    omgeving->speler.Log.clear();
    omgeving->toeval.Trekkingen = {0.0};
    scherm->findChild<QAction*>("mnuMuziek2")->trigger();
    QCOMPARE(omgeving->muziek.txtMuziek(), QString("1"));
    QCOMPARE(omgeving->speler.Log.value(0), QString("stop"));
    QVERIFY(omgeving->speler.Log.contains("speel"));
}

// "Hulp bij ZORUDUZU" opens the help window of this game beside it; asked again, it brings
// that same window to the front.
void tst_Spelkader::hulpOpentHetHelpvensterVanDitSpel_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("venster");
    QTest::newRow("spel 1") << 1 << "frmHelp";
    QTest::newRow("spel 4") << 4 << "frmHelp4";
}

void tst_Spelkader::hulpOpentHetHelpvensterVanDitSpel()
{
    QFETCH(int, nummer);
    QFETCH(QString, venster);
    Maak(nummer);
    auto helpvensters = [&venster] {
        QList<QWidget*> gevonden;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == venster && w->isVisible())
                gevonden << w;
        return gevonden;
    };
    scherm->findChild<QAction*>("mnuHelp")->trigger();
    const auto open = helpvensters();
    QCOMPARE(open.size(), 1);
    scherm->findChild<QAction*>("mnuHelp")->trigger();
    QCOMPARE(helpvensters(), open);
    QVERIFY(scherm->isVisible());
    // It stands above the game: the desktop keeps it in front of it.
    QCOMPARE(open.first()->windowHandle()->transientParent(), scherm->windowHandle());
    qDeleteAll(open);
}

// "Afsluiten" asks the shell to go back; a close from the desktop does the same, while a
// close by the program itself closes the screen.
void tst_Spelkader::afsluitenEnSluitknopVanHetBureaublad()
{
    Maak(1);
    QSignalSpy afsluiten(scherm.data(), &frmOefening::AfsluitenGekozen);
    scherm->findChild<QAction*>("mnuAfsluiten")->trigger();
    QCOMPARE(afsluiten.size(), 1);

    // What the window manager sends for Alt+F4 or its close button.
    QCloseEvent vanBuiten;
    QSpontaneKeyEvent::setSpontaneous(&vanBuiten);
    qApp->notify(scherm, &vanBuiten);
    QVERIFY(!vanBuiten.isAccepted());
    QVERIFY(scherm);
    QVERIFY(scherm->isVisible());
    QTRY_COMPARE(afsluiten.size(), 2);

    scherm->close();
    QTRY_VERIFY(!scherm);
}

// Every reset prepares the title ticker from the caption of that moment; the ticker
// turns the caption every 600 ms.
void tst_Spelkader::herstelBereidtOgenEnTitelVoor()
{
    Maak(1);
    QCOMPARE(scherm->tmrTitel.interval(), 600);
    QVERIFY(scherm->tmrTitel.isActive());
    QCOMPARE(scherm->Titel.Titel(), QString(30, ' ') + "  ZORUDUZU");
    scherm->tmrTitel_Timer();
    const QString gedraaid = scherm->windowTitle();
    QCOMPARE(gedraaid, scherm->Titel.Titel());
    scherm->findChild<QAction*>("mnuOpnieuw")->trigger();
    QCOMPARE(scherm->Titel.Titel(), QString(30, ' ') + gedraaid);
}

// Games 3, 5 and 6 show their frame; their own game is not here yet, so "Starten" stays.
// Every game's "Starten" takes its opening picture and itself away, and a reset brings
// both back.
void tst_Spelkader::startenVerbergtDeOpeningsprentEnDeKnop_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("opening");
    QTest::newRow("spel 1") << 1 << "img03";
    QTest::newRow("spel 2") << 2 << "img01";
    QTest::newRow("spel 3") << 3 << "img02";
    QTest::newRow("spel 4") << 4 << "img01";
    QTest::newRow("spel 5") << 5 << "img01";
    QTest::newRow("spel 6") << 6 << "img01";
}

void tst_Spelkader::startenVerbergtDeOpeningsprentEnDeKnop()
{
    QFETCH(int, nummer);
    QFETCH(QString, opening);
    Maak(nummer);
    auto* prent = scherm->findChild<QLabel*>(opening);
    QVERIFY(prent->isVisible());
    QTest::mouseClick(Vind<QPushButton>("cmdStart"), Qt::LeftButton);
    QVERIFY(Vind<QPushButton>("cmdStart")->isHidden());
    QVERIFY(prent->isHidden());
    Vind<QAction>("mnuOpnieuw")->trigger();
    QVERIFY(Vind<QPushButton>("cmdStart")->isVisible());
    QVERIFY(prent->isVisible());
}

QTEST_MAIN(tst_Spelkader)
#include "tst_Spelkader.moc"
