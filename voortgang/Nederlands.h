#pragma once

#include <QLocale>
#include <QString>

// How the overview writes numbers and orders names: in the Dutch of the Netherlands.
class Nederlands
{
public:
    static const QLocale& Taal();
    // A time in milliseconds as seconds with one decimal: "2,5 s".
    static QString Seconden(qint64 ms);
};
