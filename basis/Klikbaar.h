#pragma once

#include <QLabel>

class QPainter;
class QStyleOptionFrame;

// What labels, pictures and picture boxes share: plain text only (a child's name or a
// file's text is never read as markup), and they tell their screen about presses, clicks
// and pointer moves, so a game can answer a click on a picture and on the number printed
// on it alike.
class Klikbaar : public QLabel
{
    Q_OBJECT
public:
    explicit Klikbaar(QWidget* ouder = nullptr);

    // Something the child chooses (a tile, a balloon, a hat, a card): a button to a screen
    // reader, which chooses it as Enter does.
    void ZetKiesbaar(bool kiesbaar) { Kiesbaar = kiesbaar; }
    bool IsKiesbaar() const { return Kiesbaar; }

signals:
    // A press and a release of the left button on the same control, as with a button.
    void Klik();
    // Any mouse button went down on the control.
    void MuisNeer(Qt::MouseButton knop);
    void Beweging();

protected:
    void mousePressEvent(QMouseEvent* gebeurtenis) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void mouseMoveEvent(QMouseEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent* gebeurtenis) override;
    // The fixed single border and the sunken panel border are drawn here, not by Qt (which
    // draws them invisibly), on whole device pixels at any scale. A fixed single border is a
    // black line: Qt would draw it in the colour of the text, and grey while the control
    // is disabled.
    void initStyleOption(QStyleOptionFrame* optie) const override;
    void TekenRand(QPainter& schilder) const;

private:
    bool Ingedrukt = false;
    bool Kiesbaar = false;
};
