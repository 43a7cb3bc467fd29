#include "basis/Kader.h"

#include <QPainter>

Kader::Kader(QWidget* ouder) : QWidget(ouder)
{
    setAutoFillBackground(true);
}

void Kader::ZetTitel(const QString& titel)
{
    TitelTekst = titel;
    setAccessibleName(titel);
    update();
}

void Kader::paintEvent(QPaintEvent*)
{
    QPainter schilder(this);
    const QFontMetrics maat(font());
    const int lijn = TitelTekst.isEmpty() ? 1 : maat.height() / 2;
    const QRect rand = rect().adjusted(0, lijn, -2, -2);
    schilder.setPen(palette().color(QPalette::Dark));
    schilder.drawRect(rand);
    schilder.setPen(palette().color(QPalette::Light));
    schilder.drawRect(rand.translated(1, 1));
    if (TitelTekst.isEmpty())
        return;
    const QRect titel(8, 0, maat.horizontalAdvance(TitelTekst) + 4, maat.height());
    schilder.fillRect(titel, palette().color(QPalette::Window));
    schilder.setPen(palette().color(QPalette::WindowText));
    schilder.drawText(titel, Qt::AlignCenter, TitelTekst);
}
