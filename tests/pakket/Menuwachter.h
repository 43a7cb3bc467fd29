#pragma once

#include <QObject>
#include <QTimer>

// Rides along in the packaged program (LD_PRELOAD) for the package check: it waits until the
// menu shows with its pictures, says so on standard output and then closes the program the
// way a child does, with the menu's close button and the farewell screen after it.
class Menuwachter : public QObject
{
    Q_OBJECT
public:
    explicit Menuwachter(QObject* ouder);

private:
    void Kijk();

    QTimer Klok;
};
