// The number test of a typed answer against the number form written out by hand: both must
// give the same verdict for every text in every locale below.
//
// Input: the first byte picks the locale and whether the rest is read as UTF-8 (as typed)
// or as raw UTF-16 (which may hold lone surrogates); the rest is the answer box's text.
#include "exercise/Reeksregels.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// The Dutch-speaking locales first; the others bring separators and signs of every kind:
// a non-breaking or narrow blank as group separator, an apostrophe, U+2212 MINUS SIGN, the
// Arabic decimal separator and a minus with a directional mark.
const char* const Talen[] = {"C",     "nl_NL", "nl_BE", "en_US", "de_CH",
                             "fr_FR", "sv_SE", "nb_NO", "ar_EG", "fa_IR"};
constexpr int AantalTalen = sizeof(Talen) / sizeof(Talen[0]);

// What a number may look like in a locale, read off the locale by itself.
struct Getalvorm {
    QStringList Tekens; // '+', '-' and the locale's own signs
    QString Komma;      // decimal separator
    QString Groep;      // digit-group separator
};

// Reads a text from the front, one piece at a time.
class Lezer
{
public:
    explicit Lezer(QStringView tekst) : Rest(tekst) {}

    bool Neem(const QString& stuk)
    {
        if (stuk.isEmpty() || !Rest.startsWith(stuk))
            return false;
        Rest = Rest.mid(stuk.size());
        return true;
    }
    bool NeemCijfer()
    {
        if (Rest.isEmpty() || Rest.front() < QLatin1Char('0') || Rest.front() > QLatin1Char('9'))
            return false;
        Rest = Rest.mid(1);
        return true;
    }
    bool NeemTeken(const QStringList& tekens)
    {
        for (const QString& teken : tekens)
            if (Neem(teken))
                return true;
        return false;
    }
    QStringView Rest;
};

// The number form as the answer check describes it. Blanks before and after are ignored.
// What stays is an optional sign before or after the number (never both); then a whole part
// that starts with a digit and may hold group separators after it; at most one decimal
// separator, with digits after it (a number may start at the decimal separator, but then at
// least one digit follows); then an optional exponent: the letter E (either case), an
// optional sign and at least one digit.
bool VolgensBeschrijving(QStringView tekst, const Getalvorm& vorm)
{
    while (!tekst.isEmpty() && tekst.front().isSpace())
        tekst = tekst.mid(1);
    while (!tekst.isEmpty() && tekst.back().isSpace())
        tekst.chop(1);

    Lezer lezer(tekst);
    const bool tekenVoor = lezer.NeemTeken(vorm.Tekens);
    bool heel = false;
    if (lezer.NeemCijfer()) {
        heel = true;
        while (lezer.NeemCijfer() || lezer.Neem(vorm.Groep)) {
        }
    }
    bool decimalen = false;
    if (lezer.Neem(vorm.Komma))
        while (lezer.NeemCijfer())
            decimalen = true;
    if (!heel && !decimalen)
        return false;
    if (lezer.Neem(QStringLiteral("E")) || lezer.Neem(QStringLiteral("e"))) {
        lezer.NeemTeken(vorm.Tekens);
        if (!lezer.NeemCijfer())
            return false;
        while (lezer.NeemCijfer()) {
        }
    }
    if (lezer.Rest.isEmpty())
        return true;
    if (tekenVoor)
        return false;
    for (const QString& teken : vorm.Tekens)
        if (lezer.Rest == teken)
            return true;
    return false;
}

Getalvorm VormVan(const QLocale& taal)
{
    Getalvorm vorm;
    // The longest first, so that a sign is never read as the start of a longer one.
    for (const QString& teken :
         {taal.negativeSign(), taal.positiveSign(), QStringLiteral("-"), QStringLiteral("+")})
        if (!teken.isEmpty() && !vorm.Tekens.contains(teken))
            vorm.Tekens.append(teken);
    std::sort(vorm.Tekens.begin(), vorm.Tekens.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    vorm.Komma = taal.decimalPoint();
    vorm.Groep = taal.groupSeparator();
    return vorm;
}

QString Zichtbaar(const QString& tekst)
{
    QString uit;
    for (QChar teken : tekst)
        uit += teken.unicode() >= 0x20 && teken.unicode() < 0x7F
                   ? QString(teken)
                   : QStringLiteral("\\u%1").arg(teken.unicode(), 4, 16, QLatin1Char('0'));
    return uit;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte)
{
    if (grootte == 0)
        return 0;
    const int keuze = data[0];
    const char* taalnaam = Talen[(keuze & 0x7F) % AantalTalen];
    const char* inhoud = reinterpret_cast<const char*>(data + 1);
    const qsizetype lengte = qsizetype(grootte - 1);
    QString tekst;
    if (keuze & 0x80) {
        tekst.resize(lengte / 2);
        std::memcpy(tekst.data(), inhoud, std::size_t(tekst.size()) * sizeof(QChar));
    } else {
        tekst = QString::fromUtf8(inhoud, lengte);
    }

    const QLocale taal(QString::fromLatin1(taalnaam));
    const bool programma = Reeksregels::IsGetal(tekst, taal);
    const bool beschrijving = VolgensBeschrijving(tekst, VormVan(taal));
    if (programma != beschrijving) {
        std::fprintf(stderr, "%s, \"%s\": the answer check says %s, the description %s\n", taalnaam,
                     qPrintable(Zichtbaar(tekst)), programma ? "number" : "no number",
                     beschrijving ? "number" : "no number");
        std::abort();
    }
    return 0;
}
