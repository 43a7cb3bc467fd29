/*
 * Formats and draws the certificate in proportion to its sheet, and writes it as a one-page A4
 * PDF. Teken takes every horizontal size from the sheet's width and every vertical place from its
 * height. That lets the same call serve a widget, a printer page or the PDF writer. SchrijfPdf
 * hands it the PDF's whole page.
 */
#include "diploma/Oorkonde.h"

#include "basis/Kleuren.h"

#include <QFile>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

namespace
{

// The menu's colours: peach, light yellow, red titles, dark blue names.
constexpr quint32 Perzik = 0x00C0E0FF;
constexpr quint32 Lichtgeel = 0x00C0FFFF;
constexpr quint32 Rood = 0x000000FF;
constexpr quint32 Donkerblauw = 0x00C00000;

} // namespace

QString Oorkonde::Duur(qint64 ms)
{
    // Rounds to the nearest second: 725400 ms gives 725 s, "12 min 5 s", and 59600 ms gives 60 s,
    // "1 min 0 s".
    const qint64 seconden = (ms + 500) / 1000;
    if (seconden < 60)
        return QStringLiteral("%1 s").arg(seconden);
    return QStringLiteral("%1 min %2 s").arg(seconden / 60).arg(seconden % 60);
}

QString Oorkonde::DatumTekst() const
{
    // The Belgian Dutch locale gives Dutch month names whatever the system's language.
    return QLocale(QLocale::Dutch, QLocale::Belgium).toString(Datum, QStringLiteral("d MMMM yyyy"));
}

void Oorkonde::Teken(QPainter& schilder, const QRectF& blad) const
{
    // The painter's state is saved here and restored at the end, so the caller's pen, brush, font
    // and hints survive.
    schilder.save();
    schilder.setRenderHint(QPainter::Antialiasing);
    const qreal b = blad.width();
    const qreal h = blad.height();
    // Vertical places are a share of the sheet's height: 0.5 is halfway down.
    auto y = [&](qreal deel) { return blad.top() + deel * h; };
    auto letter = [&](qreal deel, bool vet) {
        QFont f(QStringLiteral("Liberation Sans"));
        // The pixel size follows the width, and the floor of 1 keeps a tiny sheet from asking for
        // a zero-sized font.
        f.setPixelSize(std::max(1, qRound(deel * b)));
        f.setBold(vet);
        return f;
    };
    auto regel = [&](const QString& tekst, qreal boven, qreal hoogte, qreal grootte, bool vet,
                     quint32 kleur) {
        schilder.setFont(letter(grootte, vet));
        schilder.setPen(Kleuren::Kleur(kleur));
        // Each line is centred in a band 84% of the width, starting 8% from the left edge, and
        // wraps when the text is wider.
        schilder.drawText(QRectF(blad.left() + 0.08 * b, y(boven), 0.84 * b, hoogte * h),
                          Qt::AlignCenter | Qt::TextWordWrap, tekst);
    };

    schilder.fillRect(blad, Kleuren::Kleur(Perzik));
    const qreal rand = 0.04 * b;
    const QRectF binnen = blad.adjusted(rand, rand, -rand, -rand);
    schilder.setPen(QPen(Kleuren::Kleur(Rood), 0.012 * b));
    schilder.setBrush(Kleuren::Kleur(Lichtgeel));
    schilder.drawRoundedRect(binnen, 0.03 * b, 0.03 * b);
    schilder.setPen(QPen(Kleuren::Kleur(Donkerblauw), 0.003 * b));
    schilder.setBrush(Qt::NoBrush);
    schilder.drawRoundedRect(binnen.adjusted(0.02 * b, 0.02 * b, -0.02 * b, -0.02 * b), 0.02 * b,
                             0.02 * b);

    // A gold star above the title.
    QPainterPath ster;
    const QPointF midden(blad.center().x(), y(0.14));
    for (int punt = 0; punt < 10; ++punt) {
        // The ten points alternate outer and inner radius. They start straight up and turn 36°
        // each, which gives five tips; sine is subtracted because y grows downward.
        const qreal straal = (punt % 2 == 0 ? 0.07 : 0.03) * b;
        const qreal hoek = M_PI / 2 + punt * M_PI / 5;
        const QPointF p(midden.x() + straal * std::cos(hoek), midden.y() - straal * std::sin(hoek));
        punt == 0 ? ster.moveTo(p) : ster.lineTo(p);
    }
    ster.closeSubpath();
    schilder.setPen(QPen(QColor(160, 110, 0), 0.003 * b));
    schilder.setBrush(QColor(255, 205, 40));
    schilder.drawPath(ster);

    regel(QStringLiteral("Tafeldiploma"), 0.21, 0.09, 0.095, true, Rood);
    regel(QStringLiteral("voor"), 0.31, 0.04, 0.035, false, 0x00000000);
    regel(Naam, 0.35, 0.08, 0.07, true, Donkerblauw);
    regel(QStringLiteral("kent %1, %2").arg(Tafels, Soort), 0.45, 0.08, 0.038, false, 0x00000000);
    regel(
        QStringLiteral("%1 van de %2 sommen juist in %3").arg(Juist).arg(Sommen).arg(Duur(DuurMs)),
        0.54, 0.05, 0.034, false, 0x00000000);
    regel(DatumTekst(), 0.60, 0.05, 0.034, false, 0x00000000);

    // The two places to sign.
    schilder.setPen(QPen(Kleuren::Kleur(Donkerblauw), 0.002 * b));
    // The signature lines sit at 80% of the height, each a third of the width. The teacher's label
    // goes under the left line and the child's name under the right.
    const qreal lijn = y(0.80);
    const QLineF leerkracht(blad.left() + 0.12 * b, lijn, blad.left() + 0.44 * b, lijn);
    const QLineF kind(blad.left() + 0.56 * b, lijn, blad.left() + 0.88 * b, lijn);
    schilder.drawLine(leerkracht);
    schilder.drawLine(kind);
    schilder.setFont(letter(0.028, false));
    schilder.setPen(Kleuren::Kleur(0x00000000));
    schilder.drawText(QRectF(leerkracht.x1(), lijn + 0.01 * h, leerkracht.dx(), 0.04 * h),
                      Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("de leerkracht"));
    schilder.drawText(QRectF(kind.x1(), lijn + 0.01 * h, kind.dx(), 0.04 * h),
                      Qt::AlignHCenter | Qt::AlignTop, Naam);
    regel(QStringLiteral("ZORUDUZU"), 0.90, 0.04, 0.025, true, Rood);
    schilder.restore();
}

bool Oorkonde::SchrijfPdf(const QString& pad) const
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    {
        // The writer and painter live in a block that closes before the file's error state is
        // read.
        QPdfWriter pdf(&bestand);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // At 300 dpi, width() and height() give the page in those dots. With zero margins, the
        // rectangle Teken fills is the whole A4 sheet.
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("Tafeldiploma %1").arg(Naam));
        pdf.setCreator(QStringLiteral("ZORUDUZU"));
        QPainter schilder;
        if (!schilder.begin(&pdf))
            return false;
        Teken(schilder, QRectF(0, 0, pdf.width(), pdf.height()));
        schilder.end();
    }
    return bestand.error() == QFile::NoError;
}
