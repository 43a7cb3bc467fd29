#include "bench/Invoer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QTest>

namespace
{

// A point of the window itself: QTest reads a null point as "the middle".
QPoint NietNul(QPoint plek)
{
    return plek.isNull() ? QPoint(0, 1) : plek;
}

QWindow* Toetsenbordvenster(QWidget* ontvanger)
{
    if (ontvanger && ontvanger->window()->windowHandle())
        return ontvanger->window()->windowHandle();
    if (QWidget* open = QApplication::activePopupWidget())
        return open->windowHandle();
    if (QWindow* focus = QGuiApplication::focusWindow())
        return focus;
    QWidget* actief = QApplication::activeWindow();
    return actief ? actief->windowHandle() : nullptr;
}

} // namespace

void Invoer::Activeer(QWindow* venster)
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        QGuiApplication::focusWindow() == venster)
        return;
    venster->requestActivate();
    // The window system tells Qt in its own time; the keys that follow need it now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool Invoer::InVenster(QWidget* besturing, QPoint punt, QWindow*& venster, QPoint& plek)
{
    if (!besturing)
        return false;
    QWidget* boven = besturing->window();
    venster = boven->windowHandle();
    if (!venster || !venster->isVisible())
        return false;
    plek = besturing->mapTo(boven, punt);
    // The window's own edge holds the last pixel a click can reach.
    plek.setX(std::clamp(plek.x(), 0, std::max(0, venster->width() - 1)));
    plek.setY(std::clamp(plek.y(), 0, std::max(0, venster->height() - 1)));
    plek = NietNul(plek);
    return true;
}

void Invoer::Klik(QWidget* besturing, QPoint punt, Qt::MouseButton knop)
{
    QWindow* venster = nullptr;
    QPoint plek;
    if (!InVenster(besturing, punt, venster, plek))
        return;
    Activeer(venster);
    QTest::mouseClick(venster, knop, Qt::NoModifier, plek);
}

void Invoer::Klik(QWidget* besturing)
{
    if (besturing)
        Klik(besturing, besturing->rect().center());
}

void Invoer::DubbelKlik(QWidget* besturing, QPoint punt)
{
    QWindow* venster = nullptr;
    QPoint plek;
    if (!InVenster(besturing, punt, venster, plek))
        return;
    Activeer(venster);
    QTest::mouseDClick(venster, Qt::LeftButton, Qt::NoModifier, plek);
}

void Invoer::Beweeg(QWidget* besturing, QPoint punt)
{
    QWindow* venster = nullptr;
    QPoint plek;
    if (InVenster(besturing, punt, venster, plek))
        QTest::mouseMove(venster, plek);
}

void Invoer::Toets(Qt::Key toets, Qt::KeyboardModifiers toetsen, QWidget* ontvanger)
{
    if (QWindow* venster = Toetsenbordvenster(ontvanger))
        QTest::keyClick(venster, toets, toetsen);
}

void Invoer::Typ(const QString& tekst, QWidget* ontvanger)
{
    for (const QChar teken : tekst) {
        // Each key anew: a key may close the window it went to.
        QWindow* venster = Toetsenbordvenster(ontvanger);
        if (!venster)
            return;
        QTest::keyClick(venster, teken.toLatin1());
    }
}

void Invoer::Druk(QWidget* besturing, QPoint punt, QWidget* doel)
{
    QWindow* venster = nullptr;
    QPoint plek;
    if (!InVenster(besturing, punt, venster, plek))
        return;
    Activeer(venster);
    Bezig = true;
    Venster = venster;
    Plek = plek;
    SleepDoel = doel;
    Verschoven = 0;
    // Returns after the drop when the press starts Qt's drag.
    QTest::mousePress(venster, Qt::LeftButton, Qt::NoModifier, plek);
}

void Invoer::Sleep(QWidget* besturing, QPoint punt)
{
    if (!Bezig)
        return;
    if (!Venster) {
        Los();
        return;
    }
    // The pointer stays with the window it was pressed on, as a held button does.
    QWindow* venster = nullptr;
    QPoint plek;
    if (!InVenster(besturing, punt, venster, plek))
        return;
    if (venster != Venster) {
        plek = Venster->mapFromGlobal(venster->mapToGlobal(plek));
        plek.setX(std::clamp(plek.x(), 0, std::max(0, Venster->width() - 1)));
        plek.setY(std::clamp(plek.y(), 0, std::max(0, Venster->height() - 1)));
    }
    Plek = NietNul(plek);
    ++Verschoven;
    QTest::mouseMove(Venster, Plek);
}

void Invoer::Los()
{
    if (!Bezig)
        return;
    Bezig = false;
    SleepDoel = nullptr;
    QPointer<QWindow> venster = Venster;
    Venster = nullptr;
    if (venster)
        QTest::mouseRelease(venster, Qt::LeftButton, Qt::NoModifier, Plek);
}

void Invoer::KlikEersteKnop(QWidget* bericht)
{
    const QList<QAbstractButton*> knoppen = bericht->findChildren<QAbstractButton*>();
    if (!knoppen.isEmpty())
        Klik(knoppen.first());
}
