#pragma once

#include <QFileDevice>
#include <QLocale>
#include <QString>

// How the overview writes numbers and orders names: in the Dutch of the Netherlands.
class Nederlands
{
public:
    static const QLocale& Taal();
    // A time in milliseconds as seconds with one decimal: "2,5 s".
    static QString Seconden(qint64 ms);
    // Why file `pad` could not be written, in Dutch words read from the file system, not the
    // system's own English ("No such file or directory"); `fout` as the file reported it.
    static QString Bestandsfout(const QString& pad, QFileDevice::FileError fout);
};
