/*
 * Prints the certificate on a printer the user picks, and asks for a file name for the PDF.
 */
#include "diploma/Printafdruk.h"

#include "diploma/Oorkonde.h"

#include <QFileDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

bool Printafdruk::Druk(QWidget* ouder, const Oorkonde& oorkonde)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(QStringLiteral("Tafeldiploma %1").arg(oorkonde.Naam));
    QPrintDialog dialoog(&printer, ouder);
    dialoog.setWindowTitle(QStringLiteral("Tafeldiploma afdrukken"));
    // Cancelling the dialog, or failing to start the painter, returns false with nothing printed.
    if (dialoog.exec() != QDialog::Accepted)
        return false;
    QPainter schilder;
    if (!schilder.begin(&printer))
        return false;
    // Drawing in the printable rectangle, in device pixels, leaves the printer's margins blank and
    // scales the sizes to its resolution.
    oorkonde.Teken(schilder, printer.pageRect(QPrinter::DevicePixel));
    return schilder.end();
}

QString Printafdruk::KiesPdf(QWidget* ouder, const QString& voorstel)
{
    return QFileDialog::getSaveFileName(ouder, QStringLiteral("Opslaan als PDF"), voorstel,
                                        QStringLiteral("PDF (*.pdf)"));
}
