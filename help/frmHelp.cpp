#include "help/frmHelp.h"

#include "basis/Achtergrondvlak.h"
#include "basis/EnterKnop.h"
#include "basis/Kleuren.h"
#include "basis/Opmaak.h"
#include "basis/Paden.h"
#include "basis/Stijlgeheugen.h"
#include "help/Helptekst.h"
#include "help/Regelkleur.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWindow>
#include <cmath>
#include <vector>

namespace
{

// Shown when the help file is missing, unreadable or empty: the pass still ends, so
// "Sluiten" appears and the child is never stuck with a window it cannot close.
const QString GeenUitleg = QStringLiteral("Geen uitleg gevonden.");

constexpr int RegelAfstand = 12 + 6; // font size 12 taken as pixels, plus 6
constexpr int LinksTwips = 3000, BovenTwips = 2400;

const std::vector<Besturing>& Indeling()
{
    using Soort = Besturing::Soort;
    static const std::vector<Besturing> tabel = {
        Besturing("cmdEinde", Soort::Knop)
            .Op(3240, 4320)
            .Maat(1215, 495)
            .Tekst(QStringLiteral("Sluiten"))
            .Achtergrond(0x00FFFF00)
            .Letter(15.75)
            .Verborgen(),
        Besturing("picEinde", Soort::Plaatvak).Op(0, 0).Maat(7935, 4215).Achtergrond(0x00000000),
    };
    return tabel;
}

// An off-screen buffer of `binnen` box pixels at device pixel ratio `schaal`.
QImage Buffer(QSize binnen, qreal schaal)
{
    QImage buffer(QSize(static_cast<int>(std::ceil(binnen.width() * schaal - 1e-6)),
                        static_cast<int>(std::ceil(binnen.height() * schaal - 1e-6))),
                  QImage::Format_RGB32);
    buffer.setDevicePixelRatio(schaal);
    return buffer;
}

QFont Tekstletter()
{
    QFont letter(QStringLiteral("Arial"));
    letter.setPointSize(12);
    letter.setBold(true);
    return letter;
}

} // namespace

QString frmHelp::Bestand(int spel)
{
    return Paden::Bestand(QStringLiteral("/Data"), spel >= 2 && spel <= 6
                                                       ? QStringLiteral("/Help%1.txt").arg(spel)
                                                       : QStringLiteral("/Help.txt"));
}

frmHelp::frmHelp(int spel, QWidget* ouder) : frmHelp(spel, Bestand(spel), ouder) {}

