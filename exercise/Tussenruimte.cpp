#include "exercise/Tussenruimte.h"

#include <algorithm>

std::vector<int> Tussenruimte::Links(const std::vector<Stuk>& stukken)
{
    std::vector<int> links;
    for (std::size_t i = 0; i < stukken.size(); ++i) {
        const Stuk& stuk = stukken[i];
        int plaats = stuk.links;
        // The nearest piece before it on its row.
        for (std::size_t j = i; j-- > 0;) {
            const Stuk& ervoor = stukken[j];
            // Sharing a row: overlapping by more than half the lower of the two heights, so
            // that a line that merely touches the one above stays a line of its own.
            const int overlap = std::min(ervoor.boven + ervoor.hoogte, stuk.boven + stuk.hoogte) -
                                std::max(ervoor.boven, stuk.boven);
            const bool zelfdeRij = 2 * overlap > std::min(ervoor.hoogte, stuk.hoogte);
            if (!zelfdeRij)
                continue;
            plaats = std::max(plaats, links[j] + ervoor.breedte + stuk.ruimte);
            break;
        }
        links.push_back(plaats);
    }
    return links;
}
