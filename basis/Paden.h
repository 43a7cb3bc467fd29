#pragma once

#include <QByteArray>
#include <QString>

// Every run-time file lives in a folder beside the program: folder and file name each
// carry their own leading slash, e.g. Bestand("/Beeld", "/leraar.gif").
class Paden
{
public:
    static QString ToepassingsMap();
    static QString Bestand(const QString& map, const QString& bestand);

    // A run-time file is used only when it is a regular file: anything else in its place
    // (a folder, a named pipe, a device) counts as missing, since opening a pipe waits
    // for a writer for ever.
    static bool IsBestand(const QString& pad);
    // The first `maximum` bytes of a run-time file; empty when it is missing, no regular
    // file or unreadable.
    static QByteArray Lees(const QString& pad, qint64 maximum);
};
