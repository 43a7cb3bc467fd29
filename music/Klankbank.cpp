/*
 * Chooses a SoundFont file: the one in the given program folder when it exists, otherwise a fixed
 * system-wide path.
 */
#include "music/Klankbank.h"

#include "basis/Paden.h"

QString Klankbank::Heel()
{
    return QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
}

QString Klankbank::Uitsnede(const QString& programmaMap)
{
    // The name the build gives it (tools/CMakeLists.txt).
    return programmaMap + QStringLiteral("/TimGM6mb-deuntjes.sf2");
}

QString Klankbank::Pad(const QString& programmaMap)
{
    const QString uitsnede = Uitsnede(programmaMap);
    // The fallback is not checked, so the system path is returned even when that file is missing
    // too.
    return Paden::IsBestand(uitsnede) ? uitsnede : Heel();
}
