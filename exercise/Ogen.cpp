#include "exercise/Ogen.h"

#include "basis/Kleuren.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>
#include <cmath>

namespace
{

constexpr int BeeldBreedte = 97; // eye whites and eyelid frames, pixels
constexpr int BeeldHoogte = 49;
constexpr int PupilMaat = 25;
// The middle of the left and the right eye in the pictures, and the half-width of an eye
// (x 1 .. 47 and 49 .. 95).
constexpr double OogMidden[2] = {24, 72};
constexpr double OogHalveBreedte = 23.5;

// Inside Picture1, top first; places and sizes in twips.
struct Onderdeel {
    const char* naam;
    int x, y, breedte, hoogte;
};
constexpr Onderdeel Indeling[] = {
    {"Pupil(1)", 840, 240, 375, 375},
    {"Pupil(0)", 120, 240, 375, 375},
    {"imgOgen", 0, 0, 1455, 735},
};

// A picture at the size of its box. Not a QLabel: a disabled label greys its picture,
// and the eyes are disabled on purpose.
class Plaatje : public QWidget
{
public:
    using QWidget::QWidget;
    void ZetBeeld(const QPixmap& beeld)
    {
        Beeld = beeld;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter schilder(this);
        schilder.drawPixmap(rect(), Beeld);
    }

private:
    QPixmap Beeld;
};

// True when the point (x, y), in design pixels, lies in the opening of an eye whose rows
// run from `boven` to `onder` at its middle column.
bool InOpening(double x, double y, int boven, int onder)
{
    const double midY = (boven + onder) / 2.0;
    const double halveHoogte = (onder - boven) / 2.0 + 0.5;
    for (double midX : OogMidden) {
        const double dx = (x - midX) / OogHalveBreedte;
        const double dy = (y - midY) / halveHoogte;
        if (dx * dx + dy * dy <= 1.0)
            return true;
    }
    return false;
}

// True when the point (x, y), in design pixels, lies on an eye white.
bool OpOogwit(double x, double y)
{
    for (double midX : OogMidden) {
        const double dx = (x - midX) / OogHalveBreedte;
        const double dy = (y - 25) / 15.5;
        if (dx * dx + dy * dy <= 1.0)
            return true;
    }
    return false;
}

QImage LeegBeeld(int breedte, int hoogte, qreal schaal)
{
    QImage beeld(static_cast<int>(std::ceil(breedte * schaal - 1e-6)),
                 static_cast<int>(std::ceil(hoogte * schaal - 1e-6)),
                 QImage::Format_ARGB32_Premultiplied);
    beeld.setDevicePixelRatio(schaal);
    beeld.fill(Qt::transparent);
    return beeld;
}

// The middle of device pixel `p` in design pixels, where design pixel k spans k - 0.5 ..
// k + 0.5: at ratio 1 a device pixel is its design pixel.
double Ontwerp(int p, qreal schaal)
{
    return (p + 0.5) / schaal - 0.5;
}

// How much of device pixel (px, py) lies inside a shape, 0 to 1, from a grid of samples: an
// outline blown up to a larger screen keeps a smooth edge instead of steps.
template <class Vorm> double Bedekking(int px, int py, qreal schaal, Vorm binnen)
{
    constexpr int Stappen = 4;
    int raak = 0;
    for (int i = 0; i < Stappen; ++i) {
        for (int j = 0; j < Stappen; ++j) {
            const double x = (px + (i + 0.5) / Stappen) / schaal - 0.5;
            const double y = (py + (j + 0.5) / Stappen) / schaal - 0.5;
            raak += binnen(x, y);
        }
    }
    return static_cast<double>(raak) / (Stappen * Stappen);
}

// A ball lit from the top left: light in `licht`, edge in `schaduw`.
void TekenBal(QPainter& schilder, QPointF midden, double straal, QColor licht, QColor schaduw)
{
    QRadialGradient verloop(midden, straal, midden - QPointF(straal / 3, straal / 3));
    verloop.setColorAt(0, licht);
    verloop.setColorAt(1, schaduw);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(verloop);
    schilder.drawEllipse(midden, straal, straal);
}

} // namespace

