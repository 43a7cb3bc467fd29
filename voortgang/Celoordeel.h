#pragma once

#include "voortgang/Somstand.h"

#include <QList>
#include <QMetaType>
#include <optional>

// How a sum stands, from its last answers (at most five per child):
//   not asked yet   no answer at all;
//   often wrong     fewer than four in five of them right (below 80 %, a time-out is wrong);
//   right, slow     else, when the median recall time of the right ones is 3 s or more, or
//                   none of them has a recall time (leren/Antwoordtijd);
//   right, quick    else: that median is under 3 s.
// The median of an even number of times is the higher of the two middle ones, so "quick"
// means: more than half of the right answers came in under 3 s.
class Celoordeel
{
public:
    enum class Toestand { NietGevraagd, VaakFout, Traag, Vlug };
    static constexpr qint64 VlugMs = 3000;

    static Toestand Oordeel(const QList<qint64>& laatste);
    // The median as above; nothing for no times.
    static std::optional<qint64> Mediaan(QList<qint64> tijden);
    // The recall times of the right ones among `laatste`.
    static QList<qint64> JuisteTijden(const QList<qint64>& laatste);
    // How many of `laatste` are right, with a recall time or without.
    static int AantalJuist(const QList<qint64>& laatste);
    // Whether one of `laatste` is wrong, or right with a recall time of 3 s or more.
    static bool FoutOfTraag(const QList<qint64>& laatste);
    // The `hoeveel` weakest of the sums with a wrong or slow last answer: fewest right among
    // their last answers first, then the slowest median (none with a time counts slowest),
    // then the most often asked.
    static QList<Somstand> Zwakste(const QList<Somstand>& sommen, int hoeveel = 10);
    // Dutch words for a state, as the legend shows them.
    static QString Naam(Toestand toestand);
};

// A state as a value of a table's cell or a test's data row.
Q_DECLARE_METATYPE(Celoordeel::Toestand)
