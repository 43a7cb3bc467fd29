#pragma once

#include <QObject>
#include <QRect>
#include <vector>

class Etiket;

// One score line of a game screen, "je score : 10 op 10": its labels, sized to their texts,
// keep at least a blank of the larger font between each other. A count that grows to two
// digits would otherwise run into the colon before it (a right-aligned count grows
// leftwards) or into the word after it. Whenever a label of the line changes its width or
// is shown, the line is laid out again from the places of the screen's layout table: a
// label that has room stays exactly there; one that has not moves right, and the rest of
// the line with it (Tussenruimte).
class Scorelijn : public QObject
{
    Q_OBJECT
public:
    // The labels from left to right, as they stand now; the line belongs to the first.
    explicit Scorelijn(std::vector<Etiket*> labels);

    void Schik();

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    std::vector<Etiket*> Labels;
    // Each label's box in the layout table: its anchor.
    std::vector<QRect> Vakken;
    bool Bezig = false;
};
