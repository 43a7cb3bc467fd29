#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QCoreApplication;
class QPainter;
class QWidget;

// The focus mark: a thick ring around whatever has the keyboard focus, magenta between two
// black lines. The program shows magenta nowhere else, and one of the three colours stands
// out on every background, picture, tile and card it has. The ring lies above everything in
// its window, lets every click through, and follows its control when that moves (a balloon
// rising, a hat jumping).
//
// It shows while the child plays with the keyboard: from the first key that moves, chooses or
// answers until the next press of a mouse button. Typing a name or an answer does not count,
// so a child who plays with the mouse sees the screens as they always were.
class Focusrand : public QObject
{
    Q_OBJECT
public:
    // The ring's width in design pixels, drawn at the program's scale.
    static constexpr int Dikte = 6;

    // Watches the keyboard, the mouse and the focus of the whole program from now on.
    static void Installeer(QCoreApplication* toepassing);

    // The one drawing of the mark: a ring of Dikte design pixels just outside `om`.
    static void Teken(QPainter& schilder, const QRect& om);

    // Whether the child is playing with the keyboard now.
    static bool ToetsenbordInGebruik();
    // The ring shown in `venster` now, or null.
    static QWidget* Ring(const QWidget* venster);

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    using QObject::QObject;
    void FocusVeranderd(QWidget* nieuw);
    void ZetToetsenbord(bool aan);
    // Puts the ring around the focus widget, or takes it away.
    void Werkbij();

    bool Toetsenbord = false;
    QPointer<QWidget> Doel;
    // The focus widget and its parents up to its window: their moves move the ring.
    QList<QPointer<QWidget>> Gevolgd;
};
