#include "basis/Kader.h"

#include "basis/Randlijn.h"

#include <QPainter>

Kader::Kader(QWidget* ouder) : QWidget(ouder) {}

void Kader::ZetTitel(const QString& titel)
{
    TitelTekst = titel;
    setAccessibleName(titel);
    update();
}

void Kader::ZetAchtergrond(const QColor& kleur)
{
    Vulling = kleur;
    update();
}

void Kader::ZetTitelKleur(const QColor& kleur)
{
    Titelkleur = kleur;
    update();
}

void Kader::ZetTitelLetter(const QFont& letter)
{
    Titelletter = letter;
    update();
}

QColor Kader::Achtergrond() const
{
    return Vulling.value_or(palette().color(QPalette::Window));
}

QColor Kader::TitelKleur() const
{
    return Titelkleur.value_or(palette().color(QPalette::WindowText));
}

QFont Kader::TitelLetter() const
{
    return Titelletter.value_or(font());
}

void Kader::paintEvent(QPaintEvent*)
{
    QPainter schilder(this);
    schilder.fillRect(rect(), Achtergrond());
    const QFontMetrics maat(TitelLetter());
    const int lijn = TitelTekst.isEmpty() ? 1 : maat.height() / 2;
    Randlijn::Gegroefd(schilder, rect().adjusted(0, lijn, 0, 0), palette().color(QPalette::Dark),
                       palette().color(QPalette::Light));
    if (TitelTekst.isEmpty())
        return;
    const QRect titel(8, 0, maat.horizontalAdvance(TitelTekst) + 4, maat.height());
    schilder.fillRect(titel, Achtergrond());
    schilder.setFont(TitelLetter());
    schilder.setPen(TitelKleur());
    schilder.drawText(titel, Qt::AlignCenter, TitelTekst);
}
