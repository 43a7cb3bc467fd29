#include "basis/Achtergrondvlak.h"
#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Kader.h"
#include "basis/Opmaak.h"
#include "basis/Schaal.h"
#include "basis/Vorm.h"
#include "fakes/NepSpeler.h"
#include "fakes/NepStem.h"
#include "fakes/NepToeval.h"
#include "menu/frmMenu.h"
#include "music/frmMuziek.h"
#include "spraak/Voorlezer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

class tst_frmMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void laadstapStartDeStartmelodieOpnieuw();
    void tegelsLiggenOpHunGekleurdVak_data();
    void tegelsLiggenOpHunGekleurdVak();
    void tegelToontZijnUitlegEnDeRandWistHem();
    void vanTegelNaarAnderBesturingBlijftUitlegStaan_data();
    void vanTegelNaarAnderBesturingBlijftUitlegStaan();
    void handwijzerAlleenOpDeZesTegels();
    void ontwerpInHetMiddenVanEenGeheelVenster();
    void okZonderKeuzeSpeeltIersDeuntje2();
    void keuzeWachtOpOk();
    void kiezerToontGewoneKnoppen();
    void muziekknopZetMuziekUitEnAan();
    void knoppenMeldenHunKeuze();
    void sluitenVanafHetBureaubladGaatNaarHetAfscheid();
    void voortgangsknopLigtVrijEnOpentHetOverzicht();
    void voorleesknopSchakeltEnLeestDeTegels();
    void mijnTafelsOnderDeLinkerkolomMetEenNaam();

private:
    // The design area: every place below is measured from its corner.
    QWidget* Vlak() const
    {
        return static_cast<Achtergrondvlak*>(Menu->centralWidget())->Ontwerp();
    }
    template <class T> T* Vind(const char* naam) const { return Opmaak::Vind<T>(Vlak(), naam); }
    QString Uitleg() const { return Vind<Etiket>("lblUitleg")->text(); }
    // The pointer arrives at point p of the screen, over whatever lies there.
    void Beweeg(QPoint p) const { QTest::mouseMove(Vlak(), p); }

    std::unique_ptr<NepSpeler> Speler;
    std::unique_ptr<NepToeval> Toeval;
    std::unique_ptr<frmMuziek> Muziek;
    std::unique_ptr<frmMenu> Menu;
};

void tst_frmMenu::initTestCase()
{
    QApplication::setStyle("Fusion");
}

void tst_frmMenu::init()
{
    Speler = std::make_unique<NepSpeler>();
    Toeval = std::make_unique<NepToeval>();
    Muziek = std::make_unique<frmMuziek>(*Speler, *Toeval);
    Speler->Log.clear();
    Menu = std::make_unique<frmMenu>(*Muziek);
    Menu->move(0, 0);
    Menu->resize(900, 650);
    Menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(Menu.get()));
}

void tst_frmMenu::cleanup()
{
    Menu.reset();
    Muziek.reset();
}

// Showing the menu plays the start tune again from its beginning, and starts clean.
void tst_frmMenu::laadstapStartDeStartmelodieOpnieuw()
{
    QCOMPARE(Speler->Log, QStringList({"bestand cooleys.mid", "speel", "stop", "speel"}));
    QCOMPARE(Uitleg(), QString());
    QVERIFY(Vind<Kader>("fraMuziek")->isHidden());
    QCOMPARE(Vind<QLineEdit>("txtNaam")->text(), QString());
    QCOMPARE(Menu->windowTitle(), QString("   ZORUDUZU"));
}

// Each tile sits on its own coloured square with a margin of that colour around it.
void tst_frmMenu::tegelsLiggenOpHunGekleurdVak_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("tegel");
    QTest::addColumn<QPoint>("vak");
    QTest::addColumn<QColor>("kleur");
    QTest::newRow("0 leerling") << 0 << QRect(32, 88, 92, 93) << QPoint(24, 80)
                                << QColor(0, 255, 0);
    QTest::newRow("1 ballon") << 1 << QRect(192, 80, 92, 101) << QPoint(184, 80)
                              << QColor(255, 224, 192);
    QTest::newRow("2 vraagteken") << 2 << QRect(192, 208, 92, 101) << QPoint(184, 208)
                                  << QColor(192, 192, 255);
    QTest::newRow("3 hoed") << 3 << QRect(32, 336, 92, 101) << QPoint(24, 336)
                            << QColor(0, 255, 255);
    QTest::newRow("4 rekensom") << 4 << QRect(32, 208, 92, 101) << QPoint(24, 208)
                                << QColor(0, 0, 255);
    QTest::newRow("5 rekensom2") << 5 << QRect(192, 336, 92, 101) << QPoint(184, 336)
                                 << QColor(255, 255, 0);
}

