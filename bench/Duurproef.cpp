// The soak: the whole program as it starts, played at random (Toevalsspeler) for a given
// time, then every game played out to its end by a child who knows the answers (Uitspeler),
// and the program ended through the farewell, as a child ends it. Real timers, a real event
// loop and real input through the window system, on Qt's offscreen platform: no X server
// needed, nothing on the screen, and nothing in it can wait for a window manager. A status
// line every minute and a summary at the end; a run that stops making progress for a minute
// is stopped with the main thread's stack (SIGABRT, printed by the address sanitizer).
// Built with the sanitizers and run by bench/duurproef.sh.
//   duurproef [--seconden N] [--zaad N] [--stil]
// Exit code 0 when every game was played out and the program ended.

#include "app/Programmastart.h"
#include "app/Toepassing.h"
#include "app/frmGebruik.h"
#include "bench/Berichtenlog.h"
#include "bench/Invoer.h"
#include "bench/Toevalsspeler.h"
#include "bench/Uitspeler.h"
#include "bench/ZaadToeval.h"
#include "exercise/frmOefening.h"
#include "games/Spellen.h"
#include "help/frmHelp.h"
#include "menu/frmMenu.h"
#include "music/Geluidsopstart.h"
#include "music/Klankmodule.h"
#include "voortgang/Opslaginstellingen.h"
#include "voortgang/Voortgangsopslag.h"
#include "voortgang/frmVoortgang.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <random>
#include <thread>
#include <unistd.h>

namespace
{

// A status line every minute.
constexpr qint64 StatusElke = 60000;

qint64 NuMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The resident memory of the process, in MiB.
double Rss()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> velden = statm.readAll().split(' ');
    return velden.size() > 1 ? velden.at(1).toDouble() * sysconf(_SC_PAGESIZE) / 1048576.0 : 0;
}

int Helpvensters()
{
    int aantal = 0;
    for (QWidget* venster : QApplication::topLevelWidgets())
        aantal += qobject_cast<frmHelp*>(venster) && venster->isVisible() ? 1 : 0;
    return aantal;
}

} // namespace

class Duurproef : public QObject
{
public:
    Duurproef(Toepassing& app, Berichtenlog& berichten, quint64 zaad, int seconden)
        : App(app), Berichten(berichten), Kind(app, zaad, true), Kenner(Kind.Handen()),
          Tempo(zaad ^ 0x5eedu), Duur(seconden * 1000LL)
    {
    }

    void Begin()
    {
        Begonnen = NuMs();
        Hartslag = Begonnen;
        QTimer::singleShot(20, this, &Duurproef::tmrTik_Timer);
    }

    // Every call of the timer, also those that come within an action still on its way.
    void tmrTik_Timer();
    // The program's end through the farewell.
    void Beeindigd();

    void Verslag() const;
    int Uitslag() const;

    std::atomic<qint64> Hartslag{0};
    std::atomic<int> FaseNummer{0};

private:
    enum class Fase { Opstart, Spelen, Afbouwen, Uitspelen, Afscheid, Klaar };

    void Spelen();
    // One step towards the menu with nothing else open; true once there.
    bool NaarMenu();
    void Uitspelen();
    void Status();
    void ZetFase(Fase fase)
    {
        Huidig = fase;
        FaseNummer = static_cast<int>(fase);
    }

    Toepassing& App;
    Berichtenlog& Berichten;
    Toevalsspeler Kind;
    Uitspeler Kenner;
    std::mt19937_64 Tempo;
    const qint64 Duur;

    Fase Huidig = Fase::Opstart;
    int Diepte = 0;
    qint64 Begonnen = 0;
    qint64 SpelenBegon = 0;
    qint64 VolgendeStatus = StatusElke;
    qint64 Stappen = 0;
    QPointer<frmOefening> LaatsteSpel;
    std::array<int, 7> Geopend{};
    int MeesteHulp = 0;
    int EindenTijdensSpelen = 0;
    int TijdOmTijdensSpelen = 0;

    int SpelInUitspelen = 1;
    int EindenVoor = 0;
    qint64 SpelBegon = 0;
    std::array<double, 7> Uitgespeeld{}; // seconds, 0: not (yet)
    qint64 AfscheidBegon = 0;
    bool ProgrammaBeeindigd = false;
    qint64 EindeNa = 0;
};

