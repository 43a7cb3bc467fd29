/*
 * Regels swaps each run of two or more spaces for one newline; Op makes that the label's display
 * function.
 */
#include "app/ZinnenPerRegel.h"

#include "basis/Etiket.h"

#include <QRegularExpression>

void ZinnenPerRegel::Op(Etiket* label)
{
    label->ZetWeergave(&ZinnenPerRegel::Regels);
}

QString ZinnenPerRegel::Regels(const QString& tekst)
{
    static const QRegularExpression blanken(QStringLiteral(" {2,}"));
    return QString(tekst).replace(blanken, QStringLiteral("\n"));
}
