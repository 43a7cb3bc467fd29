#pragma once

#include "basis/Klikbaar.h"

// A label as the screens use it: transparent unless its row says otherwise and, when sized
// to its text, fitted to every new text while it keeps the edge its alignment names: a
// right-aligned label keeps its right edge, a centred one its centre, any other its left
// edge.
class Etiket : public Klikbaar
{
    Q_OBJECT
public:
    explicit Etiket(QWidget* ouder = nullptr);
    // Sizes the label to its text from now on, anchored where it stands now.
    void ZetZelfMaat(bool aan);
    // Hides QLabel::setText so that a label sized to its text follows every new text.
    void setText(const QString& tekst);

    // The left edge and width of a label sized to `breedte`, anchored in `vak` by `uitlijning`.
    static int Links(const QRect& vak, int breedte, Qt::Alignment uitlijning);

private:
    void PasMaatAan();
    bool ZelfMaat = false;
    // The box the label was last given by this class: any other box means the screen
    // placed it anew, and the anchor is taken from there.
    QRect Ankervak;
    QRect LaatstGezet;
};
