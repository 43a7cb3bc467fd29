/*
 * Exercises the layer that turns a table of Besturing rows into Qt widgets. Each row names a
 * control, its kind, its parent, its place and size in twips, its text, its colours in &H00BBGGRR
 * form and its letter, and Opmaak::PasToe builds the whole table onto a screen widget. The tests
 * then fetch controls by name and type through Opmaak::Vind, or as indexed arrays through
 * VindReeks, and check geometry, palette, stacking order, frames and the pixels actually painted.
 * Etiket, Beeld and Kader are checked for self-sizing text, click and press signals, and frame
 * captions. Hoofd runs either the QtTest suite or, when an environment variable is set, a lookup
 * of a name no control has, for a child process to observe.
 */
#include "basis/Etiket.h"
#include "basis/Kleuren.h"
#include "basis/Opmaak.h"

#include "basis/Beeld.h"
#include "basis/Kader.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

// Each slot is one QtTest case, and a slot ending in _data fills the rows for the slot of the same
// name.
class tst_Opmaak : public QObject
{
    Q_OBJECT
private slots:
    void kleurenHebbenRoodInDeLaagsteByte_data();
    void kleurenHebbenRoodInDeLaagsteByte();
    void twipsWordenPixels();
    void tabelMaaktBesturingenMetNaamPlaatsEnLetter();
    void vroegereRijLigtBovenEnVenstersBovenLichteBesturingen();
    void zelfMaatLabelGroeitMetZijnTekst();
    void zelfMaatLabelHoudtDeRandVanZijnUitlijning_data();
    void zelfMaatLabelHoudtDeRandVanZijnUitlijning();
    void onbekendeNaamStoptHetProgrammaMetDeNaam();
    void reeksWordtGevondenEnKlikGeeftDeIndex();
    void klikOpEenGetalInEenPlaatvakIsAlleenVanHetGetal();
    void muisNeerMetElkeKnop();
    void plaatsInTwips();
    void randenEnOndoorzichtigeLabels();
    void vasteRandIsZwartOokBijGekleurdeTekst();
    void kaderHoudtZijnKleurenVoorZich_data();
    void kaderHoudtZijnKleurenVoorZich();
    void kaderTekentZijnVlakEnTitel();
};

namespace
{

// Read with red in the lowest byte, this is QColor(255, 255, 192), the colour
// kaderHoudtZijnKleurenVoorZich expects as Option1's own background.
constexpr quint32 Lichtgeel = 0x00C0FFFF;

// A frame as the tune chooser and the settings panel have it, with a button and a scroll
// bar that bring no look of their own, and options that bring some.
void BouwKader(QWidget& scherm)
{
    using S = Besturing::Soort;
    // The screen's plain Arial 12 is what controls without a Letter of their own fall back on,
    // such as the button that kaderTekentZijnVlakEnTitel checks for a non-bold letter.
    scherm.setFont(QFont("Arial", 12));
    // The four rows after the frame name it with In("fraMuziek"), so their Op positions are
    // measured from the frame's corner, as tabelMaaktBesturingenMetNaamPlaatsEnLetter shows for
    // txtTafel.
    Opmaak::PasToe(&scherm, {
                                Besturing("fraMuziek", S::Kader)
                                    .Op(240, 360)
                                    .Maat(2295, 3375)
                                    .Tekst("Kies uit :")
                                    .Achtergrond(Lichtgeel)
                                    .Voorgrond(0x00800000)
                                    .Letter(12, Besturing::Vet),
                                Besturing("Option1", S::Optie)
                                    .In("fraMuziek")
                                    .Op(120, 360)
                                    .Maat(1815, 270)
                                    .Tekst("Iers deuntje 1")
                                    .Achtergrond(Lichtgeel)
                                    .Letter(12),
                                Besturing("optMaal", S::Optie)
                                    .In("fraMuziek")
                                    .Op(120, 720)
                                    .Maat(1815, 375)
                                    .Tekst("maaltafel")
                                    .Achtergrond(Lichtgeel)
                                    .Voorgrond(0x00C00000)
                                    .Letter(14.25, Besturing::Vet),
                                Besturing("scrTafels", S::Schuifbalk)
                                    .In("fraMuziek")
                                    .Op(120, 1200)
                                    .Maat(1455, 375)
                                    .Bereik(1, 10, 5),
                                Besturing("cmdMuziekKeuze", S::Knop)
                                    .In("fraMuziek")
                                    .Op(720, 2880)
                                    .Maat(855, 375)
                                    .Tekst("O.K."),
                            });
}

} // namespace

