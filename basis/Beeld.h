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
};
