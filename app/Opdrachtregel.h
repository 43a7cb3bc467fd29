#pragma once

#include <QString>
#include <QStringList>

// What the command line asks: play (no options), the progress overview (--voortgang), the
// answers exported to a CSV file without a window (--voortgang --csv BESTAND, those of one
// child with --naam NAAM), or a new teacher's password from the terminal (--voortgang
// --nieuw-wachtwoord), or the store's tables made or brought up to date, reading nothing of
// the children (--voortgang --bijwerken, for a school server's administrator).
struct Opdrachtregel {
    enum class Soort { Spelen, Voortgang, Csv, NieuwWachtwoord, Bijwerken, Hulp, Fout };

    Soort Opdracht = Soort::Spelen;
    QString Bestand; // for Csv
    QString Naam;    // for Csv: one child's answers only; empty: every child's
    QString Melding; // for Fout: what is wrong

    // `argumenten` without the program's name, Qt's own options already taken out.
    static Opdrachtregel Lees(const QStringList& argumenten);
    // Whether the command line asks for the export, before Qt looks at it: the export
    // opens no window.
    static bool VraagtCsv(const QStringList& argumenten);
    // The export, a new password or the tables brought up to date: without a window.
    static bool ZonderVenster(const QStringList& argumenten);
    static QString Gebruik();
};
