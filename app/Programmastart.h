#pragma once

#include <QApplication>
#include <memory>

// The program's Qt application as a child plays it, for the program and for whatever plays
// it in its stead: made once the screen is read, as Qt takes its scale from the environment,
// with X11's colour table before the first window (a screenshot then shows message boxes and
// help windows), the focus mark whenever the child plays with the keyboard, Fusion with
// marks, arrows and sliders a child's hand can hit, and Qt's own texts in Dutch.
class Programmastart
{
public:
    static std::unique_ptr<QApplication> MaakToepassing(int& argc, char** argv);
};
