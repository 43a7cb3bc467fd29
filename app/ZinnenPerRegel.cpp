#include "app/ZinnenPerRegel.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>

ZinnenPerRegel::ZinnenPerRegel(QLabel* label) : QObject(label) {}

void ZinnenPerRegel::Op(QLabel* label)
{
    label->installEventFilter(new ZinnenPerRegel(label));
}

QString ZinnenPerRegel::Regels(const QString& tekst)
{
    static const QRegularExpression blanken(QStringLiteral(" {2,}"));
    return QString(tekst).replace(blanken, QStringLiteral("\n"));
}

bool ZinnenPerRegel::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    auto* label = qobject_cast<QLabel*>(object);
    if (!label || gebeurtenis->type() != QEvent::Paint)
        return false;
    QPainter schilder(label);
    schilder.setFont(label->font());
    schilder.setPen(label->palette().color(QPalette::WindowText));
    schilder.drawText(label->contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      Regels(label->text()));
    return true;
}
