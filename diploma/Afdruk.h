#pragma once

#include <QString>

class QWidget;
struct Oorkonde;

// The ways a certificate leaves the program: the print dialog, and the file dialog for a PDF.
// Handed in, so tests need no dialog.
class Afdruk
{
public:
    virtual ~Afdruk() = default;
    // Asks for a printer and prints; false when the teacher cancelled or printing failed.
    virtual bool Druk(QWidget* ouder, const Oorkonde& oorkonde) = 0;
    // Asks where to keep the PDF, proposing `voorstel`; empty when cancelled.
    virtual QString KiesPdf(QWidget* ouder, const QString& voorstel) = 0;
};
