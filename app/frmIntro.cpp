/*
 * Builds the splash window, a frameless splash-type widget whose client area is an Achtergrondvlak
 * filled from a layout table. The constructor applies the table, then Form_Load draws the logo and
 * prepares a single-shot timer of 3000 ms. showEvent starts that timer. Its timeout, or a close of
 * the window, runs Timer1_Timer, which emits Afgelopen at most once, guarded by Klaar. Centreer
 * may be called before showing, to place the window on its screen.
 */
#include "app/frmIntro.h"

#include "app/KlavorinLogo.h"
#include "basis/Achtergrondvlak.h"
#include "basis/Beeld.h"
#include "basis/Kleuren.h"
#include "basis/Opmaak.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace
{

constexpr quint32 Grijs = 0x00E0E0E0;
constexpr quint32 Rood = 0x000000FF;
constexpr quint32 Blauw = 0x00FF0000;

// The layout table of the splash: a grey frame and, placed inside it through In, the logo and four
// labels.
std::vector<Besturing> Indeling()
{
    using S = Besturing::Soort;
    constexpr int Vet = Besturing::Vet;
    return {
        Besturing("FrameIntro", S::Kader).Op(240, 120).Maat(6600, 4650).Achtergrond(Grijs),
        Besturing("imgKlavorin", S::Afbeelding).In("FrameIntro").Op(120, 240).Maat(3255, 2175),
        Besturing("Label1", S::Label)
            .In("FrameIntro")
            .Op(3720, 480)
            .Maat(2640, 765)
            .Tekst("Zoruduzu")
            .Midden()
            .ZelfMaat()
            .Letter(32.25, Vet)
            .Voorgrond(Rood),
        Besturing("lblVersion", S::Label)
            .In("FrameIntro")
            .Op(4320, 2160)
            .Maat(1125, 285)
            .Tekst("Versie 1.0")
            .Midden()
            .ZelfMaat()
            .Letter(12, Vet)
            .Voorgrond(Blauw),
        Besturing("lblIntro3", S::Label)
            .In("FrameIntro")
            .Op(600, 3480)
            .Maat(5055, 615)
            .Tekst("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO KLAVORIN\" "
                   "VOOR MEER UITLEG.")
            .Midden()
            .Terugloop()
            .Letter(9.75, Vet)
            .Voorgrond(Blauw),
        Besturing("lblDank", S::Label)
            .In("FrameIntro")
            .Op(600, 4200)
            .Maat(5535, 375)
            .Tekst("Dank aan alle juffen, meesters en testklassen!")
            .Letter(9.75, Vet)
            .Voorgrond(Rood),
    };
}

} // namespace

frmIntro::frmIntro(QWidget* ouder)
    : QWidget(ouder, Qt::SplashScreen | Qt::FramelessWindowHint), Vlak(new Achtergrondvlak(this))
{
    setObjectName("frmIntro");
    setWindowTitle(QString());
    setFixedSize(Kleuren::NaarPixels(7095), Kleuren::NaarPixels(5070));
    // Must follow setFixedSize, because rect() only has the final size after it.
    Vlak->setGeometry(rect());
    Vlak->ZetKleur(Grijs);
    // Form_Load comes after the table is applied, because Vind can only find imgKlavorin once the
    // table has created it.
    Opmaak::PasToe(Vlak->Ontwerp(), Indeling());
    Form_Load();
}

void frmIntro::Form_Load()
{
    // Drawn at the widget's device pixel ratio, so the logo stays sharp on a high-density screen.
    Opmaak::Vind<Beeld>(Vlak, "imgKlavorin")
        ->setPixmap(KlavorinLogo::Teken(Vlak->devicePixelRatioF()));
    Opmaak::Vind<Beeld>(Vlak, "imgKlavorin")->setAccessibleName("KLAVORIN");
    Timer1.setInterval(3000);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &frmIntro::Timer1_Timer);
}

void frmIntro::showEvent(QShowEvent* gebeurtenis)
{
    // The child gets its three seconds of splash however long the start took.
    if (!Klaar && !Timer1.isActive())
        Timer1.start();
    QWidget::showEvent(gebeurtenis);
}

void frmIntro::Centreer()
{
    // Falls back to the primary screen while the widget has none of its own; with no screen at all
    // the window is not moved.
    QScreen* scherm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!scherm)
        return;
    // For example, on an available area of 1000 by 800 at (0, 0), a window of 400 by 300 gets its
    // top-left corner at (300, 250).
    QRect plaats(QPoint(), size());
    plaats.moveCenter(scherm->availableGeometry().center());
    move(plaats.topLeft());
}

void frmIntro::Timer1_Timer()
{
    // The splash acts once, however its end comes.
    if (Klaar)
        return;
    Klaar = true;
    // Stopping matters when a close arrives before the timeout, so no later tick can fire.
    Timer1.stop();
    emit Afgelopen();
}

void frmIntro::closeEvent(QCloseEvent* gebeurtenis)
{
    // Closed from the desktop: move on to the menu rather than leave nothing on screen.
    Timer1_Timer();
    // Klaar stays true, so a later showEvent does not start the timer again.
    gebeurtenis->accept();
}
