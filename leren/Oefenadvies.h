#pragma once

#include "leren/Leermodel.h"

#include <QVector>
#include <functional>

// Which sums a child should practise next, read from the child's model: the sums the child
// met and does not know yet (a right answer less likely than Gekend), the least likely first.
// The model's chance of a right answer, not of one within 3 s: the time model reads the
// latter low even for a quick child. Sums never asked are left out: the model knows nothing
// of them.
class Oefenadvies
{
public:
    struct Som {
        Leermodel::Soort Soort = Leermodel::Soort::Maal;
        int Tafel = 0;
        int Getal = 0;
        double Kans = 0; // of a right answer

        // As a game shows it: "7 x 5", "35 : 5".
        QString Vraag() const;
    };

    // Known: a right answer at least this likely.
    static constexpr double Gekend = 0.9;

    // At most `hoogstens` sums, the weakest first.
    static QVector<Som> Volgende(const Leermodel& model, int hoogstens = 5);

    // What the child has shown of a sum in its last answers.
    struct Getoond {
        int Juist = 0;
        int Aantal = 0;
    };
    using Getoonde = std::function<Getoond(Leermodel::Soort soort, int tafel, int getal)>;
    // The same sums, ordered by what the child has shown first: the smallest share right of
    // the last answers, so that a sum right five times in five never comes before one
    // answered wrong; of equal shares, the least likely by the model.
    static QVector<Som> Volgende(const Leermodel& model, const Getoonde& getoond,
                                 int hoogstens = 5);
};
