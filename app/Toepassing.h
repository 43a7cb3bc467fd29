#pragma once

#include <QObject>

// Start-up, the moves between screens and the end of the program. (Being built.)
class Toepassing : public QObject
{
    Q_OBJECT
public:
    void Start();
};
