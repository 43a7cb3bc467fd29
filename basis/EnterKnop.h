#pragma once

#include <QObject>

class QPushButton;

// Enter presses a push button that has the focus, as Space does: outside a dialog Qt's own
// buttons leave Enter alone. A held key's repeats press nothing.
class EnterKnop : public QObject
{
    Q_OBJECT
public:
    static void Op(QPushButton* knop);

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    using QObject::QObject;
};
