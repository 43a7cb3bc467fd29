#pragma once

#include <QImage>
#include <QLabel>
#include <QList>
#include <QPointer>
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

    // While `prent`, a picture on the design area, shows a scene without see-through
    // parts, the window around it continues the scene's edges: each row of the band beside
    // it takes the colour of the scene's edge in that row, each column above and below the
    // colour of its top or bottom edge. The scene then reads across the whole window
    // instead of as a block on the screen's background.
    void ZetUitloop(QLabel* prent);

    // `deel`, a control on the design area that hides what lies beneath it, shows this
    // client area's own background at its place (colour, gradient, a scene's continued
    // edges) instead of a colour of its own, so it never shows as a block on the window.
    void ToonAchtergrondIn(QWidget* deel);

    // The colours along one edge of `beeld`: for each row (links, rechts) or column (boven,
    // onder), the average of the outermost pixels, softened along the edge so that a
    // single bright pixel (a star) does not draw a line across the band.
    struct Randen {
        QImage links, rechts, boven, onder;
    };
    static Randen MaakRanden(const QImage& beeld);

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    // The background of the whole client area, on a painter in its coordinates.
    void TekenAchtergrond(QPainter& schilder);
    void TekenUitloop(QPainter& schilder);
    void Vernieuw();

    QColor Kleur{224, 224, 224};
    bool Verloop = false;
    QWidget* Ontwerpvlak;
    QPointer<QLabel> Uitloop;
    QList<QPointer<QWidget>> Achtergronddelen;
    Randen UitloopRanden;
    qint64 UitloopSleutel = 0;
    QSize UitloopMaat;
};
