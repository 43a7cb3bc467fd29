#include "app/frmEinde.h"
#include "app/frmGebruik.h"
#include "app/frmIntro.h"
#include "basis/Achtergrondvlak.h"
#include "basis/Etiket.h"
#include "basis/Kinderstijl.h"
#include "basis/Schaal.h"
#include "diploma/Diplomaomgeving.h"
#include "diploma/frmDoorElkaar.h"
#include "diploma/frmMijnTafels.h"
#include "diploma/frmTafeldiploma.h"
#include "exercise/frmOefening.h"
#include "games/Spellen.h"
#include "games/Spelomgeving.h"
#include "games/spel1/frmPlommel1.h"
#include "games/spel2/frmPlommel2.h"
#include "games/spel3/frmPlommel3.h"
#include "games/spel5/frmPlommel5.h"
#include "games/spel6/frmPlommel6.h"
#include "menu/frmMenu.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

// Every label shows its whole text, the feet of its letters included, at the scale of the
// run: each screen is walked in the states in which it shows its texts, and each label's
// text is painted as the label paints it, without its clip, and measured against the box
// that clips it. Run once per scale (QT_SCALE_FACTOR 1, 1.24, 1.76, 3.64).
class tst_Tekstruimte : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void menu();
    void spellen_data();
    void spellen();
    void splashOvereenkomstEnAfscheid_data();
    void splashOvereenkomstEnAfscheid();
    void tafelschermen();
};

namespace
{

// A text is clipped when a pixel of at least this cover (of 255) falls outside its box. The
// soft rim of a letter's foot is part of the letter, and cut off, the foot looks flat; the
// faintest haze beside a letter's edge is not missed.
constexpr int Afgesneden = 24;

// The device pixels that `vak` (logical, in the window) covers, each edge rounded as the
// clip of a widget is.
QRect OpApparaat(const QRect& vak, qreal schaal)
{
    const auto rond = [schaal](int v) { return static_cast<int>(std::lround(v * schaal)); };
    const int l = rond(vak.left()), t = rond(vak.top());
    return QRect(l, t, rond(vak.left() + vak.width()) - l, rond(vak.top() + vak.height()) - t);
}

// What of a label's text falls outside its box: the strongest cover of a pixel cut off (0 to
// 255) and where the ink reaches, in window device coordinates.
struct Snede {
    int dekking = 0;
    QRect inkt;
};

// Paints the text of `label` as it paints it, on a sheet larger than its box, with its
// corner at `plaats` in the window, and measures it against `vak` (window device pixels).
Snede GeschilderdeTekst(const QLabel* label, QPoint plaats, qreal schaal, const QRect& vak)
{
    const int marge = 64;
    const QRect vel =
        OpApparaat(QRect(plaats, label->size()), schaal).adjusted(-marge, -marge, marge, marge);
    // Opaque, as a window's own surface is, so the letters are smoothed as on the screen:
    // white under dark text, black under light text. A pixel's cover is how far it has gone
    // from the ground towards the text's colour, in the channel where they differ most.
    QStyleOption optie;
    optie.initFrom(label);
    const QColor tekstkleur = optie.palette.color(label->foregroundRole());
    const QColor grond = tekstkleur.lightness() > 128 ? Qt::black : Qt::white;
    int kanaal = 0, afstand = 0;
    for (int i = 0; i < 3; ++i) {
        const int verschil = std::abs((i == 0   ? tekstkleur.red()
                                       : i == 1 ? tekstkleur.green()
                                                : tekstkleur.blue()) -
                                      (i == 0   ? grond.red()
                                       : i == 1 ? grond.green()
                                                : grond.blue()));
        if (verschil > afstand) {
            afstand = verschil;
            kanaal = i;
        }
    }
    const auto waarde = [kanaal](QRgb p) {
        return kanaal == 0 ? qRed(p) : kanaal == 1 ? qGreen(p) : qBlue(p);
    };
    const int nul = waarde(grond.rgb());
    QImage doek(vel.size(), QImage::Format_RGB32);
    doek.setDevicePixelRatio(schaal);
    doek.fill(grond);
    {
        QPainter schilder(&doek);
        // The label's corner lands on the same fraction of a device pixel as in a window.
        schilder.translate(QPointF(plaats) - QPointF(vel.topLeft()) / schaal);
        if (const auto* etiket = qobject_cast<const Etiket*>(label)) {
            etiket->TekenTekst(schilder);
        } else {
            schilder.setFont(label->font());
            int vlaggen = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            if (label->wordWrap())
                vlaggen |= Qt::TextWordWrap;
            QRect binnen = label->contentsRect();
            binnen.adjust(label->margin(), label->margin(), -label->margin(), -label->margin());
            label->style()->drawItemText(&schilder, binnen, vlaggen, label->palette(), true,
                                         label->text(), label->foregroundRole());
        }
    }
    Snede snede;
    if (afstand == 0)
        return snede;
    const QRect binnen = vak.translated(-vel.topLeft());
    int links = doek.width(), rechts = -1, boven = doek.height(), onder = -1;
    for (int y = 0; y < doek.height(); ++y) {
        const auto* rij = reinterpret_cast<const QRgb*>(doek.constScanLine(y));
        for (int x = 0; x < doek.width(); ++x) {
            const int alfa = std::abs(waarde(rij[x]) - nul) * 255 / afstand;
            if (alfa == 0)
                continue;
            links = std::min(links, x);
            rechts = std::max(rechts, x);
            boven = std::min(boven, y);
            onder = std::max(onder, y);
            if (!binnen.contains(x, y))
                snede.dekking = std::max(snede.dekking, alfa);
        }
    }
    if (rechts >= 0)
        snede.inkt = QRect(QPoint(links, boven), QPoint(rechts, onder)).translated(vel.topLeft());
    return snede;
}

// Every label of `venster` that shows a text now shows all of it: its ink lies inside its
// own box and inside every control around it (the window's size is the design-area walk's
// concern). Where a control lands on a fraction of a device pixel decides how its text is
// rounded, so each is measured at every fraction a window can give it: shifted by 0 to 24
// pixels, as the scale is a whole number of 25ths. Counts the labels measured in `gemeten`.
void ControleerLabels(QWidget* venster, const QString& toestand, int& gemeten)
{
    const qreal schaal = venster->devicePixelRatioF();
    const int verschuivingen = qFuzzyCompare(schaal, 1.0) ? 1 : Schaal::Stappen;
    QStringList fouten;
    for (QLabel* label : venster->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(venster) || label->isWindow())
            continue;
        ++gemeten;
        for (int k = 0; k < verschuivingen; ++k) {
            const QPoint verschuiving(k, k);
            QRect vak = OpApparaat(
                QRect(label->mapTo(venster, QPoint()) + verschuiving, label->size()), schaal);
            for (const QWidget* ouder = label->parentWidget();
                 ouder && ouder != venster &&
                 !qobject_cast<const Achtergrondvlak*>(ouder->parentWidget());
                 ouder = ouder->parentWidget())
                vak &= OpApparaat(
                    QRect(ouder->mapTo(venster, QPoint()) + verschuiving, ouder->size()), schaal);
            const Snede snede = GeschilderdeTekst(
                label, label->mapTo(venster, QPoint()) + verschuiving, schaal, vak);
            if (snede.dekking < Afgesneden)
                continue;
            fouten << QStringLiteral("%1 %2: %3 \"%4\" shifted %5 loses ink of %6 of 255: "
                                     "inks %7,%8 %9x%10 in %11,%12 %13x%14")
                          .arg(venster->objectName(), toestand, label->objectName(),
                               label->text().simplified())
                          .arg(k)
                          .arg(snede.dekking)
                          .arg(snede.inkt.x())
                          .arg(snede.inkt.y())
                          .arg(snede.inkt.width())
                          .arg(snede.inkt.height())
                          .arg(vak.x())
                          .arg(vak.y())
                          .arg(vak.width())
                          .arg(vak.height());
            break;
        }
    }
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join(QLatin1Char('\n'))));
}

