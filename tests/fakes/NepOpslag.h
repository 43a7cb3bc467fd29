#pragma once

#include "exercise/Antwoordrecord.h"
#include "voortgang/Antwoordopslag.h"

#include <QList>
#include <QString>

// Keeps every answer it is given, with the name it came under, in the order it came.
class NepOpslag : public Antwoordopslag
{
public:
    struct Bewaard {
        QString naam;
        Antwoordrecord antwoord;
    };
    QList<Bewaard> Bewaarde;

    void Bewaar(const QString& naam, const Antwoordrecord& antwoord) override
    {
        Bewaarde.append({naam, antwoord});
    }
};