// &H00BBGGRR values must come out with red taken from the lowest byte.
void tst_Opmaak::kleurenHebbenRoodInDeLaagsteByte_data()
{
    QTest::addColumn<quint32>("bbggrr");
    QTest::addColumn<QColor>("verwacht");
    QTest::newRow("rood") << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("blauw") << 0x00FF0000u << QColor(0, 0, 255);
    // 0x00C0E0FF holds blue C0, green E0 and red FF, so the expected colour is (255, 224, 192);
    // reading the value as 0xRRGGBB would swap red and blue.
    QTest::newRow("perzik") << 0x00C0E0FFu << QColor(255, 224, 192);
    QTest::newRow("donkerblauw") << 0x00C00000u << QColor(0, 0, 192);
}

void tst_Opmaak::kleurenHebbenRoodInDeLaagsteByte()
{
    QFETCH(quint32, bbggrr);
    QFETCH(QColor, verwacht);
    QCOMPARE(Kleuren::Kleur(bbggrr), verwacht);
}

void tst_Opmaak::twipsWordenPixels()
{
    // The three cases fit 15 twips per pixel: 1455 / 15 = 97 and 7455 / 15 = 497, and zero twips
    // stays zero pixels.
    QCOMPARE(Kleuren::NaarPixels(1455), 97);
    QCOMPARE(Kleuren::NaarPixels(7455), 497);
    QCOMPARE(Kleuren::NaarPixels(0), 0);
}

void tst_Opmaak::tabelMaaktBesturingenMetNaamPlaatsEnLetter()
{
    QWidget scherm;
    using S = Besturing::Soort;
    Opmaak::PasToe(
        &scherm,
        {
            Besturing("fraInstellen", S::Kader).Op(480, 120).Maat(2895, 3615).Tekst("Instellingen"),
            Besturing("txtTafel", S::Tekstvak)
                .In("fraInstellen")
                .Op(1920, 840)
                .Maat(555, 525)
                .Tekst("5")
                .Letter(18, Besturing::Vet)
                .AlleenLezen()
                .MaxLengte(2),
            Besturing("cmdStart", S::Knop)
                .Op(960, 120)
                .Maat(1935, 795)
                .Tekst("Starten")
                .Achtergrond(0x0000FF00)
                .Verborgen(),
            Besturing("img02", S::Afbeelding).Maat(12015, 8055).VasteRand(),
        });
    auto* tafel = Opmaak::Vind<QLineEdit>(&scherm, "txtTafel");
    QCOMPARE(tafel->parentWidget()->objectName(), QString("fraInstellen"));
    // At 15 twips per pixel, Op(1920, 840) gives (128, 56) inside the frame and Maat(555, 525)
    // gives 37 x 35.
    QCOMPARE(tafel->geometry(), QRect(128, 56, 37, 35));
    QCOMPARE(tafel->text(), QString("5"));
    QVERIFY(tafel->isReadOnly());
    QCOMPARE(tafel->maxLength(), 2);
    // The row gives only a size and weight, yet the family comes out as Arial.
    QCOMPARE(tafel->font().family(), QString("Arial"));
    QVERIFY(tafel->font().bold());
    auto* start = Opmaak::Vind<QPushButton>(&scherm, "cmdStart");
    QVERIFY(start->isHidden());
    // Achtergrond on a button colours QPalette::Button, and 0x0000FF00 sets only the green byte,
    // giving (0, 255, 0).
    QCOMPARE(start->palette().color(QPalette::Button), QColor(0, 255, 0));
    auto* prent = Opmaak::Vind<QLabel>(&scherm, "img02");
    // VasteRand gives a single plain box line around the picture.
    QCOMPARE(prent->frameStyle(), int(QFrame::Box | QFrame::Plain));
}

