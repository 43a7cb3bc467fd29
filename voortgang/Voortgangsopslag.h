#pragma once

#include "voortgang/Antwoordopslag.h"
#include "voortgang/Opslaginstellingen.h"

#include <chrono>
#include <memory>

// The progress store behind the games: Bewaar only hands the answer to a writer thread
// with a connection of its own, which writes it at once in a transaction of its own, so a
// program killed a moment later keeps it. While the store cannot be written (a folder that
// cannot be written, a full disk, a locked or corrupt file, a server that is down) the
// answers wait in memory and the writer tries again, after 1 s, then ever longer up to
// Wacht.maximum; nothing of this reaches the child. At the end of the run the writer gets
// one last chance of at most Wacht.afsluiten; what is still unwritten then is named on
// stderr and lost.
class Voortgangsopslag : public Antwoordopslag
{
public:
    struct Wachttijden {
        std::chrono::milliseconds eerste{1000};
        std::chrono::milliseconds maximum{30000};
        std::chrono::milliseconds afsluiten{3000};
        int bezigMs = 2000; // how long SQLite waits for another writer's lock
    };

    explicit Voortgangsopslag(const Opslaginstellingen& instellingen);
    Voortgangsopslag(const Opslaginstellingen& instellingen, const Wachttijden& wacht);
    ~Voortgangsopslag() override;
    Voortgangsopslag(const Voortgangsopslag&) = delete;
    Voortgangsopslag& operator=(const Voortgangsopslag&) = delete;

    // A name that is empty once its blanks are dropped stores nothing (a guest).
    void Bewaar(const QString& naam, const Antwoordrecord& antwoord) override;

    // How many answers have not been written yet.
    int Onderweg() const;
    // Why the last attempt failed; empty once the store is written again.
    QString Fout() const;
    // Where a corrupt file was set aside during this run; empty when none was.
    QString Apart() const;
    // Try again now, without waiting out the pause after a failure.
    void ProbeerNu();
    // Waits until every answer handed in is written, at most `tijd`; true when they are.
    bool WachtTotGeschreven(std::chrono::milliseconds tijd) const;

private:
    struct Gedeeld;
    std::shared_ptr<Gedeeld> Staat;
};
