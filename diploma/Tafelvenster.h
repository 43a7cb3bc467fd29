#pragma once

#include "basis/Besturing.h"

#include <QString>
#include <vector>

class Achtergrondvlak;
class QMainWindow;

// What the road's three screens ("Mijn tafels", mixed practice, the diploma test) do alike
// as they are made: their name and title, the game screens' letter, and their design area on
// a ground of `grond` in its gradient, laid out by `indeling`.
namespace Tafelvenster
{

void Richt(QMainWindow& venster, Achtergrondvlak* vlak, const char* naam, const QString& titel,
           quint32 grond, const std::vector<Besturing>& indeling);

} // namespace Tafelvenster
