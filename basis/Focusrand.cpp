#include "basis/Focusrand.h"

#include "basis/Randlijn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace
{

const QColor Magenta(255, 0, 255);
const QString Naam = QStringLiteral("Focusrand");

// The ring itself: a window's topmost child, as large as its control and the ring around it,
// and only the ring belongs to it.
class Ringvlak : public QWidget
{
public:
    explicit Ringvlak(QWidget* venster) : QWidget(venster)
    {
        setObjectName(Naam);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    // Around `doel`, a rectangle in the window's coordinates.
    void Om(const QRect& doel)
    {
        const int d = Focusrand::Dikte;
        const QRect buiten = doel.adjusted(-d, -d, d, d);
        if (geometry() != buiten) {
            setGeometry(buiten);
            setMask(QRegion(rect()) - QRegion(rect().adjusted(d, d, -d, -d)));
        }
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const int d = Focusrand::Dikte;
        QPainter schilder(this);
        Focusrand::Teken(schilder, rect().adjusted(d, d, -d, -d));
    }
};

// Typing into a box that takes text: that is writing, not playing with the keyboard.
bool IsTypen(const QKeyEvent& toets)
{
    const QWidget* focus = QApplication::focusWidget();
    const auto* regel = qobject_cast<const QLineEdit*>(focus);
    const auto* veld = qobject_cast<const QPlainTextEdit*>(focus);
    const auto* tekst = qobject_cast<const QTextEdit*>(focus);
    const bool bewerkbaar = (regel && !regel->isReadOnly()) || (veld && !veld->isReadOnly()) ||
                            (tekst && !tekst->isReadOnly());
    if (!bewerkbaar)
        return false;
    switch (toets.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_F10:
    case Qt::Key_Alt:
        return false;
    default:
        return true;
    }
}

Focusrand* Wachter = nullptr;

// The part of `doel` that the child sees, in the window's coordinates: a picture shown at its
// own size only as far as the picture goes, cut off where a parent ends and where a box that
// lies above it covers it (a balloon behind the cover of its play area).
QRect Zichtbaar(const QWidget* doel, const QWidget* venster)
{
    QRect vak = doel->rect();
    const auto* plaat = qobject_cast<const QLabel*>(doel);
    if (plaat && !plaat->hasScaledContents() && !plaat->pixmap().isNull() &&
        plaat->text().isEmpty()) {
        const QSize maat = plaat->pixmap().deviceIndependentSize().toSize();
        vak = QRect(plaat->contentsRect().topLeft(), maat).intersected(plaat->contentsRect());
    }
    QRegion zicht(vak.translated(doel->mapTo(venster, QPoint(0, 0))));
    for (const QWidget* w = doel; w != venster; w = w->parentWidget()) {
        const QWidget* ouder = w->parentWidget();
        zicht &= QRect(ouder->mapTo(venster, QPoint(0, 0)), ouder->size());
        // Later siblings lie above it.
        const QObjectList& kinderen = ouder->children();
        for (auto i = kinderen.indexOf(const_cast<QWidget*>(w)) + 1; i < kinderen.size(); ++i) {
            const auto* boven = qobject_cast<const QWidget*>(kinderen[i]);
            if (boven && !boven->isWindow() && boven->isVisible() && boven->autoFillBackground() &&
                boven->objectName() != Naam)
                zicht -= QRect(boven->mapTo(venster, QPoint(0, 0)), boven->size());
        }
    }
    return zicht.boundingRect();
}

} // namespace

void Focusrand::Installeer(QCoreApplication* toepassing)
{
    if (Wachter)
        return;
    Wachter = new Focusrand(toepassing);
    toepassing->installEventFilter(Wachter);
    connect(qApp, &QApplication::focusChanged, Wachter,
            [](QWidget*, QWidget* nieuw) { Wachter->FocusVeranderd(nieuw); });
    connect(Wachter, &QObject::destroyed, [] { Wachter = nullptr; });
}

void Focusrand::Teken(QPainter& schilder, const QRect& om)
{
    const int d = Dikte;
    const QRect buiten = om.adjusted(-d, -d, d, d);
    Randlijn::Vast(schilder, buiten, 1, Qt::black);
    Randlijn::Vast(schilder, buiten.adjusted(1, 1, -1, -1), d - 2, Magenta);
    Randlijn::Vast(schilder, om.adjusted(-1, -1, 1, 1), 1, Qt::black);
}

bool Focusrand::ToetsenbordInGebruik()
{
    return Wachter && Wachter->Toetsenbord;
}

QWidget* Focusrand::Ring(const QWidget* venster)
{
    auto* ring = venster->findChild<QWidget*>(Naam, Qt::FindDirectChildrenOnly);
    return ring && !ring->isHidden() ? ring : nullptr;
}

bool Focusrand::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    switch (gebeurtenis->type()) {
    case QEvent::KeyPress:
        if (!IsTypen(*static_cast<QKeyEvent*>(gebeurtenis)))
            ZetToetsenbord(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        ZetToetsenbord(false);
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (Gevolgd.contains(qobject_cast<QWidget*>(object)))
            Werkbij();
        break;
    default:
        break;
    }
    return QObject::eventFilter(object, gebeurtenis);
}

void Focusrand::ZetToetsenbord(bool aan)
{
    if (Toetsenbord == aan)
        return;
    Toetsenbord = aan;
    Werkbij();
}

void Focusrand::FocusVeranderd(QWidget* nieuw)
{
    Doel = nieuw;
    Gevolgd.clear();
    for (QWidget* w = nieuw; w; w = w->isWindow() ? nullptr : w->parentWidget())
        Gevolgd.append(w);
    Werkbij();
}

void Focusrand::Werkbij()
{
    QWidget* doel = Doel;
    QWidget* venster = doel ? doel->window() : nullptr;
    const bool zichtbaar = Toetsenbord && doel && doel != venster && doel->isVisible();
    const QRect vak = zichtbaar ? Zichtbaar(doel, venster) : QRect();
    // Every other ring goes: the mark stands where the keys go, and nowhere else.
    for (QWidget* scherm : QApplication::topLevelWidgets()) {
        QWidget* ring = Ring(scherm);
        if (ring && (scherm != venster || vak.isEmpty()))
            ring->hide();
    }
    if (vak.isEmpty())
        return;
    auto* ring =
        static_cast<Ringvlak*>(venster->findChild<QWidget*>(Naam, Qt::FindDirectChildrenOnly));
    if (!ring)
        ring = new Ringvlak(venster);
    ring->Om(vak);
}
