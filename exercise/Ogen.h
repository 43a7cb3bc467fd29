#pragma once

#include "exercise/Knipperen.h"
#include "exercise/OogMeting.h"

#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <functional>

// The pair of cartoon eyes on every game screen (the picture box Picture1 with its
// eyelids and two pupils): the pupils follow the mouse pointer, the eyes blink. The
// box is disabled: the eyes are decoration and leave every click to the game window.
class Ogen : public QWidget
{
    Q_OBJECT
public:
    // Places itself at its spot on the game window and starts both timers.
    explicit Ogen(QWidget* scherm);

    // Eye preparation, the first step of every reset of the game screen.
    void Voorbereiden();

    void tmrOgen1_Timer(); // every 100 ms: the pupils follow the pointer
    void tmrOgen2_Timer(); // the next blink frame

    QTimer tmrOgen1;
    QTimer tmrOgen2;

    // The pointer's place on the whole screen and the size of the primary screen, both
    // in pixels. Read at every tick; a test puts in its own.
    std::function<QPoint()> Wijzer;
    std::function<QSize()> Schermmaat;

    const OogMeting& Meting() const { return Meetlat; }
    const Knipperen& Knipper() const { return Knipperaar; }
    // Where pupil 0 or 1 stands now, in twips, fractions kept.
    QPointF PupilPlaats(int index) const { return Plaats[index == 1 ? 1 : 0]; }

    // The built-in pictures: the eye whites, the pupil and the eyelid frames 0 .. 3, in
    // design pixels, drawn as fine as device pixel ratio `schaal`.
    static QPixmap Oogwit(qreal schaal = 1);
    static QPixmap Pupilbeeld(qreal schaal = 1);
    static QPixmap Ooglid(int beeld, qreal schaal = 1);

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    OogMeting Meetlat;
    Knipperen Knipperaar;
    QPointF Plaats[2];
    QWidget* Pupil[2] = {nullptr, nullptr};
    QWidget* imgOgen = nullptr;
    QPixmap Image1[4];  // the eyelid frames, kept ready for the blink
    QPixmap EigenBeeld; // the eye whites, the box's own picture
};
