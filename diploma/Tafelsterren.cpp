/*
 * Updates stars and badges one answer at a time, so answers must come in time order. Per sum it
 * keeps whether the sum was ever right and whether its last two qualifying answers were quick. Per
 * table and kind it tracks the running mixed series in a ten-bit mask and a wrong flag. A silver
 * mark, once earned, is never cleared.
 */
#include "diploma/Tafelsterren.h"

#include "leren/Antwoordtijd.h"
#include "leren/Leermodel.h"

void Tafelsterren::Verwerk(const Antwoordrecord& antwoord, qint64 momentMs)
{
    const Tafelsom som{antwoord.Bewerking, antwoord.Tafel, antwoord.Getal};
    if (!som.Geldig())
        return;
    Som& s = Sommen[som.Index()];
    s.OoitJuist = s.OoitJuist || antwoord.Juist;
    // Only a recall time says "quick"; a right answer of a game that times something else
    // leaves the star as it was, a wrong one of any game counts.
    const std::optional<qint64> tijd = Antwoordtijd::Herinneringstijd(antwoord);
    if (!antwoord.Juist || antwoord.TijdOp || tijd) {
        s.VorigeVlot = s.LaatsteVlot;
        s.LaatsteVlot =
            antwoord.Juist && tijd && *tijd < static_cast<qint64>(Leermodel::VlotBinnen * 1000);
    }

    const bool gemengd = antwoord.Spel == SpelDiploma || antwoord.Spel == SpelDoorElkaar;
    // A series restarts on any answer outside the mixed games, on a switch from one mixed game to
    // the other, or after a gap of more than ten minutes.
    if (!gemengd || antwoord.Spel != ReeksSpel || momentMs - ReeksLaatst > ReeksPauzeMs) {
        ReeksJuist.fill(0);
        ReeksFout.fill(false);
    }
    ReeksSpel = gemengd ? antwoord.Spel : 0;
    ReeksLaatst = momentMs;
    if (!gemengd)
        return;
    // Rows 0..9 hold multiplication tables 1..10 and rows 10..19 hold division, so division by 3
    // is row 12.
    const int rij = Rij(som.Soort, som.Tafel);
    // Sum g of a table sets bit g − 1, so all ten right give 0x3FF.
    if (antwoord.Juist)
        ReeksJuist[rij] |= quint16(1u << (som.Getal - 1));
    else
        ReeksFout[rij] = true;
    if (ReeksJuist[rij] == 0x3FF && !ReeksFout[rij])
        Zilver[rij] = true;
}

bool Tafelsterren::Ster(const Tafelsom& som) const
{
    if (!som.Geldig())
        return false;
    const Som& s = Sommen[som.Index()];
    return s.LaatsteVlot && s.VorigeVlot;
}

int Tafelsterren::Sterren(Soort soort, int tafel) const
{
    int aantal = 0;
    for (int getal = 1; getal <= 10; ++getal)
        aantal += Ster({soort, tafel, getal}) ? 1 : 0;
    return aantal;
}

Tafelsterren::Badge Tafelsterren::BadgeVan(Soort soort, int tafel) const
{
    if (tafel < 1 || tafel > 10)
        return Badge::Geen;
    // The badges are checked from the highest down, so a table with gold reports gold even when it
    // also holds silver.
    if (Sterren(soort, tafel) == 10)
        return Badge::Goud;
    if (Zilver[Rij(soort, tafel)])
        return Badge::Zilver;
    for (int getal = 1; getal <= 10; ++getal)
        if (!Sommen[Tafelsom{soort, tafel, getal}.Index()].OoitJuist)
            return Badge::Geen;
    return Badge::Brons;
}

QString Tafelsterren::Naam(Badge badge)
{
    switch (badge) {
    case Badge::Brons:
        return QStringLiteral("brons");
    case Badge::Zilver:
        return QStringLiteral("zilver");
    case Badge::Goud:
        return QStringLiteral("goud");
    case Badge::Geen:
        break;
    }
    return QStringLiteral("nog geen");
}
