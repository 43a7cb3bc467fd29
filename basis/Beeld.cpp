#include "basis/Beeld.h"

#include <QMouseEvent>

Beeld::Beeld(QWidget* ouder) : QLabel(ouder)
{
    setTextFormat(Qt::PlainText);
}

void Beeld::mousePressEvent(QMouseEvent* gebeurtenis)
{
    if (gebeurtenis->button() == Qt::LeftButton)
        Ingedrukt = true;
    QLabel::mousePressEvent(gebeurtenis);
}

void Beeld::mouseReleaseEvent(QMouseEvent* gebeurtenis)
{
    // A click is a press and a release on the same picture, as with a button.
    const bool klik = Ingedrukt && gebeurtenis->button() == Qt::LeftButton &&
                      rect().contains(gebeurtenis->position().toPoint());
    Ingedrukt = false;
    QLabel::mouseReleaseEvent(gebeurtenis);
    if (klik && isEnabled())
        emit Klik();
}

void Beeld::mouseMoveEvent(QMouseEvent* gebeurtenis)
{
    emit Beweging();
    QLabel::mouseMoveEvent(gebeurtenis);
}
