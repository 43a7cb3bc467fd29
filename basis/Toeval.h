#pragma once

// The source of every random draw. Screens get one handed in, so tests can script
// the draws.
class Toeval
{
public:
    virtual ~Toeval() = default;
    // Seeds the generator anew from the clock.
    virtual void Herzaai() = 0;
    // A number drawn uniformly from [0, 1).
    virtual double Trek() = 0;
};
