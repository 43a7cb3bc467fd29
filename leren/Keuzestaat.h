#pragma once

#include <QJsonObject>
#include <QVector>

// What the question chooser remembers of one table and kind for one child, beyond a series:
// how many questions it chose, when it last chose each sum, the sum it chose last, and the
// sums that come back because they were answered wrongly. Kept between series and between
// days, so it turns into JSON and back.
class Keuzestaat
{
public:
    // A sum answered wrongly: it may come back from question `Vroegst` on (two others in
    // between) and must by question `Uiterlijk` (four others in between), until it has
    // been answered right `NogJuist` more times.
    struct Herhaling {
        int Getal = 0;
        int Vroegst = 0;
        int Uiterlijk = 0;
        int NogJuist = 0;
        bool operator==(const Herhaling& ander) const;
    };

    static constexpr int TussenMinstens = 2;
    static constexpr int TussenHoogstens = 4;
    static constexpr int JuistNodig = 2;

    // The number of questions chosen so far: the index of the next one.
    int Teller() const { return AantalGekozen; }
    // The sum chosen last, 0 before the first.
    int Vorige() const { return VorigeSom; }
    // The question index at which `getal` was last chosen, -1 if never.
    int LaatstGekozen(int getal) const;
    const QVector<Herhaling>& Herhalingen() const { return Wachtrij; }
    // The waiting re-ask of `getal`, or nullptr.
    const Herhaling* HerhalingVan(int getal) const;

    // The chooser chose `getal` as the next question, expecting a right answer with chance
    // `kans` (from 0 to 1; a value outside leaves the running mean as it is).
    void NoteerKeuze(int getal, double kans = -1);
    // The expected chance of a right answer over the last ten or so choices: where forced
    // re-asks and rotation have pulled it. Starts at the chooser's aim.
    double Verwacht() const { return GemiddeldVerwacht; }
    // The sum `getal` was judged: a wrong answer puts it in the queue (again) with a fresh
    // window and two right answers to go; a right answer of a queued sum takes one off and
    // spaces the next one by the same window.
    void NoteerAntwoord(int getal, bool juist);

    QJsonObject NaarJson() const;
    // A text that is not a state of this kind gives the empty state; values out of range are
    // dropped, so a damaged file never steers the chooser outside the table.
    static Keuzestaat UitJson(const QJsonObject& json);

    bool operator==(const Keuzestaat& ander) const;

private:
    int AantalGekozen = 0;
    int VorigeSom = 0;
    double GemiddeldVerwacht = 0.75;
    QVector<int> Laatst = QVector<int>(10, -1);
    QVector<Herhaling> Wachtrij;
};
