/*
 * Reads milliseconds elapsed since this object was constructed.
 */
#include "exercise/MonotoneTijd.h"

MonotoneTijd::MonotoneTijd()
{
    Sinds.start();
}

qint64 MonotoneTijd::Nu()
{
    return Sinds.elapsed();
}
