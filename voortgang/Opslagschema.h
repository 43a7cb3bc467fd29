#pragma once

#include <QString>

class QSqlDatabase;
class QSqlError;

// The tables of the progress store, the same on SQLite and PostgreSQL, and the steps from
// each older version to this one. A store is brought up to date when it is opened; a store
// already up to date is only read, so a role without the right to create tables serves.
//   zoruduzu_versie   the version of the tables (one row)
//   zoruduzu_kind     one row per child: the key of its name and the name as first typed
//   zoruduzu_antwoord one row per answer
//   zoruduzu_som      per child and sum: how often asked, how often right, and the last five
//                     answers (r1 the latest: its time in ms when right, -1 when wrong), so
//                     that the overview of a whole class reads a few thousand rows
//   zoruduzu_instelling what the teacher set for the whole store, one row per key: on one
//                     machine the password's hash and the retention period; the diploma
//                     test's settings, shared by the class
//   zoruduzu_klas     the classes a teacher made; zoruduzu_kind.klas names a child's one
//   zoruduzu_diploma  one row per diploma test: the child, when, the settings (JSON), the
//                     right answers, the sums, the time and whether it was passed
class Opslagschema
{
public:
    static constexpr int Versie = 4;
    static constexpr int LaatsteKeren = 5; // r1 .. r5
    // A row of zoruduzu_instelling: its value by key (one value bound), and the row written
    // in place of any old one (key and value bound).
    static const QString InstellingLezen;
    static const QString InstellingZetten;

    // Creates the tables that are missing and applies the steps of newer versions, in one
    // transaction. False, with the reason in `fout`, also for a store of a newer version.
    // `totVersie` lower than Versie makes a store as an older program made it (for tests of
    // the steps).
    static bool Bereid(QSqlDatabase& db, bool sqlite, QSqlError& fout, int totVersie = Versie);
    // The version of the store's tables; 0 when there are none, -1 when it cannot be read.
    static int LeesVersie(QSqlDatabase& db, bool sqlite, QSqlError& fout);
};
