#pragma once

#include <QColor>
#include <QObject>

class QLabel;

// Draws a label's one line of text with a narrow rim around every letter, in the colour of
// the screen behind it: on the plain screen the rim cannot be seen, but where a picture
// passes under the text (a balloon under the question) the letters keep their outline and
// stay readable, dark blue on a blue balloon too.
class Tekstrand : public QObject
{
    Q_OBJECT
public:
    // Belongs to `label` and goes with it.
    Tekstrand(QLabel* label, const QColor& rand);

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    QColor Rand;
};
