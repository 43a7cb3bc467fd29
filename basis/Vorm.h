#pragma once

#include <QColor>
#include <QWidget>

// A rectangle with a border and an optional solid fill. Shapes never take the mouse
// pointer: moves and clicks pass through to what lies beneath.
class Vorm : public QWidget
{
    Q_OBJECT
public:
    explicit Vorm(QWidget* ouder = nullptr);
    void ZetRand(const QColor& kleur, int dikte);
    void ZetVulling(const QColor& kleur);

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    QColor Randkleur{Qt::black};
    int Randdikte = 1;
    QColor Vulkleur;
};
