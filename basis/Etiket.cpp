#include "basis/Etiket.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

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
    // A letter whose ink reaches beyond its advance (the tail of a "j") gets its room too.
    const QMargins uitsteek = Uitsteek();
    const int breedte = nodig.width() + uitsteek.left() + uitsteek.right();
    setGeometry(Links(Ankervak, breedte, alignment()), y(), breedte,
                qMax(Ankervak.height(), nodig.height()));
    LaatstGezet = geometry();
}

QMargins Etiket::Uitsteek() const
{
    const QString tekst = Weergave ? Weergave(text()) : text();
    if (tekst.isEmpty())
        return {};
    // Drawn larger by a fraction, a letter's edge falls inside a screen pixel, whose smoothed
    // ink may reach one screen pixel beyond the letter's own edge.
    const qreal schaal = devicePixelRatioF();
    const qreal rand = qFuzzyCompare(schaal, std::round(schaal)) ? 0 : 1 / schaal;
    if (wordWrap()) {
        // Any line may begin or end with any letter.
        const int zij = rand > 0 ? 1 : 0;
        return QMargins(zij, 0, zij, 0);
    }
    const QFontMetricsF maat(font());
    const auto buiten = [rand](qreal peiling) {
        return static_cast<int>(std::ceil(std::max<qreal>(0, rand - peiling) - 1e-6));
    };
    return QMargins(buiten(maat.leftBearing(tekst.front())), 0,
                    buiten(maat.rightBearing(tekst.back())), 0);
}

void Etiket::ZetWeergave(std::function<QString(const QString&)> weergave)
{
    Weergave = std::move(weergave);
    update();
}

void Etiket::paintEvent(QPaintEvent* gebeurtenis)
{
    if (!pixmap().isNull() || text().isEmpty()) {
        Klikbaar::paintEvent(gebeurtenis);
        return;
    }
    QPainter schilder(this);
    drawFrame(&schilder);
    TekenTekst(schilder);
    TekenRand(schilder);
}

void Etiket::TekenTekst(QPainter& schilder) const
{
    const QString tekst = Weergave ? Weergave(text()) : text();
    QRect vak = contentsRect();
    vak.adjust(margin(), margin(), -margin(), -margin());
    QStyleOption optie;
    optie.initFrom(this);
    const Qt::Alignment uitlijning = QStyle::visualAlignment(layoutDirection(), alignment());
    schilder.save();
    schilder.setFont(font());
    if (!wordWrap()) {
        const QMargins uitsteek = Uitsteek();
        style()->drawItemText(&schilder, vak.marginsRemoved(uitsteek), static_cast<int>(uitlijning),
                              optie.palette, isEnabled(), tekst, foregroundRole());
        schilder.restore();
        return;
    }
    vak = vak.marginsRemoved(Uitsteek());
    QString regels = tekst;
    regels.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout opmaak(regels, font());
    QTextOption tekstoptie(uitlijning & Qt::AlignHorizontal_Mask);
    tekstoptie.setWrapMode(QTextOption::WordWrap);
    opmaak.setTextOption(tekstoptie);
    const qreal regelhoogte = QFontMetricsF(font()).height();
    qreal hoogte = 0;
    opmaak.beginLayout();
    for (QTextLine regel = opmaak.createLine(); regel.isValid(); regel = opmaak.createLine()) {
        regel.setLineWidth(vak.width());
        regel.setPosition(QPointF(0, hoogte));
        hoogte += regelhoogte;
    }
    opmaak.endLayout();
    qreal boven = vak.top();
    if (uitlijning & Qt::AlignVCenter)
        boven += (vak.height() - hoogte) / 2;
    else if (uitlijning & Qt::AlignBottom)
        boven += vak.height() - hoogte;
    schilder.setPen(QPen(optie.palette.brush(foregroundRole()), 1));
    opmaak.draw(&schilder, QPointF(vak.left(), boven));
    schilder.restore();
}
