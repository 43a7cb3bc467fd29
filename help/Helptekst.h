#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines of a help file, one display line per file line.
class Helptekst
{
public:
    static constexpr int MaximumRegels = 3000;
    // A help file is read up to 1 MiB: a few kilobytes make a long help text, and a file
    // saved wrongly must not hold up the window.
    static constexpr qint64 MaximumBytes = 1 << 20;

    // The bytes of a help file as text: UTF-8 when they are valid UTF-8 (an opening
    // byte-order mark is dropped), else the Windows code page the texts were first
    // written in.
    static QString Decodeer(const QByteArray& inhoud);

    // A line ends at CR LF or at a lone CR; the last line needs no line end, and an
    // empty line stays an empty line. A lone LF does not end a line in such a file and
    // is left out of the text. A file without any CR was written with LF line ends
    // (a teacher editing it on Linux): there LF ends the lines. At most MaximumRegels
    // lines; the rest is left unread.
    static QStringList SplitsRegels(const QString& tekst);

    // A drawn piece never holds more characters than this; a real line holds far fewer.
    static constexpr qsizetype MaximumTekens = 2048;

    // What of a line its centred drawing can ever show in a box `breedte` pixels wide.
    // `midden` is how far the piece's middle lies right of the line's middle, in pixels,
    // so that the piece is drawn where it stood in the whole line.
    struct Stuk {
        QString tekst;
        double midden = 0;
    };
    // A line that fits the box is kept whole. Of a wider line the piece around its middle
    // is kept, reaching half a box beyond each side of the box: measured character by
    // character (`voorsprong` gives each character's advance), the piece's edges may be
    // off by a little, never by that much. Only a line of thousands of characters that
    // hardly take room loses characters that could show; it keeps MaximumTekens of them,
    // around its middle.
    // `voorsprong` is called for every character of the line, a million times for the
    // longest line a file can hold: a template, so that it costs no more than its body.
    template <class Voorsprong>
    static Stuk Zichtbaar(const QString& regel, double breedte, const Voorsprong& voorsprong);
};

template <class Voorsprong>
Helptekst::Stuk Helptekst::Zichtbaar(const QString& regel, double breedte,
                                     const Voorsprong& voorsprong)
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