// One judged answer, the way each game takes one.
void BeantwoordEen(frmOefening* spel)
{
    if (auto* spel1 = qobject_cast<frmPlommel1*>(spel)) {
        spel1->findChild<QLineEdit*>(QStringLiteral("txtAntwoord"))->setText(QStringLiteral("7"));
        spel1->cmdControleer_Click();
    } else if (auto* spel2 = qobject_cast<frmPlommel2*>(spel)) {
        spel2->picBallon_Click(0);
    } else if (auto* spel3 = qobject_cast<frmPlommel3*>(spel)) {
        spel3->picVraag_Click(0);
        spel3->findChild<QLineEdit*>(QStringLiteral("txtAntwoord"))->setText(QStringLiteral("7"));
        spel3->cmdControleer_Click();
    } else if (auto* spel5 = qobject_cast<frmPlommel5*>(spel)) {
        spel5->picKaart1_Click(0);
        spel5->picKaart2_Click(0);
    } else if (auto* spel6 = qobject_cast<frmPlommel6*>(spel)) {
        spel6->ZetSleper([](Etiket*) {});
        spel6->lblKaart1_MouseDown(0);
        spel6->lblKaart2_DragOver(0);
        spel6->lblKaart2_DragDrop(0);
    }
}

} // namespace

void tst_Tekstruimte::initTestCase()
{
    QApplication::setStyle(new Kinderstijl);
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QVERIFY(qAbs(qApp->devicePixelRatio() -
                     qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()) < 0.01);
}