void tst_Opmaak::vroegereRijLigtBovenEnVenstersBovenLichteBesturingen()
{
    QWidget scherm;
    using S = Besturing::Soort;
    Opmaak::PasToe(&scherm, {
                                Besturing("lblBoven", S::Label).Maat(1500, 1500),
                                Besturing("imgOnder", S::Afbeelding).Maat(1500, 1500),
                                Besturing("cmdKnop", S::Knop).Maat(1500, 1500),
                            });
    const auto volgorde = scherm.children(); // bottom first
    QStringList namen;
    for (QObject* kind : volgorde)
        namen << kind->objectName();
    // The table lists the label, then the image, then the button. The result puts the image below
    // the label, so among light controls an earlier row ends up on top, while the button lies
    // above both.
    QCOMPARE(namen, QStringList({"imgOnder", "lblBoven", "cmdKnop"}));
}

void tst_Opmaak::zelfMaatLabelGroeitMetZijnTekst()
{
    QWidget scherm;
    // Op(5520, 6000) puts the label at x = 5520 / 15 = 368. Maat(300, 510) is only 20 pixels wide,
    // much narrower than the name set below.
    Opmaak::PasToe(&scherm, {Besturing("lblNaam", Besturing::Soort::Label)
                                 .Op(5520, 6000)
                                 .Maat(300, 510)
                                 .Letter(21.75, Besturing::Vet)
                                 .ZelfMaat()});
    auto* naam = Opmaak::Vind<Etiket>(&scherm, "lblNaam");
    naam->setText("Maximiliaan-Alexander");
    // ZelfMaat lets the label widen to at least Qt's own size hint for the new text.
    QVERIFY(naam->width() >= naam->sizeHint().width());
    // A left-aligned label grows to the right, so its x stays where the design put it.
    QCOMPARE(naam->x(), 368);
    naam->setText("<b>x</b>");
    // Markup is shown as it stands, because the label keeps Qt::PlainText and "<b>" is never
    // interpreted.
    QCOMPARE(naam->textFormat(), Qt::PlainText);
}

// A label sized to its text keeps the edge its alignment names, for longer and shorter
// texts than its design box, and however often its text changes.
void tst_Opmaak::zelfMaatLabelHoudtDeRandVanZijnUitlijning_data()
{
    QTest::addColumn<int>("uitlijning");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("rand");
    // "1" is called shorter and "10000000" longer than the 100-pixel design box at this letter, so
    // each alignment is checked while the label both shrinks and grows.
    for (const QString& tekst : {QString("1"), QString("10000000")}) {
        const QString lang = tekst.size() > 1 ? "langer" : "korter";
        QTest::addRow("links, %s", qPrintable(lang)) << int(Qt::AlignLeft) << tekst << "links";
        QTest::addRow("rechts, %s", qPrintable(lang)) << int(Qt::AlignRight) << tekst << "rechts";
        QTest::addRow("midden, %s", qPrintable(lang)) << int(Qt::AlignHCenter) << tekst << "midden";
    }
}

void tst_Opmaak::zelfMaatLabelHoudtDeRandVanZijnUitlijning()
{
    QFETCH(int, uitlijning);
    QFETCH(QString, tekst);
    QFETCH(QString, rand);
    QWidget scherm;
    // Op(2595, 4200) and Maat(1500, 660) divide by 15 into the design box (173, 280, 100, 44) used
    // as ontwerp below.
    Besturing rij = Besturing("lblScore2", Besturing::Soort::Label)
                        .Op(2595, 4200)
                        .Maat(1500, 660)
                        .Letter(27.75, Besturing::Vet)
                        .ZelfMaat();
    // The AlignLeft rows call neither Rechts nor Midden and are still expected to hold the left
    // edge.
    if (uitlijning == Qt::AlignRight)
        rij.Rechts();
    else if (uitlijning == Qt::AlignHCenter)
        rij.Midden();
    Opmaak::PasToe(&scherm, {rij});
    auto* label = Opmaak::Vind<Etiket>(&scherm, "lblScore2");
    const QRect ontwerp(173, 280, 100, 44);
    // Setting the case's text, then "22", then the text again shows that the anchor stays put and
    // does not drift with each resize.
    for (const QString& t : {tekst, QString("22"), tekst}) {
        label->setText(t);
        // The width must equal the size hint exactly, which is stricter than the >= check in
        // zelfMaatLabelGroeitMetZijnTekst.
        QCOMPARE(label->width(), label->sizeHint().width());
        // A left edge must stay at x and a right edge at geometry().right(). A centre may move one
        // pixel either way, because an odd change in width cannot be split evenly.
        if (rand == "links")
            QCOMPARE(label->x(), ontwerp.left());
        else if (rand == "rechts")
            QCOMPARE(label->geometry().right(), ontwerp.right());
        else
            QVERIFY(qAbs(label->geometry().center().x() - ontwerp.center().x()) <= 1);
    }
    // Placed anew by the screen, it anchors where it now stands.
    label->move(400, 280);
    // daar is read after the move, so the checks below compare against where the label now stands,
    // not against ontwerp.
    const QRect daar = label->geometry();
    label->setText("333");
    if (rand == "links")
        QCOMPARE(label->x(), daar.left());
    else if (rand == "rechts")
        QCOMPARE(label->geometry().right(), daar.right());
    else
        QVERIFY(qAbs(label->geometry().center().x() - daar.center().x()) <= 1);
}

