#pragma once

// The "high speed, high stakes" scoring of one answer and what the response model expects of
// it. With delta the child's ability minus the sum's difficulty, the answer (right or wrong
// x, time t within the limit d) has a density proportional to exp(delta * S); the chance of
// a right answer is then a logistic curve whose steepness a * d the time limit sets, and the
// expected score follows in closed form. All times are in seconds.
class Scoringsregel
{
public:
    // S = (2x - 1)(a d - a t): a fast right answer scores near +a d, a fast wrong one near
    // -a d, and an answer at or after the limit 0, right or wrong.
    static double Score(bool juist, double seconden, double grens, double a);

    // P(x = 1) = 1 / (1 + exp(-a d delta)).
    static double KansJuist(double delta, double ad);

    // E(S) = a d (exp(2 a d delta) + 1) / (exp(2 a d delta) - 1) - 1 / delta, which is 0 at
    // delta = 0 and tends to +-a d far from it.
    static double VerwachteScore(double delta, double ad);

    // E(S | x): the score a right (or wrong) answer gets on average, over its time, under the
    // same density; E(S) = P(x = 1) E(S | 1) + P(x = 0) E(S | 0). It stands in for the score of
    // an answer whose time says nothing of recall, so that only right or wrong moves the
    // estimate.
    static double VerwachteScoreBij(bool juist, double delta, double ad);

    // The chance of a right answer given within the share `deel` (0 .. 1) of the limit:
    // P(x = 1) times P(t <= deel * d | x = 1), the second a truncated exponential.
    static double KansJuistBinnen(double delta, double ad, double deel);
};
