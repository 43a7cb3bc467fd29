#include "help/Helptekst.h"

#include <QStringDecoder>

QString Helptekst::Decodeer(const QByteArray& inhoud)
{
    // Stateless: a file that ends inside a UTF-8 sequence (a Windows text whose last
    // letter is an "é") is no UTF-8; a decoder with state would wait for the rest and
    // drop that letter without an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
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
    const QChar einde = lfBeeindigt ? QLatin1Char('\n') : QLatin1Char('\r');
    // Line by line, not character by character: a file of one long line costs one copy.
    QStringList regels;
    qsizetype begin = 0;
    while (begin < tekst.size() && regels.size() < MaximumRegels) {
        const qsizetype eind = tekst.indexOf(einde, begin);
        QString regel = tekst.mid(begin, eind < 0 ? -1 : eind - begin);
        // A stray LF would be drawn as an odd sign; it is no line end here.
        if (!lfBeeindigt)
            regel.remove(QLatin1Char('\n'));
        regels.append(regel);
        if (eind < 0)
            break;
        begin = eind + 1;
        if (!lfBeeindigt && begin < tekst.size() && tekst.at(begin) == QLatin1Char('\n'))
            ++begin;
    }
    return regels;
}
