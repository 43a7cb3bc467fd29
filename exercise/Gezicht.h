#pragma once

#include <QPixmap>

class QLabel;

// The two 32 x 32 marks that judge an answer: a yellow face on blue, smiling for a right
// answer and sad for a wrong one. Drawn here, so no file can be missing.
class Gezicht
{
public:
    static QPixmap Lachend();
    static QPixmap Droevig();
    // Gives the never-shown pictures imgGoed and imgFout of a screen their faces.
    static void ZetIn(QLabel* goed, QLabel* fout);

private:
    static QPixmap Teken(bool lachend);
};