frmHelp::frmHelp(int spel, const QString& bestand, QWidget* ouder)
    : QWidget(ouder, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      SpelNummer(spel >= 2 && spel <= 6 ? spel : 1), Bestandsnaam(bestand), Letter(Tekstletter())
{
    setObjectName(SpelNummer >= 2 ? QStringLiteral("frmHelp%1").arg(SpelNummer)
                                  : QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("UITLEG  BIJ  ZORUDUZU"));
    // The text box and a row for "Sluiten" below it (7935 x 4920 twips).
    setFixedSize(Kleuren::NaarPixels(7935), Kleuren::NaarPixels(4920));
    QPalette palet = palette();
    palet.setColor(QPalette::Window, Kleuren::Kleur(0x00E0E0E0));
    setPalette(palet);
    setAutoFillBackground(true);

    Opmaak::PasToe(this, Indeling());
    picEinde = Opmaak::Vind<QLabel>(this, QStringLiteral("picEinde"));
    picEinde->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // A screen reader reads the whole text from the box, which the keys can reach.
    picEinde->setFocusPolicy(Qt::TabFocus);
    picEinde->setAccessibleName(QStringLiteral("uitleg"));
    cmdEinde = Opmaak::Vind<QPushButton>(this, QStringLiteral("cmdEinde"));
    connect(cmdEinde, &QPushButton::clicked, this, &frmHelp::cmdEinde_Click);
    EnterKnop::Op(cmdEinde);
    connect(&tmrVeld, &QTimer::timeout, this, &frmHelp::tmrVeld_Timer);

    Laden();
}

frmHelp::~frmHelp()
{
    // A fresh window comes for every opening: what Qt kept of this one's controls goes too.
    Stijlgeheugen::Vergeet();
}

frmHelp* frmHelp::Open(int spel, QWidget* scherm)
{
    // A second window of the game would only scroll the same text beside the first, at its
    // own cost in processor time and memory, for as long as the child leaves it open.
    if (frmHelp* open = Geopend(spel)) {
        Verplaats(open, scherm);
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* venster = new frmHelp(spel);
    venster->setAttribute(Qt::WA_DeleteOnClose);
    // It stands where it always stood relative to the game's design, wherever the window
    // puts the design.
    const auto* vlak = scherm ? scherm->window()->findChild<Achtergrondvlak*>() : nullptr;
    venster->Ontwerphoek = vlak ? vlak->Ontwerp()->pos() : QPoint();
    venster->ZetOpPlaats();
    ZetBoven(venster, scherm);
    venster->show();
    // The keys go to the new window, as the child's eyes do: a desktop leaves a tool window
    // without the focus, and a child without a mouse could never reach its "Sluiten".
    venster->activateWindow();
    return venster;
}

frmHelp* frmHelp::Geopend(int spel)
{
    // A closed window is hidden at once and deleted a moment later.
    for (QWidget* venster : QApplication::topLevelWidgets()) {
        auto* hulp = qobject_cast<frmHelp*>(venster);
        if (hulp && hulp->SpelNummer == spel && hulp->isVisible())
            return hulp;
    }
    return nullptr;
}

void frmHelp::Verhuis(QWidget* van, QWidget* naar)
{
    const QWindow* oud = van ? van->window()->windowHandle() : nullptr;
    if (!oud)
        return;
    for (QWidget* venster : QApplication::topLevelWidgets()) {
        auto* hulp = qobject_cast<frmHelp*>(venster);
        if (hulp && hulp->windowHandle() && hulp->windowHandle()->transientParent() == oud)
            Verplaats(hulp, naar);
    }
}

void frmHelp::Verplaats(frmHelp* venster, QWidget* scherm)
{
    if (!scherm)
        return;
    const QWindow* boven = venster->windowHandle();
    if (boven && boven->transientParent() &&
        boven->transientParent() == scherm->window()->windowHandle())
        return;
    ZetBoven(venster, scherm);
    // The desktop learns which window a window stands above when it is shown.
    if (venster->isVisible()) {
        venster->hide();
        venster->show();
    }
}

void frmHelp::ZetBoven(frmHelp* venster, QWidget* scherm)
{
    // A window that is transient for another is kept above it by the desktop; a help
    // window without one would vanish behind its game at the first click on the game.
    if (!scherm)
        return;
    scherm->window()->winId();
    venster->winId();
    venster->windowHandle()->setTransientParent(scherm->window()->windowHandle());
}

void frmHelp::ZetOpPlaats()
{
    move(Ontwerphoek + QPoint(Kleuren::NaarPixels(LinksTwips), Kleuren::NaarPixels(BovenTwips)));
}

void frmHelp::Laden()
{
    // Also puts back a window the child has moved.
    ZetOpPlaats();

    Regels = Helptekst::SplitsRegels(
        Helptekst::Decodeer(Paden::Lees(Bestandsnaam, Helptekst::MaximumBytes)));
    if (Regels.isEmpty())
        Regels.append(GeenUitleg);
    const QString uitleg = Regels.join(QLatin1Char('\n'));
    if (picEinde->accessibleDescription() != uitleg)
        picEinde->setAccessibleDescription(uitleg);

    const QSize binnen = picEinde->contentsRect().size();
    // Both buffers are as fine as the screen, so the text is drawn sharp at any scale.
    const qreal schaal = picEinde->devicePixelRatioF();
    // At the end of a pass the last frame in picBuffer is still to be shown.
    if (picBuffer.deviceIndependentSize() != QSizeF(binnen) ||
        picBuffer.devicePixelRatio() != schaal) {
        picBuffer = Buffer(binnen, schaal);
        picBuffer.fill(Qt::black);
    }

    // Every line is measured here, once per pass, and a line wider than the box keeps
    // only what can ever show in it: a tick then costs the same whatever the file holds.
    const QFontMetricsF maat(Letter);
    // Each character's advance is asked of the font once per window, not once per pass.
    if (Voorsprongen.empty())
        Voorsprongen.assign(0x10000, -1);
    const auto voorsprong = [&maat, this](QChar teken) {
        float& bekend = Voorsprongen[teken.unicode()];
        if (bekend < 0)
            bekend = static_cast<float>(maat.horizontalAdvance(teken));
        return static_cast<double>(bekend);
    };
    Links.clear();
    for (QString& regel : Regels) {
        const Helptekst::Stuk stuk = Helptekst::Zichtbaar(regel, binnen.width(), voorsprong);
        regel = stuk.tekst;
        Links.push_back(binnen.width() / 2.0 + stuk.midden - maat.horizontalAdvance(regel) / 2.0);
    }
    Boven = maat.ascent();
    Verschuiving = binnen.height();
    picBackBuffer = Buffer(binnen, schaal);
    TekenVerloop(picBackBuffer, 15);

    tmrVeld.start(40);
    cmdEinde->hide();
}

void frmHelp::TekenVerloop(QImage& vak, int eenheid)
{
    // In the box's own pixels, however fine the buffer is.
    const QSizeF maat = vak.deviceIndependentSize();
    const auto breedte = static_cast<qint16>(std::lround(maat.width() * eenheid));
    const auto hoogte = static_cast<qint16>(std::lround(maat.height() * eenheid));
    if (hoogte <= 0)
        return;
    float c = 255;
    const float s = -1275.0f / hoogte;
    QPainter schilder(&vak);
    schilder.scale(1.0 / eenheid, 1.0 / eenheid);
    // Bands 6 units high and 5 apart, each overlapping the next by one unit.
    for (int y = 0; y <= hoogte; y += 5) {
        const int blauw = std::clamp(static_cast<int>(std::nearbyint(c)), 0, 255);
        schilder.fillRect(QRectF(QPointF(-1, y - 1), QPointF(breedte, y + 5)), QColor(0, 0, blauw));
        c += s;
    }
}

void frmHelp::tmrVeld_Timer()
{
    // Composed off screen and shown in one step, so the scrolling does not flicker.
    const int hoogte = static_cast<int>(picBuffer.deviceIndependentSize().height());
    bool doorgelopen = false;
    {
        QPainter schilder(&picBuffer);
        schilder.drawImage(0, 0, picBackBuffer);
        schilder.setFont(Letter);
        const int aantal = static_cast<int>(Regels.size());
        for (int i = 1; i <= aantal; ++i) {
            const int y = RegelAfstand * i + Verschuiving;
            if (i == aantal && y < -25)
                doorgelopen = true;
            // Lines wholly outside the box would draw nothing.
            if (y + RegelAfstand < 0 || y > hoogte)
                continue;
            schilder.setPen(Regelkleur::VoorHoogte(y));
            schilder.drawText(QPointF(Links[i - 1], y + Boven), Regels.at(i - 1));
        }
    }
    if (doorgelopen) {
        // The whole text has passed: it starts again from the bottom, read anew, and
        // from now on the child may close the window.
        tmrVeld.stop();
        Laden();
        cmdEinde->show();
    }
    picEinde->setPixmap(QPixmap::fromImage(picBuffer));
    Verschuiving -= 1;
}

void frmHelp::cmdEinde_Click()
{
    tmrVeld.stop();
    close();
}

void frmHelp::closeEvent(QCloseEvent* gebeurtenis)
{
    // Alt+F4 or a desktop close button arrives as a spontaneous event; the program's
    // own close() may always close the window.
    if (gebeurtenis->spontaneous() && cmdEinde->isHidden()) {
        gebeurtenis->ignore();
        return;
    }
    tmrVeld.stop();
    gebeurtenis->accept();
}
