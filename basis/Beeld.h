#pragma once

#include <QLabel>

// A picture control: shows its picture stretched to the box (or at natural size),
// and tells its screen about clicks and pointer moves.
class Beeld : public QLabel
{
    Q_OBJECT
public:
    explicit Beeld(QWidget* ouder = nullptr);

signals:
    void Klik();
    void Beweging();

protected:
    void mousePressEvent(QMouseEvent* gebeurtenis) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void mouseMoveEvent(QMouseEvent* gebeurtenis) override;

private:
    bool Ingedrukt = false;
};
