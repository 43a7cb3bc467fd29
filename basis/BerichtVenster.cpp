#include "basis/BerichtVenster.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>

namespace
{

// A key held down from the screen behind (Enter on "Volgende" that brought the end of a
// series) repeats into the box: its repeats must not close the box before the child has read
// it.
class GeenHerhaling : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() != QEvent::KeyPress && gebeurtenis->type() != QEvent::KeyRelease)
            return false;
        return static_cast<QKeyEvent*>(gebeurtenis)->isAutoRepeat();
    }
};

} // namespace

void BerichtVenster::Toon(QWidget* ouder, const QString& tekst, const QString& titel, Icoon icoon)
{
    QMessageBox venster(icoon == Icoon::Informatie ? QMessageBox::Information
                                                   : QMessageBox::Warning,
                        titel, tekst, QMessageBox::Ok, ouder);
    venster.setTextFormat(Qt::PlainText);
    GeenHerhaling wacht;
    venster.installEventFilter(&wacht);
    for (QAbstractButton* knop : venster.buttons())
        knop->installEventFilter(&wacht);
    venster.exec();
}
