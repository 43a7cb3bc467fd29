#pragma once

#include <QString>

// The player's name for the farewell: what the child typed, or "vriendje" when the name
// box is empty. A name of blanks only is not empty and stays as it is.
class Spelersnaam
{
public:
    static QString Uit(const QString& txtNaam);
};