QPixmap Ogen::Oogwit(qreal schaal)
{
    QImage beeld = LeegBeeld(BeeldBreedte, BeeldHoogte, schaal);
    for (int py = 0; py < beeld.height(); ++py) {
        const double y = Ontwerp(py, schaal);
        for (int px = 0; px < beeld.width(); ++px) {
            // The outline stays inside x 1 .. 47 / 49 .. 95 and rows 10 .. 40; its edge pixels
            // are as opaque as the eye covers them.
            const double dekking = Bedekking(px, py, schaal, OpOogwit);
            if (dekking <= 0)
                continue;
            const double x = Ontwerp(px, schaal);
            const double midX = x < 48 ? OogMidden[0] : OogMidden[1];
            // The shading of a light grey ball.
            const double afstand = std::hypot(x - (midX - 6), y - 20.0) / 30.0;
            const int grijs = 250 - static_cast<int>(std::min(1.0, afstand) * 80);
            beeld.setPixelColor(px, py,
                                QColor(grijs, grijs, grijs + (250 - grijs) / 16,
                                       static_cast<int>(std::lround(dekking * 255))));
        }
    }
    return QPixmap::fromImage(beeld);
}

QPixmap Ogen::Pupilbeeld(qreal schaal)
{
    QImage beeld = LeegBeeld(PupilMaat, PupilMaat, schaal);
    {
        QPainter schilder(&beeld);
        schilder.setRenderHint(QPainter::Antialiasing);
        TekenBal(schilder, QPointF(12.5, 12.5), 12.5, QColor(105, 105, 110), QColor(25, 25, 28));
        // The highlight lets the eye white shine through the pupil.
        schilder.setCompositionMode(QPainter::CompositionMode_Clear);
        schilder.setBrush(Qt::black);
        schilder.drawEllipse(QPointF(8.5, 8.5), 2.5, 2.5);
    }
    return QPixmap::fromImage(beeld);
}

QPixmap Ogen::Ooglid(int beeld, qreal schaal)
{
    // Opening rows at the middle of each eye, from wide open to closed.
    static constexpr int Opening[4][2] = {{10, 40}, {14, 36}, {20, 30}, {24, 24}};
    const int k = std::clamp(beeld, 0, 3);
    QImage lid = LeegBeeld(BeeldBreedte, BeeldHoogte, schaal);
    {
        QPainter schilder(&lid);
        schilder.setRenderHint(QPainter::Antialiasing);
        for (double midX : OogMidden)
            TekenBal(schilder, QPointF(midX + 0.5, 24.5), 24.5, QColor(255, 140, 130),
                     QColor(150, 0, 0));
    }
    const auto opening = [k](double x, double y) {
        return InOpening(x, y, Opening[k][0], Opening[k][1]);
    };
    for (int py = 0; py < lid.height(); ++py) {
        for (int px = 0; px < lid.width(); ++px) {
            // The eyelid stays where the opening leaves part of the pixel: a smooth rim.
            const double open = Bedekking(px, py, schaal, opening);
            if (open <= 0)
                continue;
            QColor kleur = lid.pixelColor(px, py);
            kleur.setAlphaF(static_cast<float>(kleur.alphaF() * (1.0 - open)));
            lid.setPixelColor(px, py, kleur);
        }
    }
    return QPixmap::fromImage(lid);
}