// A misspelled control name stops the program at once, naming the control, in every
// build; run in a child process of this test.
void tst_Opmaak::onbekendeNaamStoptHetProgrammaMetDeNaam()
{
    // The test starts its own executable again. Hoofd sees ZOEK_ONBEKENDE_BESTURING and looks up a
    // name no control has, instead of running the suite.
    QProcess kind;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert("ZOEK_ONBEKENDE_BESTURING", "1");
    kind.setProcessEnvironment(omgeving);
    kind.start(QCoreApplication::applicationFilePath(), {});
    // The thirty-second bound turns a child that hangs into a failed test instead of a stalled
    // run.
    QVERIFY(kind.waitForFinished(30000));
    // An exit through return or exit(), even with a non-zero code, is NormalExit, so CrashExit
    // requires the lookup to end the process abnormally.
    QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
    const QString fout = QString::fromUtf8(kind.readAllStandardError());
    // The child's stderr must name both the missing control and the requested type, and it is
    // printed as the failure message when either is absent.
    QVERIFY2(fout.contains("lblNergens"), qPrintable(fout));
    QVERIFY2(fout.contains("Etiket"), qPrintable(fout));
}

// An indexed array is found in index order, and a click on element i reaches the one
// handler with i.
void tst_Opmaak::reeksWordtGevondenEnKlikGeeftDeIndex()
{
    // A local receiver with an ordinary member function collects each index its handler is given,
    // in order of arrival.
    struct Ontvanger : QObject {
        QList<int> klikken;
        void picBallon_Click(int index) { klikken << index; }
    } ontvanger;
    QWidget scherm;
    std::vector<Besturing> tabel;
    // Reeks gives the element names, which the objectName check below shows are of the form
    // "picBallon(3)". The boxes stand 2400 twips, or 160 pixels, apart.
    for (int i = 0; i < 5; ++i)
        tabel.push_back(Besturing(Besturing::Reeks("picBallon", i), Besturing::Soort::Plaatvak)
                            .Op(120 + 2400 * i, 0)
                            .Maat(2175, 2775));
    Opmaak::PasToe(&scherm, tabel);
    // VindReeks fetches picBallon(0) to picBallon(4) in index order.
    const auto ballonnen = Opmaak::VindReeks<Beeld>(&scherm, "picBallon", 5);
    QCOMPARE(ballonnen.size(), size_t(5));
    QCOMPARE(ballonnen[3]->objectName(), QString("picBallon(3)"));
    // KoppelKlik connects each element's click to the one member function and passes that
    // element's index.
    Opmaak::KoppelKlik(ballonnen, &ontvanger, &Ontvanger::picBallon_Click);
    QTest::mouseClick(ballonnen[3], Qt::LeftButton);
    QTest::mouseClick(ballonnen[0], Qt::LeftButton);
    // Clicks on elements 3 and then 0 arrive as {3, 0}, so each connection carries its own index
    // and the order is kept.
    QCOMPARE(ontvanger.klikken, QList<int>({3, 0}));
}

