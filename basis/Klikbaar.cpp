#include "basis/Klikbaar.h"

#include "basis/KlikbaarToegang.h"
#include "basis/Randlijn.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

Klikbaar::Klikbaar(QWidget* ouder) : QLabel(ouder)
{
    setTextFormat(Qt::PlainText);
    KlikbaarToegang::Installeer();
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

namespace
{

bool IsVast(const QFrame& kader)
{
    return kader.frameShape() == QFrame::Box && kader.frameShadow() == QFrame::Plain;
}

bool IsVerdiept(const QFrame& kader)
{
    return kader.frameShape() == QFrame::WinPanel && kader.frameShadow() == QFrame::Sunken;
}

} // namespace

void Klikbaar::paintEvent(QPaintEvent* gebeurtenis)
{
    QLabel::paintEvent(gebeurtenis);
    QPainter schilder(this);
    TekenRand(schilder);
}

void Klikbaar::initStyleOption(QStyleOptionFrame* optie) const
{
    QLabel::initStyleOption(optie);
    // The frame keeps its shape, and so its width around the contents; Qt only draws it in
    // no colour at all.
    if (IsVast(*this) || IsVerdiept(*this)) {
        for (int rol = 0; rol < QPalette::NColorRoles; ++rol)
            optie->palette.setColor(static_cast<QPalette::ColorRole>(rol), Qt::transparent);
    }
}

void Klikbaar::TekenRand(QPainter& schilder) const
{
    if (IsVast(*this))
        Randlijn::Vast(schilder, rect(), lineWidth(), Qt::black);
    else if (IsVerdiept(*this))
        Randlijn::Verdiept(schilder, rect(), palette());
}
