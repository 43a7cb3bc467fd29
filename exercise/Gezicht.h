#pragma once

#include <QPixmap>

class QLabel;

// The two 32 x 32 marks that judge an answer: a yellow face on a round blue badge, smiling
// for a right answer and sad for a wrong one. Drawn here, so no file can be missing.
class Gezicht
{
public:
    // Drawn as fine as device pixel ratio `schaal`.
    static QPixmap Lachend(qreal schaal = 1);
    static QPixmap Droevig(qreal schaal = 1);
    // Gives the never-shown pictures imgGoed and imgFout of a screen their faces.
    static void ZetIn(QLabel* goed, QLabel* fout);

private:
    static QPixmap Teken(bool lachend, qreal schaal);
};
