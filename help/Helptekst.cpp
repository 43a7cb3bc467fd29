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

Helptekst::Stuk Helptekst::Zichtbaar(const QString& regel, double breedte,
                                     const std::function<double(QChar)>& voorsprong)
{
    double totaal = 0;
    for (QChar teken : regel)
        totaal += voorsprong(teken);
    if (totaal <= breedte && regel.size() <= MaximumTekens)
        return {regel, 0};

    // The box shows [totaal / 2 - breedte / 2, totaal / 2 + breedte / 2] of the line.
    const double vanaf = totaal / 2 - breedte;
    const double tot = totaal / 2 + breedte;
    qsizetype begin = 0;
    double links = 0;
    while (begin < regel.size() && links + voorsprong(regel.at(begin)) <= vanaf)
        links += voorsprong(regel.at(begin++));
    qsizetype einde = begin;
    double rechts = links;
    while (einde < regel.size() && rechts < tot)
        rechts += voorsprong(regel.at(einde++));

    // Characters that take (almost) no room: keep the middle ones.
    const qsizetype teVeel = einde - begin - MaximumTekens;
    if (teVeel > 0) {
        for (qsizetype i = 0; i < teVeel / 2; ++i)
            links += voorsprong(regel.at(begin++));
        for (qsizetype i = 0; i < teVeel - teVeel / 2; ++i)
            rechts -= voorsprong(regel.at(--einde));
    }
    return {regel.mid(begin, einde - begin), (links + rechts) / 2 - totaal / 2};
}