void tst_frmMenu::tegelsLiggenOpHunGekleurdVak()
{
    QFETCH(int, index);
    QFETCH(QRect, tegel);
    QFETCH(QPoint, vak);
    QFETCH(QColor, kleur);
    const QByteArray naam = QString("img01(%1)").arg(index).toLatin1();
    const QByteArray vorm = QString("shp01(%1)").arg(index).toLatin1();
    QCOMPARE(Vind<Beeld>(naam)->geometry(), tegel);
    QCOMPARE(Vind<Vorm>(vorm)->geometry(), QRect(vak, QSize(105, 105)));
    const QImage beeld = Vlak()->grab().toImage();
    // Border red, then the tile's colour in the margin below the tile.
    QCOMPARE(beeld.pixelColor(vak + QPoint(0, 50)), QColor(255, 0, 0));
    QCOMPARE(beeld.pixelColor(vak + QPoint(50, 101)), kleur);
    QCOMPARE(Vind<Beeld>(naam)->accessibleName(), frmMenu::Uitleg(index));
}

// The hat tile writes its description; its coloured margin counts as bare screen.
void tst_frmMenu::tegelToontZijnUitlegEnDeRandWistHem()
{
    const QRect hoed = Vind<Beeld>("img01(3)")->geometry();
    Beweeg(hoed.center());
    QCOMPARE(Uitleg(), QString("klik op de hoed met het juiste antwoord"));
    Beweeg(QPoint(hoed.left() - 4, hoed.center().y()));
    QCOMPARE(Uitleg(), QString());
    Beweeg(hoed.center());
    QCOMPARE(Uitleg(), QString("klik op de hoed met het juiste antwoord"));
    // The bar behind the picture buttons is a shape as well.
    const QRect balk = Vind<Vorm>("Shape1")->geometry();
    Beweeg(QPoint(balk.left() + 4, balk.top() + 3));
    QCOMPARE(Uitleg(), QString());
}

// From a tile onto another picture, a label, the name box or the chooser: text stays.
void tst_frmMenu::vanTegelNaarAnderBesturingBlijftUitlegStaan_data()
{
    QTest::addColumn<QString>("doel");
    QTest::newRow("leraar") << "imgMenu";
    QTest::newRow("label") << "Label4";
    QTest::newRow("naamvak") << "txtNaam";
    QTest::newRow("knop") << "imgInfo";
    QTest::newRow("keuzekader") << "fraMuziek";
    QTest::newRow("keuzeoptie") << "Option4";
}

void tst_frmMenu::vanTegelNaarAnderBesturingBlijftUitlegStaan()
{
    QFETCH(QString, doel);
    Menu->imgMuziek2_Click();
    Beweeg(Vind<Beeld>("img01(1)")->geometry().center());
    QCOMPARE(Uitleg(), frmMenu::Uitleg(1));
    auto* besturing = Opmaak::Vind<QWidget>(Vlak(), doel);
    Beweeg(besturing->mapTo(Vlak(), QPoint(besturing->width() / 2, besturing->height() - 4)));
    QCOMPARE(Vlak()->childAt(
                 besturing->mapTo(Vlak(), QPoint(besturing->width() / 2, besturing->height() - 4))),
             besturing);
    QCOMPARE(Uitleg(), QString("klik op de ballon met het juiste antwoord"));
}

// The hand pointer shows over the six tiles and nowhere else.
void tst_frmMenu::handwijzerAlleenOpDeZesTegels()
{
    int tegels = 0;
    for (QWidget* w : Vlak()->findChildren<QWidget*>()) {
        const bool tegel = w->objectName().startsWith("img01(");
        QCOMPARE(w->cursor().shape() == Qt::BitmapCursor, tegel);
        if (tegel) {
            ++tegels;
            QVERIFY(!w->cursor().pixmap().isNull());
        }
    }
    QCOMPARE(tegels, 6);
    QVERIFY(!Vlak()->testAttribute(Qt::WA_SetCursor));
    QVERIFY(!Menu->testAttribute(Qt::WA_SetCursor));
}

