#pragma once

#include <QObject>

// Where the start goes. With ZORUDUZU_OPSTARTMERKEN set in the environment, each step from
// launch to the first window on the screen is written to standard error with the
// milliseconds since launch: the value of the variable, when it is a moment in seconds since
// the epoch (bash's $EPOCHREALTIME just before the program starts), else the first mark. The
// first window's first expose (the X server has mapped it) and its first paint are marked by
// themselves, each with the processor time the program has used so far. Without the
// variable every call costs one test of a flag.
class Opstartmerken : public QObject
{
    Q_OBJECT
public:
    static bool Aan();
    static void Merk(const char* stap);
    // Once the application object stands: marks the first top-level window's first expose
    // and first paint, then stops watching.
    static void VolgEersteVenster();

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    using QObject::QObject;
    bool Zichtbaar = false;
};
