#pragma once

#include <QObject>

class QCoreApplication;
class QWindow;

// On X11 Qt gives its windows a colour table of its own, also on the screen's ordinary
// visual. The screen shows them right, but a screenshot tool that reads the screen window
// by window, grouped by visual and colour table (xwd -root), then reads a message box or
// help window through the game window beneath it, which has the same pair, and gets black
// where the box is. With the screen's own colour table such a tool reads the screen whole,
// as the child sees it. On a true-colour visual the table decides no colour, so nothing
// changes on the screen itself.
class X11Kleurentabel : public QObject
{
    Q_OBJECT
public:
    // Watches every window the program creates from now on; does nothing outside X11.
    static void Installeer(QCoreApplication* toepassing);

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    using QObject::QObject;
    static void GeefSchermtabel(QWindow* venster);
};