// In a window larger than the design the design stands in the middle, the gradient
// covers the whole window, and the band around the design is bare screen.
void tst_frmMenu::ontwerpInHetMiddenVanEenGeheelVenster()
{
    auto* vlak = static_cast<Achtergrondvlak*>(Menu->centralWidget());
    QCOMPARE(vlak->size(), QSize(900, 650));
    QCOMPARE(Vlak()->pos(), QPoint(25, 35));
    QCOMPARE(Vlak()->pos(), Schaal::Ontwerphoek(vlak->size()));
    const QImage beeld = vlak->grab().toImage();
    for (const QPoint& hoek : {QPoint(1, 1), QPoint(898, 1), QPoint(1, 648), QPoint(898, 648)})
        QVERIFY2(beeld.pixelColor(hoek) != QColor(255, 224, 192),
                 qPrintable(QString("%1,%2").arg(hoek.x()).arg(hoek.y())));
    QVERIFY(beeld.pixelColor(1, 648).lightness() > beeld.pixelColor(898, 1).lightness() + 60);

    Beweeg(Vind<Beeld>("img01(3)")->geometry().center());
    QCOMPARE(Uitleg(), frmMenu::Uitleg(3));
    QTest::mouseMove(vlak, QPoint(5, 300));
    QCOMPARE(Uitleg(), QString());
}

// "O.K." without a pick right after start-up plays tune 7, 20 times.
void tst_frmMenu::okZonderKeuzeSpeeltIersDeuntje2()
{
    Menu->imgMuziek2_Click();
    QTest::mouseClick(Vind<QPushButton>("cmdMuziekKeuze"), Qt::LeftButton);
    QVERIFY(Speler->Bestand.endsWith("/Geluid/pipeswed.mid"));
    QCOMPARE(Speler->AantalKeer, 20);
    QCOMPARE(Speler->Toestand(), int(MediaSpeler::Speelt));
    QVERIFY(Vind<Kader>("fraMuziek")->isHidden());
    QVERIFY(Vind<Beeld>("imgMuziek2")->isEnabled());
}

// Picking "piano-muziek" only records it; "O.K." then plays furelise2.mid 20 times.
void tst_frmMenu::keuzeWachtOpOk()
{
    auto* noten = Vind<Beeld>("imgMuziek2");
    QTest::mouseClick(noten, Qt::LeftButton);
    QVERIFY(Vind<Kader>("fraMuziek")->isVisible());
    QVERIFY(!noten->isEnabled());
    QTest::mouseClick(noten, Qt::LeftButton); // disabled: no second opening
    Speler->Log.clear();
    auto* piano = Vind<QRadioButton>("Option4");
    QCOMPARE(piano->text(), QString("piano-muziek"));
    QTest::mouseClick(piano, Qt::LeftButton);
    QVERIFY(piano->isChecked());
    QCOMPARE(Muziek->txtMuziek(), QString("4"));
    QCOMPARE(Speler->Log, QStringList());
    QVERIFY(!noten->isEnabled());
    QTest::mouseClick(Vind<QPushButton>("cmdMuziekKeuze"), Qt::LeftButton);
    QCOMPARE(Speler->Log, QStringList({"stop", "bestand furelise2.mid", "keer 20", "speel"}));
    QVERIFY(noten->isEnabled());
    // The chooser keeps its pick for the next opening.
    Menu->imgMuziek2_Click();
    QVERIFY(piano->isChecked());
}

// The chooser's caption is navy on light yellow, but that look is the frame's alone: its
// options and "O.K." draw the ordinary black text, "O.K." on an ordinary button face.
void tst_frmMenu::kiezerToontGewoneKnoppen()
{
    Menu->imgMuziek2_Click();
    auto* kader = Vind<Kader>("fraMuziek");
    QCOMPARE(kader->TitelKleur(), QColor(0, 0, 128));
    QCOMPARE(kader->Achtergrond(), QColor(255, 255, 192));
    auto tel = [](const QImage& beeld, auto soort) {
        int aantal = 0;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x)
                aantal += soort(beeld.pixelColor(x, y)) ? 1 : 0;
        return aantal;
    };
    auto blauwig = [](const QColor& k) {
        return k.blue() > k.red() + 60 && k.blue() > k.green() + 60;
    };
    auto donker = [](const QColor& k) { return k.red() < 60 && k.green() < 60 && k.blue() < 60; };
    for (const char* naam : {"Option6", "Option1", "Option2", "Option7", "Option4", "Option5",
                             "Option3", "cmdMuziekKeuze"}) {
        const QImage beeld = Vind<QWidget>(naam)->grab().toImage();
        QVERIFY2(tel(beeld, blauwig) == 0, naam);
        QVERIFY2(tel(beeld, donker) > 10, naam);
    }
    auto* ok = Vind<QPushButton>("cmdMuziekKeuze");
    QCOMPARE(ok->palette().color(QPalette::Button),
             QApplication::palette().color(QPalette::Button));
    QVERIFY(!ok->font().bold());
}

