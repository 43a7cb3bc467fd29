// A help file as the help window reads it: its bytes decoded, split into lines, and each line
// cut to what a box can show. Every step is checked against what it promises.
//
// Input: the first two bytes give the box's width (0 .. 4095 pixels), the rest is the file.
#include "help/Helptekst.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

[[noreturn]] void Fout(const char* wat)
{
    std::fprintf(stderr, "%s\n", wat);
    std::abort();
}

// Windows-1252 where it differs from Latin-1: 0x80 .. 0x9F; 0 where the code page leaves a
// byte undefined.
constexpr char16_t Windows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// UTF-8 as RFC 3629 has it, decoded by hand: no overlong forms, no surrogates, nothing past
// U+10FFFF. False for anything else.
bool LeesUtf8(const QByteArray& inhoud, QString& tekst)
{
    tekst.clear();
    for (qsizetype i = 0; i < inhoud.size();) {
        const auto byte = [&inhoud](qsizetype j) {
            return static_cast<unsigned char>(inhoud.at(j));
        };
        const unsigned eerste = byte(i);
        int volgend = 0;
        char32_t teken = 0;
        unsigned laag = 0x80, hoog = 0xBF; // the range of the second byte
        if (eerste < 0x80) {
            teken = eerste;
        } else if (eerste >= 0xC2 && eerste <= 0xDF) {
            volgend = 1;
            teken = eerste & 0x1F;
        } else if (eerste >= 0xE0 && eerste <= 0xEF) {
            volgend = 2;
            teken = eerste & 0x0F;
            laag = eerste == 0xE0 ? 0xA0 : 0x80;
            hoog = eerste == 0xED ? 0x9F : 0xBF;
        } else if (eerste >= 0xF0 && eerste <= 0xF4) {
            volgend = 3;
            teken = eerste & 0x07;
            laag = eerste == 0xF0 ? 0x90 : 0x80;
            hoog = eerste == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + volgend >= inhoud.size() && volgend > 0)
            return false;
        for (int k = 1; k <= volgend; ++k) {
            const unsigned b = byte(i + k);
            if (b < (k == 1 ? laag : 0x80) || b > (k == 1 ? hoog : 0xBF))
                return false;
            teken = (teken << 6) | (b & 0x3F);
        }
        tekst += QString::fromUcs4(&teken, 1);
        i += volgend + 1;
    }
    return true;
}

// Valid UTF-8 reads as UTF-8 without its opening byte-order mark; anything else byte for
// byte in the Windows code page.
void ControleerDecodering(const QByteArray& inhoud, const QString& tekst)
{
    QString utf8;
    if (LeesUtf8(inhoud, utf8)) {
        // U+FEFF is the byte-order mark at the start and an invisible no-break space
        // elsewhere: Qt's decoder also drops the first one after leading ASCII, and
        // nothing a child sees changes with it.
        utf8.remove(QChar(0xFEFF));
        if (QString(tekst).remove(QChar(0xFEFF)) != utf8)
            Fout("valid UTF-8 not read as UTF-8");
        return;
    }
    if (tekst.size() != inhoud.size())
        Fout("not one character per byte in the Windows code page");
    for (qsizetype i = 0; i < inhoud.size(); ++i) {
        const auto byte = static_cast<unsigned char>(inhoud.at(i));
        const char16_t verwacht = byte >= 0x80 && byte < 0xA0 ? Windows1252[byte - 0x80] : byte;
        if (verwacht != 0 && tekst.at(i).unicode() != verwacht)
            Fout("a byte read as the wrong character of the Windows code page");
    }
}

// The lines as the file's line ends give them: with any CR in the file, CR LF and a lone CR
// end a line and a lone LF is dropped from the line it stands in; without a CR, LF ends a
// line. What follows the last line end is a line when anything follows at all.
QStringList Regels(const QString& tekst)
{
    const bool metCr = tekst.contains(QLatin1Char('\r'));
    QStringList stukken;
    QString stuk;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar teken = tekst.at(i);
        if (metCr ? teken == QLatin1Char('\r') : teken == QLatin1Char('\n')) {
            stukken.append(stuk);
            stuk.clear();
            if (metCr && i + 1 < tekst.size() && tekst.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            stuk.append(teken);
        }
    }
    if (!stuk.isEmpty())
        stukken.append(stuk);
    for (QString& regel : stukken)
        regel.remove(QLatin1Char('\n'));
    return stukken.mid(0, Helptekst::MaximumRegels);
}

// Advances as a font gives them: most characters take room, some none at all.
double Voorsprong(QChar teken)
{
    return (teken.unicode() % 7) * 3.5;
}

double Breedte(const QString& tekst)
{
    double breedte = 0;
    for (QChar teken : tekst)
        breedte += Voorsprong(teken);
    return breedte;
}

// The piece of a line that its centred drawing shows in a box `breedte` wide: a whole line
// when it fits, else a part of the line around its middle that covers the whole box (unless
// the line was too long in characters), never more than MaximumTekens characters, and its
// middle where it stood in the line.
void ControleerStuk(const QString& regel, double breedte)
{
    const Helptekst::Stuk stuk = Helptekst::Zichtbaar(regel, breedte, Voorsprong);
    const double totaal = Breedte(regel);
    if (!std::isfinite(stuk.midden))
        Fout("the piece's middle is no number");
    if (totaal <= breedte && regel.size() <= Helptekst::MaximumTekens) {
        if (stuk.tekst != regel || stuk.midden != 0)
            Fout("a line that fits is not kept whole");
        return;
    }
    if (stuk.tekst.size() > Helptekst::MaximumTekens)
        Fout("a piece longer than MaximumTekens");
    const qsizetype begin = regel.indexOf(stuk.tekst);
    if (begin < 0)
        Fout("the piece is no part of the line");
    if (regel.size() > Helptekst::MaximumTekens)
        return; // characters that take no room were dropped: the box need not be covered
    const double eigen = Breedte(stuk.tekst);
    const double links = totaal / 2 + stuk.midden - eigen / 2;
    const double rechts = links + eigen;
    const double marge = 1e-6 * (1 + totaal);
    if (links > totaal / 2 - breedte / 2 + marge && stuk.tekst.size() < regel.size())
        Fout("the piece starts inside the box");
    if (rechts < totaal / 2 + breedte / 2 - marge && stuk.tekst.size() < regel.size())
        Fout("the piece ends inside the box");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte)
{
    if (grootte < 2)
        return 0;
    const double breedte = ((data[0] << 8) | data[1]) & 0xFFF;
    const QByteArray inhoud(reinterpret_cast<const char*>(data + 2), qsizetype(grootte - 2));

    const QString tekst = Helptekst::Decodeer(inhoud);
    ControleerDecodering(inhoud, tekst);
    const QStringList regels = Helptekst::SplitsRegels(tekst);
    if (regels != Regels(tekst))
        Fout("the lines differ from the file's line ends");
    for (const QString& regel : regels)
        ControleerStuk(regel, breedte);
    return 0;
}
