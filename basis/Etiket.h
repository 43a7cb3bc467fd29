#pragma once

#include "basis/Klikbaar.h"

#include <functional>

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

    // Shows the text as `weergave` makes it of the label's text, which itself stays as
    // written.
    void ZetWeergave(std::function<QString(const QString&)> weergave);
    // Paints the text as the label shows it, on a painter in the label's coordinates: the
    // one place that does, so what is painted can also be measured. Text that wraps is laid
    // out line under line at the letter's own height, without the rounding up and extra
    // leading of a plain label, which push the last line's descenders out of a box that
    // holds the lines at any scale.
    void TekenTekst(QPainter& schilder) const;

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    void PasMaatAan();
    // How far the ink of a text may reach out of its advance, left and right, in whole
    // pixels: the text is set that much inside its box.
    QMargins Uitsteek() const;
    bool ZelfMaat = false;
    // The box the label was last given by this class: any other box means the screen
    // placed it anew, and the anchor is taken from there.
    QRect Ankervak;
    QRect LaatstGezet;
    std::function<QString(const QString&)> Weergave;
};