void tst_Tekstruimte::menu()
{
    Spelomgeving omgeving;
    frmMenu menu(omgeving.muziek);
    menu.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    int gemeten = 0;
    ControleerLabels(&menu, QStringLiteral("loaded"), gemeten);
    for (int tegel = 0; tegel < 6; ++tegel) {
        menu.img01_MouseMove(tegel);
        ControleerLabels(&menu, QStringLiteral("over tile %1").arg(tegel), gemeten);
    }
    menu.imgMuziek2_Click();
    ControleerLabels(&menu, QStringLiteral("tune chooser open"), gemeten);
    QVERIFY(gemeten >= 20);
}

void tst_Tekstruimte::spellen_data()
{
    QTest::addColumn<int>("nummer");
    for (int n = 1; n <= 6; ++n)
        QTest::addRow("game %d", n) << n;
}

void tst_Tekstruimte::spellen()
{
    QFETCH(int, nummer);
    Spelomgeving omgeving;
    std::unique_ptr<frmOefening> spel(MaakSpel(nummer, omgeving.diensten));
    spel->setAttribute(Qt::WA_DeleteOnClose, false);
    spel->show();
    QVERIFY(QTest::qWaitForWindowExposed(spel.get()));
    int gemeten = 0;
    ControleerLabels(spel.get(), QStringLiteral("loaded"), gemeten);
    spel->mnuInstellen_Click();
    ControleerLabels(spel.get(), QStringLiteral("settings panel"), gemeten);
    spel->cmdSluiten_Click();
    spel->cmdStart_Click();
    ControleerLabels(spel.get(), QStringLiteral("playing"), gemeten);
    BeantwoordEen(spel.get());
    ControleerLabels(spel.get(), QStringLiteral("one answer judged"), gemeten);
    if (auto* spel1 = qobject_cast<frmPlommel1*>(spel.get())) {
        for (int i = 1; i < 10; ++i) {
            spel1->cmdVolgende_Click();
            BeantwoordEen(spel1);
        }
        spel1->cmdVolgende_Click();
        ControleerLabels(spel.get(), QStringLiteral("series ended"), gemeten);
    }
    QVERIFY(gemeten >= 10);
}

void tst_Tekstruimte::splashOvereenkomstEnAfscheid_data()
{
    QTest::addColumn<QString>("naam");
    QTest::newRow("vriendje") << "vriendje";
    QTest::newRow("long, with feet") << "Annelies-Marieke Jongejan";
}

void tst_Tekstruimte::splashOvereenkomstEnAfscheid()
{
    QFETCH(QString, naam);
    frmIntro splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    int gemeten = 0;
    ControleerLabels(&splash, QStringLiteral("shown"), gemeten);
    frmGebruik overeenkomst;
    overeenkomst.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&overeenkomst));
    ControleerLabels(&overeenkomst, QStringLiteral("shown"), gemeten);
    frmEinde afscheid(naam);
    afscheid.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&afscheid));
    ControleerLabels(&afscheid, QStringLiteral("shown"), gemeten);
    QVERIFY(gemeten >= 10);
}

// "Mijn tafels", mixed practice with a wrong answer and its correction, and the diploma test
// from its first sum to its certificate.
void tst_Tekstruimte::tafelschermen()
{
    Diplomaomgeving omgeving;
    int gemeten = 0;
    {
        frmMijnTafels mijn(QStringLiteral("Noor"), omgeving.gegevens);
        mijn.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&mijn));
        ControleerLabels(&mijn, QStringLiteral("loaded"), gemeten);
    }
    {
        frmDoorElkaar oefenen(QStringLiteral("Noor"), {3, 6}, true, true,
                              {{Antwoordrecord::Soort::Maal, 7, 8}}, omgeving.diensten);
        oefenen.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&oefenen));
        ControleerLabels(&oefenen, QStringLiteral("question"), gemeten);
        oefenen.findChild<QLineEdit*>(QStringLiteral("txtAntwoord"))->setText(QStringLiteral("54"));
        oefenen.cmdControleer_Click();
        ControleerLabels(&oefenen, QStringLiteral("correction"), gemeten);
    }
    {
        Diplomainstelling klein;
        klein.Tafels = {2};
        klein.Aantal = 10;
        frmTafeldiploma toets(QStringLiteral("Noor"), klein, omgeving.diensten);
        toets.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&toets));
        ControleerLabels(&toets, QStringLiteral("before"), gemeten);
        toets.cmdStarten_Click();
        ControleerLabels(&toets, QStringLiteral("first sum"), gemeten);
        while (toets.Toestand() == frmTafeldiploma::Stand::Bezig) {
            auto* vraag = toets.findChild<QLabel*>(QStringLiteral("lblVraag"));
            toets.findChild<QLineEdit*>(QStringLiteral("txtAntwoord"))
                ->setText(Uitkomst(vraag->text()));
            toets.cmdVerder_Click();
        }
        QCOMPARE(toets.Toestand(), frmTafeldiploma::Stand::Geslaagd);
        ControleerLabels(&toets, QStringLiteral("certificate"), gemeten);
    }
    QVERIFY(gemeten >= 15);
}

QTEST_MAIN(tst_Tekstruimte)
#include "tst_Tekstruimte.moc"
