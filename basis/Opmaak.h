#pragma once

#include "basis/Besturing.h"

#include <QWidget>
#include <vector>

// Builds a screen from its layout table.
class Opmaak
{
public:
    // Creates every control of the table on `scherm` (or inside the frame or picture box
    // that a row names), with the row's name as objectName. Stacking follows the table:
    // windowed controls (picture boxes, text boxes, buttons, frames, lists) lie above
    // pictures, labels and shapes, and within each group a row listed earlier lies above
    // one listed later.
    static void PasToe(QWidget* scherm, const std::vector<Besturing>& tabel);

    // The control named `naam` on `scherm`; the name must exist in its table.
    template <class T> static T* Vind(const QWidget* scherm, const QString& naam)
    {
        T* gevonden = scherm->findChild<T*>(naam);
        Q_ASSERT_X(gevonden, "Opmaak::Vind", qPrintable(naam));
        return gevonden;
    }

    static bool IsVenster(Besturing::Soort soort);
};
