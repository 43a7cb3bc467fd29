#include "music/Klankmodule.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace
{

// The entry point of libzrd_klank.so (SdlKlank.cpp): the program's folder in, the opened
// sound out (null without it).
using Opener = Geluidsopstart::Klank* (*)(const char* programmaMap);

} // namespace

QString Klankmodule::ProgrammaMap()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

std::unique_ptr<Geluidsopstart::Klank> Klankmodule::Open()
{
    const QString map = ProgrammaMap();
    // Never closed: the library goes with the program.
    void* bibliotheek =
        dlopen(QFile::encodeName(map + QStringLiteral("/libzrd_klank.so")).constData(),
               RTLD_NOW | RTLD_LOCAL);
    if (!bibliotheek)
        return nullptr;
    auto open = reinterpret_cast<Opener>(dlsym(bibliotheek, "zoruduzu_klank_open"));
    if (!open)
        return nullptr;
    return std::unique_ptr<Geluidsopstart::Klank>(open(QFile::encodeName(map).constData()));
}
