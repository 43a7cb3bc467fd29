/*
 * Runs FcInit on its own thread from construction; destruction joins it.
 */
#include "app/Letterkast.h"

#include <fontconfig/fontconfig.h>

Letterkast::Letterkast() : Lezer([] { FcInit(); }) {}

Letterkast::~Letterkast()
{
    Lezer.join();
}
