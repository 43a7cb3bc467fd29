#include "basis/Etiket.h"

Etiket::Etiket(QWidget* ouder) : QLabel(ouder)
{
    setTextFormat(Qt::PlainText);
}

void Etiket::ZetZelfMaat(bool aan)
{
    ZelfMaat = aan;
    PasMaatAan();
}

void Etiket::setText(const QString& tekst)
{
    QLabel::setText(tekst);
    PasMaatAan();
}

void Etiket::PasMaatAan()
{
    if (!ZelfMaat)
        return;
    const QSize nodig = sizeHint();
    resize(nodig.width(), qMax(height(), nodig.height()));
}
