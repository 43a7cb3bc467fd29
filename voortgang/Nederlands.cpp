#include "voortgang/Nederlands.h"

const QLocale& Nederlands::Taal()
{
    static const QLocale taal(QLocale::Dutch, QLocale::Netherlands);
    return taal;
}

QString Nederlands::Seconden(qint64 ms)
{
    return Taal().toString(double(ms) / 1000.0, 'f', 1) + QStringLiteral(" s");
}
