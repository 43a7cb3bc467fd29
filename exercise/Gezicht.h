#pragma once

#include <QPixmap>

// The two 32 x 32 marks that judge an answer: a yellow face on blue, smiling for a right
// answer and sad for a wrong one. Drawn here, so no file can be missing.
class Gezicht
{
public:
    static QPixmap Lachend();
    static QPixmap Droevig();

private:
    static QPixmap Teken(bool lachend);
};
