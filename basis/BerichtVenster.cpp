#include "basis/BerichtVenster.h"

#include <QMessageBox>

void BerichtVenster::Toon(QWidget* ouder, const QString& tekst, const QString& titel, Icoon icoon)
{
    QMessageBox venster(icoon == Icoon::Informatie ? QMessageBox::Information
                                                   : QMessageBox::Warning,
                        titel, tekst, QMessageBox::Ok, ouder);
    venster.setTextFormat(Qt::PlainText);
    venster.exec();
}
