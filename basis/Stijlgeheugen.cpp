/*
 * Forgets every control picture that Qt's style cached, across the whole program.
 */
#include "basis/Stijlgeheugen.h"

#include <QPixmapCache>

void Stijlgeheugen::Vergeet()
{
    QPixmapCache::clear();
}