// The loudspeaker switches the music off and on again.
void tst_frmMenu::muziekknopZetMuziekUitEnAan()
{
    auto* luidspreker = Vind<Beeld>("imgMuziek");
    QCOMPARE(luidspreker->toolTip(), QString("GELUID : aan / uit"));
    QTest::mouseClick(luidspreker, Qt::LeftButton);
    QCOMPARE(Speler->Toestand(), int(MediaSpeler::Gestopt));
    QTest::mouseClick(luidspreker, Qt::LeftButton);
    QCOMPARE(Speler->Toestand(), int(MediaSpeler::Speelt));
}

// Tiles, the info button and the close button tell the shell what was chosen.
void tst_frmMenu::knoppenMeldenHunKeuze()
{
    QSignalSpy tegel(Menu.get(), &frmMenu::TegelGekozen);
    QSignalSpy info(Menu.get(), &frmMenu::InfoGekozen);
    QSignalSpy sluiten(Menu.get(), &frmMenu::SluitenGekozen);
    QTest::mouseClick(Vind<Beeld>("img01(4)"), Qt::LeftButton);
    QTest::mouseClick(Vind<Beeld>("imgInfo"), Qt::LeftButton);
    QTest::keyClicks(Vind<QLineEdit>("txtNaam"), "  Lotte ");
    QTest::mouseClick(Vind<Beeld>("imgSluiten"), Qt::LeftButton);
    QCOMPARE(tegel.count(), 1);
    QCOMPARE(tegel.at(0).at(0).toInt(), 4);
    QCOMPARE(info.count(), 1);
    QCOMPARE(sluiten.count(), 1);
    QCOMPARE(sluiten.at(0).at(0).toString(), QString("  Lotte "));
}

// Alt+F4 or a close button offered by the desktop takes the way out through the farewell.
void tst_frmMenu::sluitenVanafHetBureaubladGaatNaarHetAfscheid()
{
    QSignalSpy sluiten(Menu.get(), &frmMenu::SluitenGekozen);
    QVERIFY(Menu->close());
    QCOMPARE(sluiten.count(), 1);
}

