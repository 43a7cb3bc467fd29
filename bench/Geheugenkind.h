#pragma once

#include <random>
#include <vector>

// A simulated child learning one table, for the practice benchmark. Each sum is a memory
// whose strength grows with every meeting and fades with time: the activation
// m = ln(sum_j t_j^(-d_j)) over the ages t_j of its meetings, each meeting fading with its
// own rate d_j = c exp(m at that meeting) + alfa, so a meeting while the sum is still fresh
// adds little that lasts (the spacing effect). The child recalls the answer with chance
// 1 / (1 + exp((tau - m) / s)) and then answers in F exp(-m) plus the time to read, type and
// press; when recall fails the child counts or guesses, slowly and often wrongly. The sums
// with 1 and 10 go by rule. Time between sessions weighs h times as much as time within one.
// All times in seconds.
class Geheugenkind
{
public:
    struct Antwoord {
        bool Juist = false;
        double Seconden = 0;
    };

    // The constants; see the README for where each comes from.
    static constexpr double VervalSchaal = 0.217;  // c
    static constexpr double VervalBasis = 0.177;   // alfa
    static constexpr double Drempel = -0.704;      // tau
    static constexpr double Ruis = 0.255;          // s
    static constexpr double Rustweging = 0.025;    // h
    static constexpr double Ophaalfactor = 1.0;    // F
    static constexpr double Handeling = 1.2;       // read, type, press
    static constexpr double VlotBinnen = 3.0;      // the bar for "known"
    static constexpr double AanlegSpreiding = 0.2; // children differ by this much activation
    static constexpr double RegelJuist = 0.98;     // x 1 and x 10
    static constexpr double RegelTijd = 0.4;
    static constexpr double OmwegJuist = 0.4; // counting up or guessing
    static constexpr double OmwegMinstens = 2.0;
    static constexpr double OmwegSpreiding = 4.0;

    // A child of its own with its own draws; `zaad` fixes both.
    explicit Geheugenkind(unsigned long long zaad);

    // Time in a session passes at its full weight, time between sessions at h.
    void Oefentijd(double seconden) { Nu += seconden; }
    void Rusttijd(double seconden) { Nu += Rustweging * seconden; }

    // The sum `getal` x the table is asked now: the answer, and the meeting it leaves.
    Antwoord Beantwoord(int getal);
    // Meets the sum without answering it (the lessons before the practice).
    void Ontmoet(int getal);

    // The chance of a right answer within 3 s after a rest of `rust` seconds from now.
    double KansVlot(int getal, double rust = 0) const;
    double Activatie(int getal, double moment) const;
    double Kans(double activatie) const;
    double Ophaaltijd(double activatie) const;
    static bool PerRegel(int getal) { return getal == 1 || getal == 10; }

private:
    struct Ontmoeting {
        double Moment;
        double Verval;
    };

    std::mt19937_64 Bron;
    double Aanleg;
    double Nu = 0;
    std::vector<Ontmoeting> Ontmoetingen[10];
};
