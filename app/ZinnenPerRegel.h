#pragma once

#include <QString>

class Etiket;

// Shows a label's text with every run of two or more blanks as a line break, so that
// each phrase starts a line of its own, as the farewell text means it; the words still
// wrap within the label's box. The label's text itself stays exactly as written.
class ZinnenPerRegel
{
public:
    static void Op(Etiket* label);
    static QString Regels(const QString& tekst);
};
