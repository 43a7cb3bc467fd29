#pragma once

#include "basis/Klikbaar.h"

// A picture control: an image that stretches its picture to the box, or a picture box
// that shows its picture at natural size from the top-left corner and may hold controls.
class Beeld : public Klikbaar
{
    Q_OBJECT
public:
    explicit Beeld(QWidget* ouder = nullptr);

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    // The stretched picture, scaled smoothly to the box's device pixels once and kept: Qt's
    // own label would keep a second full copy of the picture besides, which at 2 or 3
    // times the design size costs more than the screen it is drawn on.
    const QPixmap& Uitgerekt(QSize maat);
    QPixmap Geschaald;
    qint64 GeschaaldVan = 0;
};
