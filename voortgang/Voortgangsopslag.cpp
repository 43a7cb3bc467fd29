#include "voortgang/Voortgangsopslag.h"

#include "voortgang/Antwoordschrijver.h"
#include "voortgang/Kindantwoord.h"
#include "voortgang/Kindnaam.h"
#include "voortgang/Opslagverbinding.h"

#include <QDateTime>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

using Klok = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Everything the game's thread and the writer share, held by both: should the writer
// still be waiting on a server when the program ends, it keeps this alive on its own.
struct Voortgangsopslag::Gedeeld {
    Opslaginstellingen Instellingen;
    Wachttijden Wacht;

    mutable std::mutex Slot;
    mutable std::condition_variable Wek;    // the writer: new answers, try now, stop
    mutable std::condition_variable Gedaan; // the waiters: written, or the writer ended
    std::deque<Kindantwoord> Wachtrij;      // handed in, not taken by the writer yet
    int Onderweg = 0;                       // handed in and not written
    bool NuProberen = false;
    bool Stoppen = false;
    bool Klaar = false;
    QString Fout;
    QString Apart;

    void Schrijver();
    void SchrijfTotHetEinde();
};

void Voortgangsopslag::Gedeeld::Schrijver()
{
    // The connection goes before the writer says it is done: the program's end follows.
    SchrijfTotHetEinde();
    std::lock_guard<std::mutex> slot(Slot);
    if (Onderweg > 0)
        std::fprintf(stderr, "ZORUDUZU: %d antwoord(en) niet bewaard in %s: %s\n", Onderweg,
                     qPrintable(Instellingen.Beschrijving()),
                     qPrintable(Fout.isEmpty() ? QStringLiteral("geen tijd meer") : Fout));
    Klaar = true;
    Gedaan.notify_all();
}

void Voortgangsopslag::Gedeeld::SchrijfTotHetEinde()
{
    Opslagverbinding verbinding(Instellingen, Opslagverbinding::Doel::Schrijven, Wacht.bezigMs);
    std::vector<Kindantwoord> bezig; // taken from the queue, not written yet
    milliseconds pauze{0};           // after a failure, before the next attempt
    Klok::time_point volgende = Klok::now();
    Klok::time_point einde = Klok::time_point::max();
    for (;;) {
        {
            std::unique_lock<std::mutex> slot(Slot);
            // New answers do not cut a pause short: a store that is down is not knocked on
            // at every answer.
            const auto wakker = [&] {
                return Stoppen || NuProberen || (bezig.empty() && !Wachtrij.empty());
            };
            if (bezig.empty())
                Wek.wait(slot, wakker);
            else
                Wek.wait_until(slot, volgende, wakker);
            if (Stoppen && einde == Klok::time_point::max())
                einde = Klok::now() + Wacht.afsluiten;
            NuProberen = false;
            while (!Wachtrij.empty()) {
                bezig.push_back(std::move(Wachtrij.front()));
                Wachtrij.pop_front();
            }
            if (bezig.empty()) {
                if (Stoppen)
                    break;
                continue;
            }
        }
        if (Stoppen && Klok::now() >= einde)
            break;
        QSqlError fout;
        const bool open = verbinding.Open();
        const bool geschreven = open && Antwoordschrijver::Schrijf(verbinding, bezig, fout);
        if (open && !geschreven)
            verbinding.NaFout(fout);
        std::lock_guard<std::mutex> slot(Slot);
        if (!verbinding.Apart().isEmpty())
            Apart = verbinding.Apart();
        if (geschreven) {
            Onderweg -= int(bezig.size());
            bezig.clear();
            Fout.clear();
            pauze = milliseconds(0);
            volgende = Klok::now();
            Gedaan.notify_all();
        } else {
            Fout = verbinding.Fout();
            pauze = pauze.count() == 0 ? Wacht.eerste : std::min(pauze * 2, Wacht.maximum);
            volgende = Klok::now() + pauze;
            // At the end one attempt a second, until the time is up.
            if (Stoppen)
                volgende = std::min(volgende, Klok::now() + milliseconds(200));
            if (Stoppen && volgende >= einde)
                break;
        }
    }
}

Voortgangsopslag::Voortgangsopslag(const Opslaginstellingen& instellingen)
    : Voortgangsopslag(instellingen, Wachttijden())
{
}

Voortgangsopslag::Voortgangsopslag(const Opslaginstellingen& instellingen, const Wachttijden& wacht)
    : Staat(std::make_shared<Gedeeld>())
{
    Staat->Instellingen = instellingen;
    Staat->Wacht = wacht;
    std::thread([staat = Staat] { staat->Schrijver(); }).detach();
}

Voortgangsopslag::~Voortgangsopslag()
{
    std::unique_lock<std::mutex> slot(Staat->Slot);
    Staat->Stoppen = true;
    Staat->Wek.notify_all();
    // A writer stuck on a server that does not answer is left behind: the program ends.
    Staat->Gedaan.wait_for(slot, Staat->Wacht.afsluiten + milliseconds(500),
                           [this] { return Staat->Klaar; });
}

void Voortgangsopslag::Bewaar(const QString& naam, const Antwoordrecord& antwoord)
{
    const QString schoon = Kindnaam::Schoon(naam);
    if (schoon.isEmpty())
        return;
    Kindantwoord nieuw{schoon, QDateTime::currentMSecsSinceEpoch(), antwoord};
    {
        std::lock_guard<std::mutex> slot(Staat->Slot);
        if (Staat->Stoppen)
            return;
        Staat->Wachtrij.push_back(std::move(nieuw));
        ++Staat->Onderweg;
    }
    Staat->Wek.notify_one();
}

int Voortgangsopslag::Onderweg() const
{
    std::lock_guard<std::mutex> slot(Staat->Slot);
    return Staat->Onderweg;
}

QString Voortgangsopslag::Fout() const
{
    std::lock_guard<std::mutex> slot(Staat->Slot);
    return Staat->Fout;
}

QString Voortgangsopslag::Apart() const
{
    std::lock_guard<std::mutex> slot(Staat->Slot);
    return Staat->Apart;
}

void Voortgangsopslag::ProbeerNu()
{
    {
        std::lock_guard<std::mutex> slot(Staat->Slot);
        Staat->NuProberen = true;
    }
    Staat->Wek.notify_one();
}

bool Voortgangsopslag::WachtTotGeschreven(std::chrono::milliseconds tijd) const
{
    std::unique_lock<std::mutex> slot(Staat->Slot);
    return Staat->Gedaan.wait_for(slot, tijd, [this] { return Staat->Onderweg == 0; });
}
