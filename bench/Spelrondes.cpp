// What a game screen leaves behind: for each game, rounds of opening it from the menu (a
// click on its tile), playing it (random input and right moves, Toevalsspeler) and closing it
// through its own menu, each round followed by the heap in use. Blocks of 128 KiB and more
// are mapped on their own, as with MALLOC_MMAP_THRESHOLD_=131072, so that a freed picture
// leaves the figure at once. Real timers and event loop, on Qt's offscreen platform, without
// sound. Run by bench/geheugenrondes.sh.
//   spelrondes [--rondes 50] [--stappen 40] [--zaad 1] [--spel N]

#include "app/Toepassing.h"
#include "bench/Berichtenlog.h"
#include "bench/Invoer.h"
#include "bench/Toevalsspeler.h"
#include "bench/Uitspeler.h"
#include "bench/ZaadToeval.h"
#include "exercise/MonotoneTijd.h"
#include "exercise/frmOefening.h"
#include "games/Spellen.h"
#include "menu/frmMenu.h"
#include "music/Geluidsopstart.h"
#include "voortgang/Antwoordopslag.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <vector>

namespace
{

double InGebruikMiB()
{
    const struct mallinfo2 stand = mallinfo2();
    return static_cast<double>(stand.uordblks + stand.hblkhd) / 1048576.0;
}

// The answers go nowhere: a store's own caches would only blur the figures of the screens.
class GeenOpslag : public Antwoordopslag
{
public:
    void Bewaar(const QString&, const Antwoordrecord&) override {}
};

} // namespace

// Plays the rounds, one step per tick of its timer.
class Spelrondes : public QObject
{
public:
    Spelrondes(Toepassing& app, quint64 zaad, int rondes, int stappen, std::vector<int> spellen)
        : App(app), Kind(app, zaad, false), Sluiter(Kind.Handen()), Rondes(rondes),
          Stappen(stappen), Spellen(std::move(spellen))
    {
    }

    void Begin() { VolgendeTik(); }
    void tmrTik_Timer();

private:
    enum class Fase { Opstart, Openen, Spelen, Sluiten, Meten };

    // One step towards a closed game screen; true once it has gone.
    bool Sluit();
    void Meet();
    // A fresh timer for every tick: Qt never lets a timer fire within its own handler, and the
    // boxes and drags that an action opens wait for the ticks that come meanwhile.
    void VolgendeTik() { QTimer::singleShot(2, this, &Spelrondes::tmrTik_Timer); }

    Toepassing& App;
    Toevalsspeler Kind;
    Uitspeler Sluiter;
    const int Rondes;
    const int Stappen;
    const std::vector<int> Spellen;
    bool Klaar = false;

    Fase Huidig = Fase::Opstart;
    int Diepte = 0;
    size_t SpelIndex = 0;
    int Ronde = 0;
    int Gespeeld = 0;
    QPointer<frmOefening> Scherm;
    std::vector<double> Metingen;
};

void Spelrondes::tmrTik_Timer()
{
    if (Klaar)
        return;
    VolgendeTik();
    if (Diepte > 0 && !Kind.Handen().Ingedrukt() && !QApplication::activeModalWidget() &&
        !QApplication::activePopupWidget())
        return;
    ++Diepte;
    switch (Huidig) {
    case Fase::Opstart:
        if (App.Menu() && App.Menu()->isVisible())
            Huidig = Fase::Openen;
        break;
    case Fase::Openen: {
        const int spel = Spellen.at(SpelIndex);
        Invoer::Klik(App.Menu()->findChild<QWidget*>(QStringLiteral("img01(%1)").arg(spel - 1)));
        Scherm = App.Spel();
        if (Scherm) {
            Gespeeld = 0;
            Huidig = Fase::Spelen;
        }
        break;
    }
    case Fase::Spelen:
        Kind.Stap();
        if (++Gespeeld >= Stappen)
            Huidig = Fase::Sluiten;
        break;
    case Fase::Sluiten:
        if (Sluit())
            Huidig = Fase::Meten;
        break;
    case Fase::Meten:
        // The screen is gone; its deferred deletions have run before this tick.
        Meet();
        break;
    }
    --Diepte;
}

bool Spelrondes::Sluit()
{
    return !Sluiter.ZetNaarSluiten(Scherm);
}

void Spelrondes::Meet()
{
    const int spel = Spellen.at(SpelIndex);
    Metingen.push_back(InGebruikMiB());
    ++Ronde;
    if (Ronde < Rondes) {
        Huidig = Fase::Openen;
        return;
    }
    std::printf("spel %d:", spel);
    for (int r : {1, 5, 10, 20, 30, 40, 50}) {
        if (r <= Rondes)
            std::printf(" ronde %d %.3f", r, Metingen.at(r - 1));
    }
    const double groei = Rondes >= 5 ? Metingen.back() - Metingen.at(4) : 0;
    std::printf(" MiB; na ronde 5: %+.3f MiB (%+.1f KiB per ronde)\n", groei,
                Rondes > 5 ? groei * 1024 / (Rondes - 5) : 0.0);
    std::fflush(stdout);
    Metingen.clear();
    Ronde = 0;
    if (++SpelIndex < Spellen.size()) {
        Huidig = Fase::Openen;
        return;
    }
    std::printf("handelingen: %s\n", qPrintable(Kind.Telling()));
    Klaar = true;
    QCoreApplication::quit();
}

int main(int argc, char* argv[])
{
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    int rondes = 50;
    int stappen = 40;
    quint64 zaad = 1;
    std::vector<int> spellen{1, 2, 3, 4, 5, 6};
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--rondes")
            rondes = std::max(1, QByteArray(argv[++i]).toInt());
        else if (arg == "--stappen")
            stappen = QByteArray(argv[++i]).toInt();
        else if (arg == "--zaad")
            zaad = QByteArray(argv[++i]).toULongLong();
        else if (arg == "--spel")
            spellen = {std::clamp(QByteArray(argv[++i]).toInt(), 1, 6)};
    }
    std::printf("spelrondes: %d rondes per spel van %d stappen, zaad %llu; heap in gebruik na "
                "elke ronde\n",
                rondes, stappen, static_cast<unsigned long long>(zaad));

    // No sound: its thread's buffers would only blur the figures.
    Geluidsopstart geluid([] { return std::unique_ptr<Geluidsopstart::Klank>(); });
    QApplication toepassing(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    ZaadToeval toeval(zaad);
    Berichtenlog berichten;
    GeenOpslag opslag;
    Toepassing zoruduzu(
        geluid.Speler(), toeval, berichten, geluid, opslag, [] {}, MaakSpel);
    Spelrondes rondesSpelen(zoruduzu, zaad, rondes, stappen, spellen);
    zoruduzu.Start();
    rondesSpelen.Begin();
    return toepassing.exec();
}
