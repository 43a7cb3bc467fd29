#pragma once

#include "toegang/Toegang.h"
#include "voortgang/Kindantwoord.h"
#include "voortgang/Opslaginstellingen.h"
#include "voortgang/Somstand.h"
#include "voortgang/Weekverloop.h"

#include <QList>
#include <memory>
#include <optional>
#include <vector>

class Opslagverbinding;
class QIODevice;

// What the overview and the export read from the store, through a connection of their own
// on the thread that made the reader. A store that does not exist yet reads as empty.
// Every reading returns nothing (and Fout() says why) when the store cannot be read.
class Voortgangslezer
{
public:
    struct Kind {
        qint64 Id = 0;
        QString Naam; // as first typed
        qint64 Aantal = 0;
        qint64 LaatstMs = 0;
        qint64 Klas = 0; // 0: in no class
    };
    struct Klas {
        qint64 Id = 0;
        QString Naam;
        qint64 Kinderen = 0;
    };

    explicit Voortgangslezer(const Opslaginstellingen& instellingen);
    ~Voortgangslezer();

    // From now on "the class" of every reading below is the class `klas` (its children
    // only); nothing: every child in the store, as without classes.
    void KiesKlas(std::optional<qint64> klas) { Klasfilter = klas; }
    std::optional<qint64> GekozenKlas() const { return Klasfilter; }

    // Every child (of the chosen class), in no particular order.
    std::optional<QList<Kind>> Kinderen();
    // Every class, by name, with its number of children.
    std::optional<QList<Klas>> Klassen();
    // Makes the class `naam` (blanks around it dropped) when it is not there; its id.
    std::optional<qint64> MaakKlas(const QString& naam);
    // Puts the child `kind` in the class `klas`, or in none.
    bool ZetInKlas(qint64 kind, std::optional<qint64> klas);
    // The names of the children of the class named `klas`, sorted; none for an empty name.
    std::optional<QStringList> NamenVanKlas(const QString& klas);
    // Every sum asked of the child `kind`, or of the class (nothing: one entry per sum, the
    // children's figures put together).
    std::optional<QList<Somstand>> Sommen(std::optional<qint64> kind);
    // The answers to one table, of one child or of the class, in time order.
    std::optional<std::vector<Weekverloop::Antwoord>> Antwoorden(std::optional<qint64> kind,
                                                                 bool deel, int tafel);
    // The answers of the child `naam` (Kindnaam: case not counted) given before `voorMs`,
    // oldest first: the sum, whether it was right, its time and whether the clock ran out.
    // A child not in the store has none.
    std::optional<QList<Kindantwoord>> AntwoordenVan(const QString& naam, qint64 voorMs);
    // Every answer, of one child or of the class, as CSV with its header line.
    bool Exporteer(QIODevice& doel, std::optional<qint64> kind = std::nullopt);
    // Deletes the child `kind` with every row of it in every table.
    bool Wis(qint64 kind);
    // A setting of the teacher for the whole store (zoruduzu_instelling); empty when unset.
    std::optional<QString> Instelling(const QString& sleutel);
    bool ZetInstelling(const QString& sleutel, const QString& waarde);

    // From now on every reading of the children's record, the export, deleting and the
    // settings ask `toegang` first, and fail while it is locked. Without one (the games'
    // reading of a child's own answers, the tests) the reader only reads.
    void ZetToegang(Toegang* toegang) { Sleutel = toegang; }

    // Opens the store now. On a school's server the overview opens as the teacher's own
    // role (Opslaginstellingen::AlsRol): her password is right when this succeeds. False
    // with Fout() and, in Dutch for the teacher, Uitleg().
    bool Verbind();
    QString Fout() const { return LaatsteFout; }
    // Why the last reading failed, for the teacher: on a server that could not be reached,
    // why in Dutch (a certificate, the password, a server that is down); else Fout().
    QString Uitleg() const;
    QString Beschrijving() const;

private:
    enum class Stand { Open, Leeg, Fout };
    Stand Open();
    bool Mag(Toegang::Handeling handeling);

    std::unique_ptr<Opslagverbinding> Verbinding;
    QString LaatsteFout;
    Toegang* Sleutel = nullptr;
    bool NietVerbonden = false;
    std::optional<qint64> Klasfilter;
};