// The number printed on a balloon is a control of its own: a click on it is its click
// alone, not also a click on the balloon beneath; a disabled picture gives no click.
void tst_Opmaak::klikOpEenGetalInEenPlaatvakIsAlleenVanHetGetal()
{
    QWidget scherm;
    // The label is made a child of the picture box with In, so it lies over it, 48 x 64 pixels in
    // from the box's corner.
    Opmaak::PasToe(&scherm,
                   {
                       Besturing("picBallon(0)", Besturing::Soort::Plaatvak).Maat(2175, 2775),
                       Besturing("lblBallon(0)", Besturing::Soort::Label)
                           .In("picBallon(0)")
                           .Op(720, 960)
                           .Maat(825, 840)
                           .Tekst("35"),
                   });
    // The screen is shown so that the simulated clicks reach visible widgets.
    scherm.show();
    auto* ballon = Opmaak::Vind<Beeld>(&scherm, "picBallon(0)");
    auto* getal = Opmaak::Vind<Etiket>(&scherm, "lblBallon(0)");
    QSignalSpy ballonKlik(ballon, &Klikbaar::Klik);
    QSignalSpy getalKlik(getal, &Klikbaar::Klik);
    // Without a point, mouseClick hits the label's centre. The click must raise Klik on the label
    // only, not also on the balloon beneath.
    QTest::mouseClick(getal, Qt::LeftButton);
    QCOMPARE(getalKlik.count(), 1);
    QCOMPARE(ballonKlik.count(), 0);
    // (5, 5) lies in the balloon's corner, clear of the label at (48, 64).
    QTest::mouseClick(ballon, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(ballonKlik.count(), 1);
    // Qt sends no mouse events to a disabled widget, so the count must stay at 1.
    ballon->setEnabled(false);
    QTest::mouseClick(ballon, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(ballonKlik.count(), 1);
    // A right click is no click, but it is a press.
    ballon->setEnabled(true);
    // The press spy is made only after re-enabling, so it counts the right click alone.
    QSignalSpy neer(ballon, &Klikbaar::MuisNeer);
    QTest::mouseClick(ballon, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(ballonKlik.count(), 1);
    QCOMPARE(neer.count(), 1);
}

void tst_Opmaak::muisNeerMetElkeKnop()
{
    // An Etiket on its own, with no table or screen, already emits MuisNeer.
    Etiket kaart;
    QSignalSpy neer(&kaart, &Klikbaar::MuisNeer);
    // Each button is only pressed, never released, so MuisNeer has to fire on the press.
    for (Qt::MouseButton knop : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mousePress(&kaart, knop);
    QCOMPARE(neer.count(), 3);
    // The first argument of the second signal is the button, so the right button is reported as
    // such.
    QCOMPARE(neer.at(1).at(0).value<Qt::MouseButton>(), Qt::RightButton);
}

void tst_Opmaak::plaatsInTwips()
{
    QWidget ballon;
    // 8400 - 24 * 120 = 5520 twips, which gives y = 368, and x = 120 twips is 8 pixels.
    Opmaak::Plaats(&ballon, 120, 8400 - 24 * 120);
    QCOMPARE(ballon.pos(), QPoint(8, 368));
    // Negative twips stay negative, -2880 / 15 = -192, which places the widget above its parent's
    // top edge.
    Opmaak::Plaats(&ballon, 120, -2880);
    QCOMPARE(ballon.pos(), QPoint(8, -192));
    // 92.5 twips is 6.17 pixels and comes out as 6, and NaarTwips(97) gives back 1455 exactly.
    QCOMPARE(Kleuren::NaarPixels(92.5), 6);
    QCOMPARE(Kleuren::NaarTwips(97), 1455);
}

void tst_Opmaak::randenEnOndoorzichtigeLabels()
{
    QWidget scherm;
    using S = Besturing::Soort;
    Opmaak::PasToe(&scherm,
                   {
                       Besturing("picVraag(0)", S::Plaatvak)
                           .Maat(2415, 2295)
                           .Achtergrond(0x00C00000)
                           .VerdiepteRand(),
                       Besturing("lblKaart1(0)", S::Label)
                           .Maat(2475, 615)
                           .Achtergrond(0x00FF0000)
                           .Ondoorzichtig()
                           .VasteRand(),
                       Besturing("lblVraag", S::Label).Maat(2430, 720).Achtergrond(0x00FF0000),
                   });
    auto* tegel = Opmaak::Vind<Beeld>(&scherm, "picVraag(0)");
    // VerdiepteRand gives a sunken WinPanel. Maat(2415, 2295) is 161 x 153 pixels and the panel
    // takes 2 pixels on each side, hence 4 less each way.
    QCOMPARE(tegel->frameStyle(), int(QFrame::WinPanel | QFrame::Sunken));
    QCOMPARE(tegel->contentsRect().size(), QSize(161 - 4, 153 - 4));
    auto* kaart = Opmaak::Vind<Etiket>(&scherm, "lblKaart1(0)");
    // Ondoorzichtig turns on autoFillBackground so the label paints its Achtergrond. lblVraag has
    // a background but no Ondoorzichtig and must stay see-through.
    QVERIFY(kaart->autoFillBackground());
    // 0x00FF0000 sets only the blue byte, giving (0, 0, 255).
    QCOMPARE(kaart->palette().color(QPalette::Window), QColor(0, 0, 255));
    QCOMPARE(kaart->frameStyle(), int(QFrame::Box | QFrame::Plain));
    QVERIFY(!Opmaak::Vind<Etiket>(&scherm, "lblVraag")->autoFillBackground());

    // The text of a bordered card starts against its top border, not half an "x" lower, so
    // a card one line high shows it whole.
    QFont letter(QStringLiteral("Arial"));
    letter.setPointSizeF(24);
    letter.setBold(true);
    kaart->setFont(letter);
    kaart->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palet = kaart->palette();
    palet.setColor(QPalette::WindowText, QColor(255, 255, 0));
    kaart->setPalette(palet);
    kaart->setText(QStringLiteral("5 x 5 ="));
    // The card is rendered and scanned for yellow text pixels, with blue below 128 and green above
    // 128, against its blue fill. onderste ends as the lowest content row that holds one, or -1 if
    // none does.
    const QImage beeld = kaart->grab().toImage();
    const QRect binnen = kaart->contentsRect();
    int onderste = -1;
    for (int y = binnen.top(); y <= binnen.bottom(); ++y)
        for (int x = binnen.left(); x <= binnen.right(); ++x)
            if (beeld.pixelColor(x, y).blue() < 128 && beeld.pixelColor(x, y).green() > 128)
                onderste = y;
    QVERIFY(onderste > 0);
    // The lowest text pixel must lie more than 4 pixels above the content bottom, so the glyphs
    // sit high enough in the 41-pixel card to show whole.
    QVERIFY2(onderste < binnen.bottom() - 4, qPrintable(QString::number(onderste)));
}

// A card's single border is a black line: it does not take the yellow of the card's text,
// and it stays black while the card is disabled.
void tst_Opmaak::vasteRandIsZwartOokBijGekleurdeTekst()
{
    QWidget scherm;
    Opmaak::PasToe(&scherm, {Besturing("lblKaart1(0)", Besturing::Soort::Label)
                                 .Maat(2475, 615)
                                 .Achtergrond(0x00FF0000)
                                 .Voorgrond(0x0000FFFF)
                                 .Ondoorzichtig()
                                 .VasteRand()
                                 .Midden()
                                 .Letter(24, Besturing::Vet)
                                 .Tekst("8 x 5 =")});
    auto* kaart = Opmaak::Vind<Etiket>(&scherm, "lblKaart1(0)");
    // Both the enabled and the disabled state are painted, since a disabled label draws from a
    // different palette group.
    for (bool aan : {true, false}) {
        kaart->setEnabled(aan);
        const QImage beeld = kaart->grab().toImage();
        // The corner and the middle of the right edge must be pure black. The line ignores
        // Voorgrond 0x0000FFFF, which reads as yellow (255, 255, 0).
        QCOMPARE(beeld.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(beeld.pixelColor(beeld.width() - 1, beeld.height() / 2), QColor(Qt::black));
        bool geel = false;
        // Finding yellow in the middle row shows that the text itself still takes Voorgrond, in
        // both states.
        for (int x = 0; x < beeld.width() && !geel; ++x)
            geel = beeld.pixelColor(x, beeld.height() / 2) == QColor(255, 255, 0);
        QVERIFY2(geel, aan ? "enabled" : "disabled");
    }
}

// A frame's fill, caption colour and bold letter are its caption's alone: a control inside
// it takes only what its own row gives it, and the screen's ordinary look for the rest.
void tst_Opmaak::kaderHoudtZijnKleurenVoorZich_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<int>("rol");
    QTest::addColumn<QColor>("kleur"); // none: the screen's own colour
    // An invalid QColor marks rows where the control must show the screen's own colour for that
    // role, not the frame's.
    const QColor gewoon;
    const struct {
        const char* rij;
        const char* naam;
        QPalette::ColorRole rol;
        QColor kleur;
    } rijen[] = {
        {"knop: tekst", "cmdMuziekKeuze", QPalette::ButtonText, gewoon},
        {"knop: vlak", "cmdMuziekKeuze", QPalette::Button, gewoon},
        {"knop: achtergrond", "cmdMuziekKeuze", QPalette::Window, gewoon},
        {"knop: lijnen", "cmdMuziekKeuze", QPalette::WindowText, gewoon},
        {"schuifbalk: achtergrond", "scrTafels", QPalette::Window, gewoon},
        {"schuifbalk: vlak", "scrTafels", QPalette::Button, gewoon},
        {"optie: tekst", "Option1", QPalette::WindowText, gewoon},
        {"optie: eigen achtergrond", "Option1", QPalette::Window, QColor(255, 255, 192)},
        {"optie: eigen tekst", "optMaal", QPalette::WindowText, QColor(0, 0, 192)},
    };
    for (const auto& r : rijen)
        QTest::newRow(r.rij) << QString(r.naam) << int(r.rol) << r.kleur;
}

void tst_Opmaak::kaderHoudtZijnKleurenVoorZich()
{
    QFETCH(QString, naam);
    QFETCH(int, rol);
    QFETCH(QColor, kleur);
    QWidget scherm;
    BouwKader(scherm);
    const auto kleurRol = QPalette::ColorRole(rol);
    auto* besturing = Opmaak::Vind<QWidget>(&scherm, naam);
    // The expected colour is the row's own when it is valid, and otherwise whatever the screen's
    // palette holds for the role, so the check does not depend on the style in use.
    QCOMPARE(besturing->palette().color(kleurRol),
             kleur.isValid() ? kleur : scherm.palette().color(kleurRol));
}

// The frame itself draws its fill, and its caption in its own colour and bold letter; the
// button inside keeps the screen's plain letter.
void tst_Opmaak::kaderTekentZijnVlakEnTitel()
{
    QWidget scherm;
    BouwKader(scherm);
    auto* kader = Opmaak::Vind<Kader>(&scherm, "fraMuziek");
    // Titel and TitelLetter give the caption and its letter as the frame holds them.
    QCOMPARE(kader->Titel(), QString("Kies uit :"));
    QVERIFY(kader->TitelLetter().bold());
    // Qt passes a parent's font on to children that set none, so the frame's bold must stay out of
    // its own widget font for these to be plain.
    QVERIFY(!Opmaak::Vind<QPushButton>(&scherm, "cmdMuziekKeuze")->font().bold());
    QVERIFY(!Opmaak::Vind<QRadioButton>(&scherm, "Option1")->font().bold());

    const QImage beeld = kader->grab().toImage();
    // A point 10 pixels in from the bottom-right corner is clear of the caption and the children,
    // and must show the fill (255, 255, 192).
    QCOMPARE(beeld.pixelColor(beeld.width() - 10, beeld.height() - 10), QColor(255, 255, 192));
    int titelPunten = 0;
    // The band as high as the caption letter is counted for the caption colour (0, 0, 128). More
    // than 20 such pixels show the caption is painted in its own colour.
    for (int y = 0; y < QFontMetrics(kader->TitelLetter()).height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            titelPunten += beeld.pixelColor(x, y) == QColor(0, 0, 128) ? 1 : 0;
    QVERIFY2(titelPunten > 20, qPrintable(QString::number(titelPunten)));
}

static int Hoofd(int argc, char* argv[])
{
    // The QApplication is needed on both paths, because both create widgets.
    QApplication toepassing(argc, argv);
    // The variable is set only when onbekendeNaamStoptHetProgrammaMetDeNaam starts this program as
    // its child.
    if (qEnvironmentVariableIsSet("ZOEK_ONBEKENDE_BESTURING")) {
        QWidget scherm;
        scherm.setObjectName("frmPlommel2");
        // No control is named lblNergens. The parent test expects this lookup to end the process
        // with a crash and an stderr message naming lblNergens and Etiket.
        Opmaak::Vind<Etiket>(&scherm, "lblNergens");
        return 0;
    }
    // Without the variable, the ordinary test suite runs.
    tst_Opmaak proef;
    return QTest::qExec(&proef, argc, argv);
}
ZORUDUZU_TESTMAIN(tst_Opmaak, Hoofd)
#include "tst_Opmaak.moc"