void Duurproef::tmrTik_Timer()
{
    if (Huidig == Fase::Klaar)
        return;
    // A fresh timer for every tick, set first: Qt never lets a timer fire within its own
    // handler, and the boxes and drags that an action opens wait for the ticks that come
    // meanwhile. A child's pace varies: at times quick, at times a pause.
    QTimer::singleShot(std::uniform_int_distribution<int>(5, 90)(Tempo), this,
                       &Duurproef::tmrTik_Timer);
    // A call that comes while this driver's own action is on its way acts only where that
    // action waits for input: a box, an open menu, a drag.
    const bool genest = Diepte > 0;
    if (genest && !Kind.Handen().Ingedrukt() && !QApplication::activeModalWidget() &&
        !QApplication::activePopupWidget())
        return;
    ++Diepte;
    Hartslag = NuMs();
    Status();
    switch (Huidig) {
    case Fase::Opstart:
        if (App.Menu() && App.Menu()->isVisible()) {
            SpelenBegon = NuMs();
            ZetFase(Fase::Spelen);
        }
        break;
    case Fase::Spelen:
        Spelen();
        break;
    case Fase::Afbouwen:
        if (NaarMenu()) {
            std::printf("[%s] uitspelen\n",
                        qPrintable(QString::number((NuMs() - Begonnen) / 1000)));
            ZetFase(Fase::Uitspelen);
        }
        break;
    case Fase::Uitspelen:
        Uitspelen();
        break;
    case Fase::Afscheid:
        if (!AfscheidBegon) {
            if (NaarMenu()) {
                AfscheidBegon = NuMs();
                Invoer::Klik(App.Menu()->findChild<QWidget*>(QStringLiteral("imgSluiten")));
            }
        } else if (NuMs() - AfscheidBegon > 20000) {
            std::printf("afscheid: het programma eindigde niet binnen 20 s\n");
            ZetFase(Fase::Klaar);
            QCoreApplication::exit(1);
        }
        break;
    case Fase::Klaar:
        break;
    }
    --Diepte;
}

void Duurproef::Spelen()
{
    if (NuMs() - SpelenBegon >= Duur) {
        EindenTijdensSpelen = Berichten.Einden;
        TijdOmTijdensSpelen = Berichten.TijdOm;
        ZetFase(Fase::Afbouwen);
        return;
    }
    Kind.Stap();
    ++Stappen;
    if (App.Spel() && App.Spel() != LaatsteSpel) {
        LaatsteSpel = App.Spel();
        ++Geopend[App.Spel()->Nummer()];
    }
    MeesteHulp = std::max(MeesteHulp, Helpvensters());
}

bool Duurproef::NaarMenu()
{
    if (Kenner.ZetNaarSluiten(App.Spel()))
        return false;
    if (frmGebruik* gebruik = App.Gebruik()) {
        Invoer::Klik(gebruik->findChild<QPushButton*>(QStringLiteral("cmdSluit")));
        return false;
    }
    return App.Menu() && App.Menu()->isVisible();
}

void Duurproef::Uitspelen()
{
    const int spel = SpelInUitspelen;
    if (spel > 6) {
        ZetFase(Fase::Afscheid);
        return;
    }
    if (!SpelBegon) {
        SpelBegon = NuMs();
        EindenVoor = Berichten.Einden;
    }
    const double seconden = (NuMs() - SpelBegon) / 1000.0;
    if (Berichten.Einden > EindenVoor && !Uitgespeeld[spel])
        Uitgespeeld[spel] = seconden;
    if (QWidget* bericht = QApplication::activeModalWidget()) {
        Invoer::KlikEersteKnop(bericht);
        return;
    }
    if (Uitgespeeld[spel] || seconden > 300) {
        if (NaarMenu()) {
            std::printf(
                "  spel %d: %s\n", spel,
                Uitgespeeld[spel]
                    ? qPrintable(
                          QStringLiteral("uitgespeeld in %1 s").arg(Uitgespeeld[spel], 0, 'f', 1))
                    : "NIET uitgespeeld binnen 300 s");
            std::fflush(stdout);
            SpelBegon = 0;
            ++SpelInUitspelen;
        }
        return;
    }
    if (App.Spel()) {
        Kenner.Zet(App.Spel());
        return;
    }
    if (!NaarMenu())
        return;
    // The tune chooser covers some of the tiles while it is open; its own button closes it.
    frmMenu* menu = App.Menu();
    auto* kiezer = menu->findChild<QWidget*>(QStringLiteral("fraMuziek"));
    if (kiezer && kiezer->isVisible()) {
        Invoer::Klik(menu->findChild<QWidget*>(QStringLiteral("cmdMuziekKeuze")));
        return;
    }
    Invoer::Klik(menu->findChild<QWidget*>(QStringLiteral("img01(%1)").arg(spel - 1)));
}

void Duurproef::Beeindigd()
{
    ProgrammaBeeindigd = Huidig == Fase::Afscheid;
    EindeNa = AfscheidBegon ? NuMs() - AfscheidBegon : 0;
    if (!ProgrammaBeeindigd)
        std::printf("FOUT: het programma eindigde tijdens het spelen\n");
    ZetFase(Fase::Klaar);
    QCoreApplication::quit();
}

void Duurproef::Status()
{
    const qint64 verstreken = NuMs() - Begonnen;
    if (verstreken < VolgendeStatus)
        return;
    VolgendeStatus += StatusElke;
    int geopend = 0;
    for (int n : Geopend)
        geopend += n;
    static const char* const fasen[] = {"opstart",   "spelen",   "afbouwen",
                                        "uitspelen", "afscheid", "klaar"};
    std::printf("[%lld s] %s: %lld stappen, %d keer een spel geopend, %d hulpvensters open, "
                "%d berichten, %.0f MiB in gebruik\n",
                static_cast<long long>(verstreken / 1000), fasen[FaseNummer.load()],
                static_cast<long long>(Stappen), geopend, Helpvensters(), Berichten.Getoond, Rss());
    std::fflush(stdout);
}

