#pragma once

#include "diploma/Afdruk.h"
#include "diploma/Tafelgegevens.h"
#include "exercise/Antwoordverslag.h"

#include <QHash>

// What the road to the diploma reads and keeps, in memory: the answers a screen hands on are
// the child's answers at once, stamped with the calendar the test sets (`Nu`, in ms).
class NepTafelgegevens : public Tafelgegevens, public Antwoordverslag
{
public:
    QString Kind = QStringLiteral("Noor");
    QVector<Leerstand::Gedateerd> Gegeven;
    QList<Diplomaverslag> Diplomalijst;
    QStringList DiplomaVan;
    Diplomainstelling Instelling;
    qint64 Nu = 1'800'000'000'000;

    void Noteer(const Antwoordrecord& antwoord) override { Gegeven.append({Nu, antwoord}); }

    QVector<Leerstand::Gedateerd> Antwoorden(const QString& naam) override
    {
        return naam.trimmed().compare(Kind, Qt::CaseInsensitive) == 0
                   ? Gegeven
                   : QVector<Leerstand::Gedateerd>();
    }
    QList<Diplomaverslag> Diplomas(const QString& naam) override
    {
        return naam.trimmed().compare(Kind, Qt::CaseInsensitive) == 0 ? Diplomalijst
                                                                      : QList<Diplomaverslag>();
    }
    void BewaarDiploma(const QString& naam, const Diplomaverslag& verslag) override
    {
        DiplomaVan.append(naam);
        Diplomalijst.append(verslag);
    }
    Diplomainstelling Toetsinstelling() override { return Instelling; }
    qint64 NuMs() override { return Nu; }
};

// Prints nothing; the file dialog answers with `Pad`.
class NepAfdruk : public Afdruk
{
public:
    int Gedrukt = 0;
    QString Pad;
    QString Voorstel;

    bool Druk(QWidget*, const Oorkonde&) override
    {
        ++Gedrukt;
        return true;
    }
    QString KiesPdf(QWidget*, const QString& voorstel) override
    {
        Voorstel = voorstel;
        return Pad;
    }
};
