#pragma once

#include <QString>
#include <QStringList>

// The CSV form of the export: one line per answer, comma-separated, UTF-8, each line ending
// in "\n", a field in double quotes when it holds a comma, a quote, a line break or blanks
// at its ends (a quote doubled inside). Text a child typed (a name, an answer) that begins
// with = + - @ or a tab gets an apostrophe in front, so that a spreadsheet shows it as
// text and never runs it as a formula.
class Csvregel
{
public:
    // naam,tijdstip,spel,soort,tafel,getal,vraag,antwoord,juist,duur_ms,tijd_op,spelnaam
    static const QStringList& Kolommen();
    static QString Kop();
    // A field as it stands in the file. `getypt`: text a child typed.
    static QString Veld(const QString& waarde, bool getypt);
    // One line from its fields, already formed by Veld.
    static QString Regel(const QStringList& velden);
    // The game's Dutch name for a spreadsheet's reader: "prent ontdekken" for game 3; a game
    // this version does not know by its number, "spel 7".
    static QString Spelnaam(int spel);
};
