#pragma once

#include <QObject>

class QPushButton;

// Lets a push button's caption run over more than one line when it is wider than the
// button, as long captions on the screens need. The caption itself stays as it is, access
// key included.
class KnopOmloop : public QObject
{
    Q_OBJECT
public:
    static void Op(QPushButton* knop);

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    explicit KnopOmloop(QPushButton* knop);
};
