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

    // The control named `naam` on `scherm`. A name that is not in the screen's table, or
    // a control of another kind, stops the program at once with the name, in every build:
    // a misspelled name must not turn into a null pointer used later.
    template <class T> static T* Vind(const QWidget* scherm, const QString& naam)
    {
        T* gevonden = scherm->findChild<T*>(naam);
        if (!gevonden)
            NietGevonden(scherm, naam, T::staticMetaObject.className());
        return gevonden;
    }

    // The elements naam(0) .. naam(aantal - 1) of an indexed control array, in index order.
    template <class T>
    static std::vector<T*> VindReeks(const QWidget* scherm, const char* naam, int aantal)
    {
        std::vector<T*> reeks;
        for (int i = 0; i < aantal; ++i)
            reeks.push_back(Vind<T>(scherm, Besturing::Reeks(naam, i)));
        return reeks;
    }

    // Connects the click of every element of an array, picture or label, to one handler
    // that takes the element's index: picBallon(2) calls (ontvanger->*handler)(2).
    template <class T, class O>
    static void KoppelKlik(const std::vector<T*>& reeks, O* ontvanger, void (O::*handler)(int))
    {
        for (int i = 0; i < static_cast<int>(reeks.size()); ++i)
            QObject::connect(reeks[i], &T::Klik, ontvanger,
                             [ontvanger, handler, i] { (ontvanger->*handler)(i); });
    }

    // Moves a control at run time to (x, y) in twips within its parent.
    static void Plaats(QWidget* besturing, int x, int y);

    static bool IsVenster(Besturing::Soort soort);

private:
    [[noreturn]] static void NietGevonden(const QWidget* scherm, const QString& naam,
                                          const char* soort);
};
