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
};
