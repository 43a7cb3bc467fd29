#pragma once

#include <QWidget>

// The client area of a screen: its background colour, with the shared background gradient
// where the screen has it, over the whole window. The screen's controls stand in its design
// area (Ontwerp), which keeps the design's size and stands in the middle of a window larger
// than the design: a wide screen shows one whole window, not the design pinned to a corner
// beside a blank band.
class Achtergrondvlak : public QWidget
{
    Q_OBJECT
public:
    explicit Achtergrondvlak(QWidget* ouder = nullptr);
    void ZetKleur(quint32 bbggrr);
    void ZetVerloop(bool aan);

    // Where a screen's layout table is applied: the design's (0, 0) is its top-left corner.
    // It reaches to the right and bottom edges of the client area, so a control below the
    // design area shows where the window has room for it, as it always did.
    QWidget* Ontwerp() const { return Ontwerpvlak; }

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    QColor Kleur{224, 224, 224};
    bool Verloop = false;
    QWidget* Ontwerpvlak;
};