void Duurproef::Verslag() const
{
    std::printf("\nwillekeurig gespeeld: %lld s, %lld stappen\n",
                static_cast<long long>(Duur / 1000), static_cast<long long>(Stappen));
    std::printf("  handelingen: %s\n", qPrintable(Kind.Telling()));
    std::printf("  spellen geopend:");
    for (int spel = 1; spel <= 6; ++spel)
        std::printf(" %d: %dx", spel, Geopend[spel]);
    std::printf("\n  einde van een reeks of spel: %d, tijd om (spel 3): %d, berichten in "
                "alles: %d\n  hoogste aantal hulpvensters tegelijk: %d\n",
                EindenTijdensSpelen, TijdOmTijdensSpelen, Berichten.Getoond, MeesteHulp);
    std::printf("uitgespeeld:");
    for (int spel = 1; spel <= 6; ++spel)
        std::printf(" %d: %s", spel,
                    Uitgespeeld[spel]
                        ? qPrintable(QStringLiteral("%1 s").arg(Uitgespeeld[spel], 0, 'f', 1))
                        : "NEE");
    std::printf("\nafscheid: %s\n",
                ProgrammaBeeindigd
                    ? qPrintable(QStringLiteral("programma beeindigd %1 s na de sluitknop")
                                     .arg(EindeNa / 1000.0, 0, 'f', 1))
                    : "programma NIET beeindigd");
    std::printf("%.0f MiB in gebruik aan het eind\n", Rss());
    std::fflush(stdout);
}

int Duurproef::Uitslag() const
{
    for (int spel = 1; spel <= 6; ++spel)
        if (!Uitgespeeld[spel])
            return 1;
    return ProgrammaBeeindigd ? 0 : 1;
}

int main(int argc, char* argv[])
{
    int seconden = 600;
    quint64 zaad = 1;
    bool stil = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--seconden" && i + 1 < argc)
            seconden = QByteArray(argv[++i]).toInt();
        else if (arg == "--zaad" && i + 1 < argc)
            zaad = QByteArray(argv[++i]).toULongLong();
        else if (arg == "--stil")
            stil = true;
    }
    std::printf("duurproef: %d s willekeurig spelen, zaad %llu, %s\n", seconden,
                static_cast<unsigned long long>(zaad),
                stil ? "zonder geluid" : "met geluid (SDL-stuurprogramma naar keuze)");
    std::fflush(stdout);

    Geluidsopstart geluid(
        stil ? Geluidsopstart::Opener([] { return std::unique_ptr<Geluidsopstart::Klank>(); })
             : Geluidsopstart::Opener(&Klankmodule::Open));
    const std::unique_ptr<QApplication> toepassing = Programmastart::MaakToepassing(argc, argv);

    ZaadToeval toeval(zaad);
    Berichtenlog berichten;
    // Every answer goes to a real SQLite file, of this run only, through the store's writer
    // thread; the menu's progress button opens the overview on the same file.
    QTemporaryDir map;
    Opslaginstellingen instellingen;
    instellingen.Bestand = map.filePath(QStringLiteral("voortgang.sqlite"));
    Voortgangsopslag opslag(instellingen);
    Duurproef* proef = nullptr;
    Toepassing zoruduzu(
        geluid.Speler(), toeval, berichten, geluid, opslag,
        [&proef] {
            if (proef)
                proef->Beeindigd();
        },
        MaakSpel);
    // Its export goes to that folder too, never where a random click would put it.
    frmVoortgang::Vragen vragen = frmVoortgang::GewoneVragen();
    vragen.KiesBestand = [&map](QWidget*, const QString&) {
        return map.filePath(QStringLiteral("export.csv"));
    };
    zoruduzu.ZetOverzichtmaker(
        [instellingen, vragen] { return new frmVoortgang(instellingen, vragen); });
    Duurproef duurproef(zoruduzu, berichten, zaad, seconden);
    proef = &duurproef;

    // The watchdog: a minute without a step is a hang.
    std::atomic<bool> klaar{false};
    const pthread_t hoofd = pthread_self();
    std::thread waakhond([&] {
        while (!klaar) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            if (!klaar && NuMs() - duurproef.Hartslag > 60000) {
                std::fprintf(stderr, "duurproef: GEEN VOORTGANG sinds 60 s (fase %d)\n",
                             duurproef.FaseNummer.load());
                pthread_kill(hoofd, SIGABRT);
                return;
            }
        }
    });

    zoruduzu.Start();
    duurproef.Begin();
    const int lus = toepassing->exec();
    klaar = true;
    waakhond.join();
    duurproef.Verslag();
    return lus != 0 ? lus : duurproef.Uitslag();
}