// The progress button lies in free space, clear of every control (the open tune chooser
// too); it and Ctrl+Shift+V, also from the name box, ask for the overview.
void tst_frmMenu::voortgangsknopLigtVrijEnOpentHetOverzicht()
{
    Menu->imgMuziek2_Click();
    auto* knop = Vind<Beeld>("imgVoortgang");
    QCOMPARE(knop->geometry(), QRect(184, 447, 36, 36));
    for (QWidget* w : Vlak()->findChildren<QWidget*>()) {
        if (w == knop || !w->isVisibleTo(Menu.get()) || w->parentWidget() != Vlak())
            continue;
        QVERIFY2(!w->geometry().intersects(knop->geometry()), qPrintable(w->objectName()));
    }
    QVERIFY(knop->cursor().shape() != Qt::BitmapCursor);
    QSignalSpy voortgang(Menu.get(), &frmMenu::VoortgangGekozen);
    QTest::mouseClick(knop, Qt::LeftButton);
    QCOMPARE(voortgang.count(), 1);
    QApplication::setActiveWindow(Menu.get());
    QVERIFY(QTest::qWaitForWindowActive(Menu.get()));
    auto* naam = Vind<QLineEdit>("txtNaam");
    naam->setFocus();
    QTest::keyClicks(naam, "Vera");
    QTest::keyClick(naam, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(voortgang.count(), 2);
    QCOMPARE(naam->text(), QStringLiteral("Vera"));
}

// The switch "voorlezen" lies beside the name box, clear of every control but the teacher's
// picture behind it (as the name box is); a click turns it on and off, and its picture and
// accessible description follow. On, a tile's description is read once as it appears, and
// the name box's prompt as the box takes the focus.
void tst_frmMenu::voorleesknopSchakeltEnLeestDeTegels()
{
    auto* knop = Vind<Beeld>("imgVoorlezen");
    QCOMPARE(knop->geometry(), QRect(425, 514, 36, 36));
    for (QWidget* w : Vlak()->findChildren<QWidget*>()) {
        if (w == knop || w->objectName() == "imgMenu" || !w->isVisibleTo(Menu.get()) ||
            w->parentWidget() != Vlak())
            continue;
        QVERIFY2(!w->geometry().intersects(knop->geometry()), qPrintable(w->objectName()));
    }
    QVERIFY(Vlak()->rect().contains(knop->geometry()));
    QCOMPARE(knop->toolTip(), QStringLiteral("VOORLEZEN : aan / uit"));
    QCOMPARE(knop->accessibleName(), QStringLiteral("voorlezen"));
    QCOMPARE(knop->accessibleDescription(), QStringLiteral("uit"));
    const QImage uit = knop->pixmap().toImage();
    // Without a voice behind it, the switch does nothing.
    QTest::mouseClick(knop, Qt::LeftButton);
    QCOMPARE(knop->accessibleDescription(), QStringLiteral("uit"));

    NepStem stem;
    Voorlezer lezer(stem);
    Menu->KoppelVoorlezer(lezer);
    Menu->img01_MouseMove(2);
    QTest::mouseClick(knop, Qt::LeftButton);
    QVERIFY(lezer.Aan());
    QCOMPARE(knop->accessibleDescription(), QStringLiteral("aan"));
    QVERIFY(knop->pixmap().toImage() != uit);
    Menu->img01_MouseMove(1);
    Menu->img01_MouseMove(1);
    Menu->img01_MouseMove(3);
    QApplication::setActiveWindow(Menu.get());
    QVERIFY(QTest::qWaitForWindowActive(Menu.get()));
    Vind<QLineEdit>("txtNaam")->setFocus();
    QCOMPARE(stem.Gezegd,
             (QStringList{"voorlezen staat aan", "klik op de ballon met het juiste antwoord",
                          "klik op de hoed met het juiste antwoord", "Tik je naam in"}));
    QTest::mouseClick(knop, Qt::LeftButton);
    QVERIFY(!lezer.Aan());
    QCOMPARE(knop->accessibleDescription(), QStringLiteral("uit"));
    QCOMPARE(knop->pixmap().toImage(), uit);
    QCOMPARE(stem.Gezegd.last(), QStringLiteral("(stil)"));
}

// The star mirrors the overview's button below the left column of tiles, lies clear of every
// control while the tune chooser is shut, and opens "Mijn tafels" only with a name typed.
void tst_frmMenu::mijnTafelsOnderDeLinkerkolomMetEenNaam()
{
    auto* knop = Vind<Beeld>("imgMijnTafels");
    auto* voortgang = Vind<Beeld>("imgVoortgang");
    QCOMPARE(knop->geometry(), QRect(24, 447, 36, 36));
    QCOMPARE(knop->y(), voortgang->y());
    QCOMPARE(knop->x() - Vind<Vorm>("shp01(0)")->x(), voortgang->x() - Vind<Vorm>("shp01(1)")->x());
    for (QWidget* w : Vlak()->findChildren<QWidget*>()) {
        if (w == knop || !w->isVisibleTo(Menu.get()) || w->parentWidget() != Vlak())
            continue;
        QVERIFY2(!w->geometry().intersects(knop->geometry()), qPrintable(w->objectName()));
    }
    QSignalSpy mijn(Menu.get(), &frmMenu::MijnTafelsGekozen);
    QVERIFY(!knop->isEnabled());
    QCOMPARE(knop->toolTip(), QStringLiteral("Tik eerst je naam in op het menu."));
    QTest::mouseClick(knop, Qt::LeftButton);
    Menu->imgMijnTafels_Click();
    QCOMPARE(mijn.count(), 0);
    auto* naam = Vind<QLineEdit>("txtNaam");
    QTest::keyClicks(naam, "Vera");
    QVERIFY(knop->isEnabled());
    QCOMPARE(knop->accessibleName(), QStringLiteral("Mijn tafels"));
    QTest::mouseClick(knop, Qt::LeftButton);
    QCOMPARE(mijn.count(), 1);
    // Tab reaches it last, after the overview's button.
    QApplication::setActiveWindow(Menu.get());
    QVERIFY(QTest::qWaitForWindowActive(Menu.get()));
    voortgang->setFocus();
    QTest::keyClick(voortgang, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), knop);
    QTest::keyClick(knop, Qt::Key_Return);
    QCOMPARE(mijn.count(), 2);
}

QTEST_MAIN(tst_frmMenu)
#include "tst_frmMenu.moc"
