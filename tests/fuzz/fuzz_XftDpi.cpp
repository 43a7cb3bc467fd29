// The desktop's X resources as the program reads its Xft.dpi from them: any text the desktop
// (or anyone with xrdb) put there.
#include "basis/X11Scherm.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte)
{
    const QByteArray bronnen(reinterpret_cast<const char*>(data), qsizetype(grootte));
    const int dpi = X11Scherm::XftDpi(bronnen);
    if (dpi < 0 || (dpi > 0 && !bronnen.contains("Xft.dpi"))) {
        std::fprintf(stderr, "Xft.dpi read as %d\n", dpi);
        std::abort();
    }
    return 0;
}
