// ZORUDUZU's start-up, step by step: the steps of main.cpp in their order, each printed with
// the milliseconds since launch (OPSTART_T0, the launch time in seconds since the epoch, as
// bash's $EPOCHREALTIME gives it). Run by bench/meet.sh.
#include "app/KlavorinLogo.h"
#include "app/frmIntro.h"
#include "basis/KlokToeval.h"
#include "basis/Schaal.h"
#include "menu/frmMenu.h"
#include "music/Geluidsopstart.h"
#include "music/Klankmodule.h"
#include "music/frmMuziek.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTextStream>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace
{

double Start = 0;

double Nu()
{
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

void Stap(const char* naam)
{
    std::printf("%s\t%.1f\n", naam, Nu() - Start);
    std::fflush(stdout);
}

// Notes the first paint of a window.
class Schildering : public QObject
{
public:
    bool Gedaan = false;

protected:
    bool eventFilter(QObject*, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() == QEvent::Paint)
            Gedaan = true;
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    // "opstartstappen schaal" only prints the factor the program would draw at, for
    // bench/meet.sh to find the menu's buttons.
    if (argc > 1 && std::string_view(argv[1]) == "schaal") {
        std::printf("%.2f\n", Schaal::StelIn());
        return 0;
    }
    const char* t0 = std::getenv("OPSTART_T0");
    Start = t0 ? std::atof(t0) * 1000 : Nu();
    Stap("main entered (libraries loaded)");

    Geluidsopstart geluid(&Klankmodule::Open);
    QObject::connect(&geluid, &Geluidsopstart::Geopend,
                     [] { Stap("sound open (helper thread), start tune handed over"); });
    Stap("helper thread started");

    Schaal::StelIn();
    Stap("screen read, scale chosen");
    QApplication toepassing(argc, argv);
    Schaal::Klaar();
    Stap("QApplication (platform plugin, X connection)");
    QApplication::setStyle(QStringLiteral("Fusion"));
    Stap("Fusion style");
    KlokToeval toeval;
    frmMuziek muziek(geluid.Speler(), toeval);
    Stap("music holder (start tune asked for)");

    QFontDatabase::families();
    Stap("font database (every family listed)");
    QFontMetrics(QFont(QStringLiteral("Arial"))).height();
    Stap("Arial found and loaded");
    KlavorinLogo::Teken();
    Stap("logo drawn");
    auto splash = std::make_unique<frmIntro>();
    Stap("splash built (draws the logo again)");
    Schildering schildering;
    splash->installEventFilter(&schildering);
    splash->Centreer();
    splash->show();
    while (!schildering.Gedaan)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    Stap("splash shown and painted");

    while (geluid.Speler().Toestand() == MediaSpeler::Opent)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    const double voorMenu = Nu();
    auto menu = std::make_unique<frmMenu>(muziek);
    menu->showMaximized();
    QCoreApplication::processEvents();
    std::printf("menu built and shown (ms it takes, 3 s later)\t%.1f\n", Nu() - voorMenu);
    return 0;
}
