#include "basis/Achtergrondvlak.h"

#include "basis/Kleuren.h"
#include "basis/Plaatjes.h"
#include "basis/Schaal.h"

#include <QEvent>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

Achtergrondvlak::Achtergrondvlak(QWidget* ouder) : QWidget(ouder), Ontwerpvlak(new QWidget(this))
{
    Ontwerpvlak->setObjectName(QStringLiteral("Ontwerpvlak"));
}

void Achtergrondvlak::ZetKleur(quint32 bbggrr)
{
    Kleur = Kleuren::Kleur(bbggrr);
    update();
}

void Achtergrondvlak::ZetVerloop(bool aan)
{
    Verloop = aan;
    update();
}

void Achtergrondvlak::resizeEvent(QResizeEvent*)
{
    const QPoint hoek = Schaal::Ontwerphoek(size());
    Ontwerpvlak->setGeometry(QRect(hoek, size() - QSize(hoek.x(), hoek.y())));
}

void Achtergrondvlak::paintEvent(QPaintEvent*)
{
    QPainter schilder(this);
    TekenAchtergrond(schilder);
}

void Achtergrondvlak::Vernieuw()
{
    update();
    for (const QPointer<QWidget>& deel : Achtergronddelen)
        if (deel)
            deel->update();
}

void Achtergrondvlak::ToonAchtergrondIn(QWidget* deel)
{
    deel->setAutoFillBackground(false);
    deel->installEventFilter(this);
    Achtergronddelen.append(deel);
    deel->update();
}

void Achtergrondvlak::TekenAchtergrond(QPainter& schilder)
{
    schilder.fillRect(rect(), Kleur);
    if (Verloop) {
        // The gradient runs over the whole window, and over the whole design area where the
        // window is smaller: there it is the design's gradient from the corner, as it was.
        const QRect ontwerp(Ontwerpvlak->pos(),
                            QSize(Schaal::OntwerpBreedte, Schaal::OntwerpHoogte));
        Plaatjes::TekenAchtergrond(schilder, rect().united(ontwerp));
    }
    TekenUitloop(schilder);
}

void Achtergrondvlak::ZetUitloop(QLabel* prent)
{
    if (Uitloop)
        Uitloop->removeEventFilter(this);
    Uitloop = prent;
    if (Uitloop)
        Uitloop->installEventFilter(this);
    Vernieuw();
}

