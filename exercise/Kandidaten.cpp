#include "exercise/Kandidaten.h"

#include "exercise/Reeksregels.h"

#include <algorithm>

int Kandidaten::Bovengrens(bool maal, int tafel)
{
    if (!maal)
        return 9;
    return std::min(tafel * 10 + 9, 99);
}

int Kandidaten::Fout(double r, int bovengrens)
{
    return Reeksregels::Geheel(r, bovengrens) + 1;
}

QStringList Kandidaten::Verdeel(const QString& oplossing, int juistePlaats,
                                const std::vector<qint16>& fouten)
{
    QStringList plaatsen;
    auto fout = fouten.begin();
    for (int plaats = 0; plaats <= static_cast<int>(fouten.size()); ++plaats)
        plaatsen << (plaats == juistePlaats ? oplossing : QString::number(*fout++));
    return plaatsen;
}
