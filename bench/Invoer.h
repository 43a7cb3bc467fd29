#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

// Input as the window system hands it to the program: every click, key and drag enters
// through a window, so Qt applies modal boxes, open menus and its own drag exactly as on a
// desktop. A press that starts a drag returns only after the drop; the timer steps that run
// inside the drag move the pointer on and release it (Sleep, Los).
class Invoer
{
public:
    // A click at `punt` of `besturing`, in its own coordinates.
    static void Klik(QWidget* besturing, QPoint punt, Qt::MouseButton knop = Qt::LeftButton);
    // A click in the middle of `besturing`.
    static void Klik(QWidget* besturing);
    static void DubbelKlik(QWidget* besturing, QPoint punt);
    static void Beweeg(QWidget* besturing, QPoint punt);
    // Keys go where the keyboard goes: the window that has the focus, or the window of
    // `ontvanger` (to its control with the focus).
    static void Toets(Qt::Key toets, Qt::KeyboardModifiers toetsen = Qt::NoModifier,
                      QWidget* ontvanger = nullptr);
    static void Typ(const QString& tekst, QWidget* ontvanger = nullptr);
    // Answers a message box with its first button.
    static void KlikEersteKnop(QWidget* bericht);

    // A press held down on `besturing`: the start of a drag, which Sleep and Los go on with.
    // With `doel`, the drag is meant to end there.
    void Druk(QWidget* besturing, QPoint punt, QWidget* doel = nullptr);
    bool Ingedrukt() const { return Bezig; }
    QWidget* Doel() const { return SleepDoel; }
    // How often the held pointer has moved since the press.
    int Bewegingen() const { return Verschoven; }
    // The held pointer to `punt` of `besturing`, which lies in any window.
    void Sleep(QWidget* besturing, QPoint punt);
    // Releases the held pointer where it is.
    void Los();

private:
    // `punt` of `besturing` in the coordinates of its window; false when it has none.
    static bool InVenster(QWidget* besturing, QPoint punt, QWindow*& venster, QPoint& plek);
    // What a window manager does on a press: the window clicked gets the keyboard, unless a
    // modal box or an open menu holds it.
    static void Activeer(QWindow* venster);

    bool Bezig = false;
    QPointer<QWindow> Venster; // the window the press went to
    QPoint Plek;               // where the pointer is, in that window
    QPointer<QWidget> SleepDoel;
    int Verschoven = 0;
};
