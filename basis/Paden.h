#pragma once

#include <QString>

// Every run-time file lives in a folder beside the program: folder and file name each
// carry their own leading slash, e.g. Bestand("/Beeld", "/leraar.gif").
class Paden
{
public:
    static QString ToepassingsMap();
    static QString Bestand(const QString& map, const QString& bestand);
};
