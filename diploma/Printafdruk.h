#pragma once

#include "diploma/Afdruk.h"

// The certificate through Qt's print dialog, the PDF through the file dialog.
class Printafdruk : public Afdruk
{
public:
    bool Druk(QWidget* ouder, const Oorkonde& oorkonde) override;
    QString KiesPdf(QWidget* ouder, const QString& voorstel) override;
};