bool Achtergrondvlak::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    if (gebeurtenis->type() == QEvent::Paint && object != Uitloop) {
        auto* deel = qobject_cast<QWidget*>(object);
        if (deel && Achtergronddelen.contains(deel)) {
            QPainter schilder(deel);
            schilder.translate(-deel->mapTo(this, QPoint()));
            TekenAchtergrond(schilder);
            return true;
        }
    }
    if (object == Uitloop) {
        switch (gebeurtenis->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
            // A paint of the picture may follow a new picture; the band is drawn anew
            // only when its picture changed (TekenUitloop keeps its edges).
            if (gebeurtenis->type() != QEvent::Paint ||
                Uitloop->pixmap().cacheKey() != UitloopSleutel)
                Vernieuw();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(object, gebeurtenis);
}

Achtergrondvlak::Randen Achtergrondvlak::MaakRanden(const QImage& beeld)
{
    const QImage vlak = beeld.convertToFormat(QImage::Format_RGB32);
    const int b = vlak.width(), h = vlak.height();
    // At each place along an edge, the middle one by brightness of the pixels nearest the
    // edge there (8 deep, 16 to either side), so a star or a flower at the edge does not
    // count; then softened along the edge.
    const int diepte = std::max(1, std::min({8, b, h}));
    const int breed = 16, zacht = 6;
    const auto rand = [diepte](int lengte, auto pixel) {
        std::vector<QRgb> midden(static_cast<size_t>(lengte));
        std::vector<QRgb> venster;
        for (int i = 0; i < lengte; ++i) {
            venster.clear();
            // As far to either side, also near the ends, so a gradient keeps its colour.
            const int wijd = std::min({breed, i, lengte - 1 - i});
            for (int j = i - wijd; j <= i + wijd; ++j)
                for (int d = 0; d < diepte; ++d)
                    venster.push_back(pixel(j, d));
            const auto mid = venster.begin() + static_cast<std::ptrdiff_t>(venster.size() / 2);
            std::nth_element(venster.begin(), mid, venster.end(),
                             [](QRgb a, QRgb c) { return qGray(a) < qGray(c); });
            midden[static_cast<size_t>(i)] = *mid;
        }
        QImage strook(lengte, 1, QImage::Format_RGB32);
        for (int i = 0; i < lengte; ++i) {
            std::array<int, 3> som{};
            int aantal = 0;
            const int wijd = std::min({zacht, i, lengte - 1 - i});
            for (int j = i - wijd; j <= i + wijd; ++j) {
                const QRgb p = midden[static_cast<size_t>(j)];
                som[0] += qRed(p);
                som[1] += qGreen(p);
                som[2] += qBlue(p);
                ++aantal;
            }
            strook.setPixel(i, 0, qRgb(som[0] / aantal, som[1] / aantal, som[2] / aantal));
        }
        return strook;
    };
    Randen randen;
    // A strip of one row per picture row, turned upright.
    const QTransform rechtop = QTransform().rotate(90);
    randen.links = rand(h, [&vlak](int i, int d) { return vlak.pixel(d, i); }).transformed(rechtop);
    randen.rechts =
        rand(h, [&vlak, b](int i, int d) { return vlak.pixel(b - 1 - d, i); }).transformed(rechtop);
    randen.boven = rand(b, [&vlak](int i, int d) { return vlak.pixel(i, d); });
    randen.onder = rand(b, [&vlak, h](int i, int d) { return vlak.pixel(i, h - 1 - d); });
    return randen;
}

void Achtergrondvlak::TekenUitloop(QPainter& schilder)
{
    if (!Uitloop || !Uitloop->isVisibleTo(this) || Uitloop->pixmap().isNull() ||
        Uitloop->pixmap().hasAlphaChannel())
        return;
    const QRect prent(Uitloop->mapTo(this, Uitloop->contentsRect().topLeft()),
                      Uitloop->contentsRect().size());
    if (prent.isEmpty())
        return;
    if (Uitloop->pixmap().cacheKey() != UitloopSleutel || prent.size() != UitloopMaat) {
        UitloopSleutel = Uitloop->pixmap().cacheKey();
        UitloopMaat = prent.size();
        UitloopRanden = MaakRanden(Uitloop->pixmap().toImage().scaled(
            prent.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    const QRect vol = rect();
    // The bands reach a pixel under the picture: where the picture's last screen pixel is
    // only partly its own, no thin line of the background shows between them.
    const int l = prent.left() + 1, t = prent.top() + 1, r = prent.right(), o = prent.bottom();
    // Stretched, each row or column of a strip keeps one colour across its band.
    schilder.drawImage(QRect(vol.left(), t, l - vol.left(), o - t), UitloopRanden.links);
    schilder.drawImage(QRect(r, t, vol.right() + 1 - r, o - t), UitloopRanden.rechts);
    schilder.drawImage(QRect(l, vol.top(), r - l, t - vol.top()), UitloopRanden.boven);
    schilder.drawImage(QRect(l, o, r - l, vol.bottom() + 1 - o), UitloopRanden.onder);
    // The corners take the colour of the corner of the scene.
    const auto hoek = [](const QImage& strook, bool laatste) {
        return QColor(
            strook.pixel(laatste ? strook.width() - 1 : 0, laatste ? strook.height() - 1 : 0));
    };
    schilder.fillRect(QRect(vol.left(), vol.top(), l - vol.left(), t - vol.top()),
                      hoek(UitloopRanden.boven, false));
    schilder.fillRect(QRect(r, vol.top(), vol.right() + 1 - r, t - vol.top()),
                      hoek(UitloopRanden.boven, true));
    schilder.fillRect(QRect(vol.left(), o, l - vol.left(), vol.bottom() + 1 - o),
                      hoek(UitloopRanden.onder, false));
    schilder.fillRect(QRect(r, o, vol.right() + 1 - r, vol.bottom() + 1 - o),
                      hoek(UitloopRanden.onder, true));
}