Ogen::Ogen(QWidget* scherm) : QWidget(scherm)
{
    setObjectName("Picture1");
    setGeometry(Kleuren::NaarPixels(3840), Kleuren::NaarPixels(120), Kleuren::NaarPixels(1455),
                Kleuren::NaarPixels(735));
    setEnabled(false);

    Wijzer = [] { return QCursor::pos(); };
    Schermmaat = [] {
        const QScreen* scherm = QGuiApplication::primaryScreen();
        return scherm ? scherm->geometry().size() : QSize();
    };

    const qreal schaal = devicePixelRatioF();
    EigenBeeld = Oogwit(schaal);
    for (int k = 0; k < 4; ++k)
        Image1[k] = Ooglid(k, schaal);

    std::vector<Plaatje*> gemaakt;
    for (const Onderdeel& deel : Indeling) {
        auto* plaatje = new Plaatje(this);
        plaatje->setObjectName(QString::fromLatin1(deel.naam));
        plaatje->setGeometry(Kleuren::NaarPixels(deel.x), Kleuren::NaarPixels(deel.y),
                             Kleuren::NaarPixels(deel.breedte), Kleuren::NaarPixels(deel.hoogte));
        gemaakt.push_back(plaatje);
    }
    // Raised from the bottom row up, so the first row of the table ends on top: the
    // pupils stay visible over the eyelids, also while the eyes are closed.
    for (auto i = gemaakt.size(); i-- > 0;)
        gemaakt[i]->raise();
    Pupil[1] = gemaakt[0];
    Pupil[0] = gemaakt[1];
    imgOgen = gemaakt[2];
    gemaakt[0]->ZetBeeld(Pupilbeeld(schaal));
    gemaakt[1]->ZetBeeld(Pupilbeeld(schaal));
    gemaakt[2]->ZetBeeld(Image1[Knipperaar.Knipperbeeld]);
    for (int i = 0; i < 2; ++i)
        Plaats[i] = QPointF(Kleuren::NaarTwips(Pupil[i]->x()), Kleuren::NaarTwips(Pupil[i]->y()));

    // The game screen prepares the eyes in its reset; this keeps a tick that comes
    // before it from dividing by an unknown screen size.
    Voorbereiden();

    connect(&tmrOgen1, &QTimer::timeout, this, &Ogen::tmrOgen1_Timer);
    connect(&tmrOgen2, &QTimer::timeout, this, &Ogen::tmrOgen2_Timer);
    tmrOgen1.start(100);
    tmrOgen2.start(3000);
}

void Ogen::Voorbereiden()
{
    const QSize scherm = Schermmaat ? Schermmaat() : QSize();
    OogMeting::Maten maten{};
    maten.OogLinks = static_cast<float>(Kleuren::NaarTwips(imgOgen->x()));
    maten.OogBoven = static_cast<float>(Kleuren::NaarTwips(imgOgen->y()));
    maten.OogBreedte = static_cast<float>(Kleuren::NaarTwips(imgOgen->width()));
    maten.Pupil0Breedte = static_cast<float>(Kleuren::NaarTwips(Pupil[0]->width()));
    maten.Pupil0Hoogte = static_cast<float>(Kleuren::NaarTwips(Pupil[0]->height()));
    maten.Pupil1Breedte = static_cast<float>(Kleuren::NaarTwips(Pupil[1]->width()));
    maten.SchermBreedte = static_cast<float>(scherm.width());
    maten.SchermHoogte = static_cast<float>(scherm.height());
    Meetlat.Voorbereiden(maten);
    Knipperaar.Voorbereiden();
}

void Ogen::tmrOgen1_Timer()
{
    const QPoint wijzer = Wijzer ? Wijzer() : QPoint();
    for (int i = 0; i < 2; ++i) {
        // Fractions of a twip are kept; only the placing rounds to whole pixels.
        Plaats[i] = Meetlat.Pupil(i, wijzer);
        Pupil[i]->move(Kleuren::NaarPixels(Plaats[i].x()), Kleuren::NaarPixels(Plaats[i].y()));
    }
}

void Ogen::tmrOgen2_Timer()
{
    const int beeld = Knipperaar.Stap();
    static_cast<Plaatje*>(imgOgen)->ZetBeeld(Image1[beeld]);
    tmrOgen2.setInterval(Knipperaar.Interval());
}

void Ogen::paintEvent(QPaintEvent*)
{
    QPainter schilder(this);
    schilder.fillRect(rect(), Kleuren::Kleur(0x000000FF));
    schilder.drawPixmap(0, 0, EigenBeeld);
}
