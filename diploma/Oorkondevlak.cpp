/*
 * Shows one certificate in a widget, kept in A4's proportions in the middle of its box.
 */
#include "diploma/Oorkondevlak.h"

#include <QPainter>

Oorkondevlak::Oorkondevlak(QWidget* ouder) : QWidget(ouder) {}

void Oorkondevlak::Zet(const Oorkonde& oorkonde)
{
    Blad = oorkonde;
    // The name and description give screen readers the certificate's content, which is otherwise
    // only painted.
    setAccessibleName(QStringLiteral("Tafeldiploma voor %1").arg(oorkonde.Naam));
    setAccessibleDescription(QStringLiteral("%1, %2 van de %3 juist, %4")
                                 .arg(oorkonde.Tafels)
                                 .arg(oorkonde.Juist)
                                 .arg(oorkonde.Sommen)
                                 .arg(oorkonde.DatumTekst()));
    update();
}

void Oorkondevlak::paintEvent(QPaintEvent*)
{
    // 210 x 297: the sheet as high as the box allows.
    const qreal hoogte = std::min<qreal>(height(), width() * 297.0 / 210.0);
    // Example: a 420 × 500 box gives min(500, 594) = 500 high and 353.5 wide, leaving about 33
    // pixels free on each side.
    const qreal breedte = hoogte * 210.0 / 297.0;
    QPainter schilder(this);
    Blad.Teken(schilder, QRectF((width() - breedte) / 2, (height() - hoogte) / 2, breedte, hoogte));
}
