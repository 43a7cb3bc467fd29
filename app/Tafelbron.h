#pragma once

#include "diploma/Tafelgegevens.h"
#include "voortgang/Opslaginstellingen.h"

#include <memory>

class Diplomaregister;
class Leerstanden;

// What the road to the diploma reads and keeps, from the progress store and this run: a
// child's answers are the stored ones before the child's first game of the run and this
// run's after (some of those may not be written yet); the diplomas and the teacher's settings
// of the test are in the store.
class Tafelbron : public Tafelgegevens
{
public:
    static constexpr const char* Sleutel = "diplomatoets";

    Tafelbron(Leerstanden& kennis, const Opslaginstellingen& instellingen);
    ~Tafelbron() override;

    QVector<Leerstand::Gedateerd> Antwoorden(const QString& naam) override;
    QList<Diplomaverslag> Diplomas(const QString& naam) override;
    void BewaarDiploma(const QString& naam, const Diplomaverslag& verslag) override;
    Diplomainstelling Toetsinstelling() override;
    qint64 NuMs() override;

private:
    Diplomaregister& Register();

    Leerstanden& Kennis;
    Opslaginstellingen Instellingen;
    std::unique_ptr<Diplomaregister> Diplomas_;
};
