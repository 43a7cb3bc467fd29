#include "basis/Toetsengroep.h"

#include "basis/Klikbaar.h"

#include <QKeyEvent>
#include <QWidget>
#include <cstdlib>
#include <limits>

namespace
{

// A piece's place in its window, so that pieces in different boxes compare.
QRect Vak(const QWidget* stuk)
{
    return QRect(stuk->mapTo(stuk->window(), QPoint(0, 0)), stuk->size());
}

// How far a piece lies in an arrow's direction: `voor` along it, `opzij` across it. A piece in
// the beam goes first, the nearest along the arrow (a wider card just above comes before a
// narrower one further on); of the others the nearest, across counting double.
long Score(int voor, int opzij, bool inBundel)
{
    return inBundel ? 1000L * voor + opzij : 1000000000L + voor + 2L * opzij;
}

// Whether the window's focus is on something a key can use.
bool Bruikbaar(const QWidget* focus)
{
    return focus && !focus->isWindow() && focus->isVisibleTo(focus->window()) && focus->isEnabled();
}

} // namespace

Toetsengroep::Toetsengroep(const QString& naam, std::vector<QWidget*> leden, QObject* ouder)
    : QObject(ouder), Stukken(std::move(leden))
{
    setObjectName(naam);
    for (QWidget* stuk : Stukken) {
        if (auto* klikbaar = qobject_cast<Klikbaar*>(stuk))
            klikbaar->ZetKiesbaar(true);
        stuk->installEventFilter(this);
    }
    Herzie();
}

void Toetsengroep::ZetBereikbaar(std::function<bool(int)> bereikbaar)
{
    BereikbaarStuk = std::move(bereikbaar);
    Herzie();
}

bool Toetsengroep::Bereikbaar(int index) const
{
    const QWidget* stuk = Stukken[index];
    return stuk->isVisibleTo(stuk->window()) && stuk->isEnabled() &&
           (!BereikbaarStuk || BereikbaarStuk(index));
}

int Toetsengroep::Index(const QObject* stuk) const
{
    for (int i = 0; i < static_cast<int>(Stukken.size()); ++i) {
        if (Stukken[i] == stuk)
            return i;
    }
    return -1;
}

bool Toetsengroep::HeeftFocus() const
{
    for (const QWidget* stuk : Stukken) {
        if (stuk->hasFocus())
            return true;
    }
    return false;
}

bool Toetsengroep::GeefFocus()
{
    const int doel = Bereikbaar(HuidigStuk) ? HuidigStuk : Dichtste(HuidigStuk);
    if (doel < 0)
        return false;
    Focus(doel);
    return true;
}

void Toetsengroep::Focus(int index)
{
    HuidigStuk = index;
    Herzie();
    Stukken[index]->setFocus(Qt::OtherFocusReason);
}

void Toetsengroep::Pauzeer()
{
    Gepauzeerd = HeeftFocus();
    if (Gepauzeerd)
        Stukken[HuidigStuk]->clearFocus();
}

void Toetsengroep::Hervat()
{
    const QWidget* venster = Stukken.front()->window();
    if (Gepauzeerd || !Bruikbaar(venster->focusWidget()))
        GeefFocus();
    Gepauzeerd = false;
}

void Toetsengroep::Herzie()
{
    const int stop = Bereikbaar(HuidigStuk) ? HuidigStuk : Dichtste(HuidigStuk);
    for (int i = 0; i < static_cast<int>(Stukken.size()); ++i)
        Stukken[i]->setFocusPolicy(i == stop ? Qt::TabFocus : Qt::NoFocus);
}

int Toetsengroep::Dichtste(int van, int dx, int dy) const
{
    const QRect bron = Vak(Stukken[van]);
    int beste = -1;
    // Without a direction, simply the nearest.
    long besteScore = std::numeric_limits<long>::max();
    for (int i = 0; i < static_cast<int>(Stukken.size()); ++i) {
        if (i == van || !Bereikbaar(i))
            continue;
        const QRect doel = Vak(Stukken[i]);
        const QPoint d = doel.center() - bron.center();
        long score = 0;
        // Only a piece whose middle lies beyond the edge on the arrow's side: a column of cards
        // a pixel or two apart has no neighbour to its right.
        if (dx != 0) {
            if (d.x() * dx <= bron.width() / 2)
                continue;
            const bool inBundel = doel.top() <= bron.bottom() && doel.bottom() >= bron.top();
            score = Score(std::abs(d.x()), std::abs(d.y()), inBundel);
        } else if (dy != 0) {
            if (d.y() * dy <= bron.height() / 2)
                continue;
            const bool inBundel = doel.left() <= bron.right() && doel.right() >= bron.left();
            score = Score(std::abs(d.y()), std::abs(d.x()), inBundel);
        } else {
            score = std::abs(d.x()) + std::abs(d.y());
        }
        if (score < besteScore) {
            besteScore = score;
            beste = i;
        }
    }
    return beste;
}

bool Toetsengroep::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    const int index = Index(object);
    if (index < 0)
        return QObject::eventFilter(object, gebeurtenis);
    switch (gebeurtenis->type()) {
    case QEvent::FocusIn:
        HuidigStuk = index;
        Herzie();
        emit Gefocust(index, static_cast<QFocusEvent*>(gebeurtenis)->reason());
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        Herzie();
        break;
    case QEvent::KeyPress: {
        const auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
        if (toets->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            break;
        int dx = 0, dy = 0;
        switch (toets->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (!toets->isAutoRepeat() && Stukken[index]->isEnabled())
                emit Gekozen(index);
            return true;
        case Qt::Key_Left:
            dx = -1;
            break;
        case Qt::Key_Right:
            dx = 1;
            break;
        case Qt::Key_Up:
            dy = -1;
            break;
        case Qt::Key_Down:
            dy = 1;
            break;
        default:
            return QObject::eventFilter(object, gebeurtenis);
        }
        const int naar = Dichtste(index, dx, dy);
        if (naar >= 0)
            Focus(naar);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(object, gebeurtenis);
}
