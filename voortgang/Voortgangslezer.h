#pragma once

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
    };

    explicit Voortgangslezer(const Opslaginstellingen& instellingen);
    ~Voortgangslezer();

    // Every child, in no particular order.
    std::optional<QList<Kind>> Kinderen();
    // Every sum asked of the child `kind`, or of the class (nothing: one entry per sum, the
    // children's figures put together).
    std::optional<QList<Somstand>> Sommen(std::optional<qint64> kind);
    // The answers to one table, of one child or of the class, in time order.
    std::optional<std::vector<Weekverloop::Antwoord>> Antwoorden(std::optional<qint64> kind,
                                                                 bool deel, int tafel);
    // Every answer, of one child or of the class, as CSV with its header line.
    bool Exporteer(QIODevice& doel, std::optional<qint64> kind = std::nullopt);
    // Deletes the child `kind` with all its answers.
    bool Wis(qint64 kind);

    QString Fout() const { return LaatsteFout; }
    QString Beschrijving() const;

private:
    enum class Stand { Open, Leeg, Fout };
    Stand Open();

    std::unique_ptr<Opslagverbinding> Verbinding;
    QString LaatsteFout;
};
