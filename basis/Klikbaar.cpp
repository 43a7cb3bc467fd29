#include "basis/Klikbaar.h"

#include <QMouseEvent>

Klikbaar::Klikbaar(QWidget* ouder) : QLabel(ouder)
{
    setTextFormat(Qt::PlainText);
}

void Klikbaar::mousePressEvent(QMouseEvent* gebeurtenis)
{
    Ingedrukt = gebeurtenis->button() == Qt::LeftButton;
    // The press is this control's alone: a number on a balloon must not also press the
    // balloon beneath it.
    gebeurtenis->accept();
    emit MuisNeer(gebeurtenis->button());
}

void Klikbaar::mouseReleaseEvent(QMouseEvent* gebeurtenis)
{
    const bool klik = Ingedrukt && gebeurtenis->button() == Qt::LeftButton &&
                      rect().contains(gebeurtenis->position().toPoint());
    Ingedrukt = false;
    gebeurtenis->accept();
    if (klik && isEnabled())
        emit Klik();
}

void Klikbaar::mouseMoveEvent(QMouseEvent* gebeurtenis)
{
    emit Beweging();
    QLabel::mouseMoveEvent(gebeurtenis);
}
