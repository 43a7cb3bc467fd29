#include "help/Helptekst.h"

#include <QStringDecoder>

QString Helptekst::Decodeer(const QByteArray& inhoud)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString tekst = utf8.decode(inhoud);
    if (!utf8.hasError())
        return tekst;
    QStringDecoder windows("windows-1252");
    if (windows.isValid())
        return windows.decode(inhoud);
    return QString::fromLatin1(inhoud);
}

QStringList Helptekst::SplitsRegels(const QString& tekst)
{
    const bool lfBeeindigt = !tekst.contains(QLatin1Char('\r'));
    QStringList regels;
    QString regel;
    bool regelOpen = false; // something was read since the last line end
    for (qsizetype i = 0; i < tekst.size() && regels.size() < MaximumRegels; ++i) {
        const QChar teken = tekst.at(i);
        if (teken == QLatin1Char('\r') || (teken == QLatin1Char('\n') && lfBeeindigt)) {
            if (teken == QLatin1Char('\r') && i + 1 < tekst.size() &&
                tekst.at(i + 1) == QLatin1Char('\n'))
                ++i;
            regels.append(regel);
            regel.clear();
            regelOpen = false;
            continue;
        }
        regelOpen = true;
        // A stray LF would be drawn as an odd sign; it is no line end here.
        if (teken != QLatin1Char('\n'))
            regel.append(teken);
    }
    if (regelOpen && regels.size() < MaximumRegels)
        regels.append(regel);
    return regels;
}
