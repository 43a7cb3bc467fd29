#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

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
    static Stuk Zichtbaar(const QString& regel, double breedte,
                          const std::function<double(QChar)>& voorsprong);
};
