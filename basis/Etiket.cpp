#include "basis/Etiket.h"

Etiket::Etiket(QWidget* ouder) : Klikbaar(ouder) {}

void Etiket::ZetZelfMaat(bool aan)
{
    ZelfMaat = aan;
    Ankervak = geometry();
    LaatstGezet = QRect();
    PasMaatAan();
}

void Etiket::setText(const QString& tekst)
{
    QLabel::setText(tekst);
    PasMaatAan();
}

int Etiket::Links(const QRect& vak, int breedte, Qt::Alignment uitlijning)
{
    if (uitlijning & Qt::AlignRight)
        return vak.x() + vak.width() - breedte;
    if (uitlijning & Qt::AlignHCenter)
        return vak.x() + (vak.width() - breedte) / 2;
    return vak.x();
}

void Etiket::PasMaatAan()
{
    if (!ZelfMaat)
        return;
    // Anchoring on the first box, not on the last fitted one, keeps a centred label from
    // creeping half a pixel with every new text.
    if (geometry() != LaatstGezet)
        Ankervak = geometry();
    const QSize nodig = sizeHint();
    const int breedte = nodig.width();
    setGeometry(Links(Ankervak, breedte, alignment()), y(), breedte,
                qMax(Ankervak.height(), nodig.height()));
    LaatstGezet = geometry();
}
