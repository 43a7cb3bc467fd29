#include "basis/Klikbaar.h"

#include <QMouseEvent>
#include <QPainter>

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

void Klikbaar::paintEvent(QPaintEvent* gebeurtenis)
{
    QLabel::paintEvent(gebeurtenis);
    QPainter schilder(this);
    TekenVasteRand(schilder);
}

void Klikbaar::TekenVasteRand(QPainter& schilder) const
{
    if (frameShape() != QFrame::Box || frameShadow() != QFrame::Plain)
        return;
    schilder.setPen(QPen(Qt::black, 0));
    schilder.setBrush(Qt::NoBrush);
    for (int lijn = 0; lijn < lineWidth(); ++lijn)
        schilder.drawRect(rect().adjusted(lijn, lijn, -1 - lijn, -1 - lijn));
}
