/*
 * Lays one score line out again whenever one of its labels is resized or shown. Each label's left
 * edge is first found from its anchor box, width and alignment. The gap each label needs from its
 * left neighbour is added, and Tussenruimte settles the final left edges.
 */
#include "exercise/Scorelijn.h"

#include "basis/Etiket.h"
#include "exercise/Tussenruimte.h"

#include <QEvent>
#include <QFontMetrics>

namespace
{

// The width of one blank in the label's own font.
int Blanco(const Etiket* label)
{
    return QFontMetrics(label->font()).horizontalAdvance(QLatin1Char(' '));
}

} // namespace

Scorelijn::Scorelijn(std::vector<Etiket*> labels) : QObject(labels.front()), Labels(labels)
{
    for (Etiket* label : Labels) {
        Vakken.push_back(label->geometry());
        label->installEventFilter(this);
    }
    // Laid out once at construction, before any label event arrives.
    Schik();
}

void Scorelijn::Schik()
{
    // A resize or show arriving during the layout does not start a second layout inside it.
    if (Bezig)
        return;
    Bezig = true;
    std::vector<Tussenruimte::Stuk> stukken;
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        const Etiket* label = Labels[i];
        const int breedte = label->width();
        // The wider blank of the pair, so a large count beside a smaller word still gets its own
        // blank.
        const int ruimte = i == 0 ? 0 : std::max(Blanco(label), Blanco(Labels[i - 1]));
        stukken.push_back({Etiket::Links(Vakken[i], breedte, label->alignment()), breedte,
                           label->y(), label->height(), ruimte});
    }
    const std::vector<int> links = Tussenruimte::Links(stukken);
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        // Moved only when the place changes.
        if (Labels[i]->x() != links[i])
            Labels[i]->move(links[i], Labels[i]->y());
    }
    Bezig = false;
}

bool Scorelijn::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    if (gebeurtenis->type() == QEvent::Resize || gebeurtenis->type() == QEvent::Show)
        Schik();
    return QObject::eventFilter(object, gebeurtenis);
}
