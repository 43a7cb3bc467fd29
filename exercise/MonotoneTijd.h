#pragma once

#include "exercise/Tijdbron.h"

#include <QElapsedTimer>

// The computer's monotonic clock, counted from the moment this object was made.
class MonotoneTijd : public Tijdbron
{
public:
    MonotoneTijd();
    qint64 Nu() override;

private:
    QElapsedTimer Sinds;
};
