#pragma once

#include "leren/Tafelsom.h"

#include <array>

// The child's own marks on "Mijn tafels", read from all of the child's answers in time order:
// a star for each sum the child knows (right within 3 s in both of its last two answers), and
// per table and kind a badge: bronze when each of its ten sums was answered right at least
// once, silver when all ten were answered right, none wrong, in one mixed series (the
// diploma test or mixed practice: answers of one of those games without another game between
// and without a pause of ten minutes), gold when all ten are known.
class Tafelsterren
{
public:
    enum class Badge { Geen, Brons, Zilver, Goud };
    using Soort = Antwoordrecord::Soort;

    // The games whose series mix the tables.
    static constexpr int SpelDiploma = 7;
    static constexpr int SpelDoorElkaar = 8;
    static constexpr qint64 ReeksPauzeMs = 10 * 60 * 1000;

    void Verwerk(const Antwoordrecord& antwoord, qint64 momentMs);

    bool Ster(const Tafelsom& som) const;
    int Sterren(Soort soort, int tafel) const;
    Badge BadgeVan(Soort soort, int tafel) const;
    static QString Naam(Badge badge);

private:
    struct Som {
        bool OoitJuist = false;
        bool LaatsteVlot = false;
        bool VorigeVlot = false;
    };
    static int Rij(Soort soort, int tafel) { return (soort == Soort::Maal ? 0 : 10) + tafel - 1; }

    std::array<Som, 200> Sommen{};
    std::array<bool, 20> Zilver{};
    // The mixed series now running: per table and kind, which sums were right and whether
    // one went wrong.
    int ReeksSpel = 0;
    qint64 ReeksLaatst = 0;
    std::array<quint16, 20> ReeksJuist{};
    std::array<bool, 20> ReeksFout{};
};
