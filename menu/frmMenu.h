#pragma once

#include <QMainWindow>

class frmMuziek;

class frmMenu : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMenu(frmMuziek& muziek, QWidget* ouder = nullptr);

signals:
    void TegelGekozen(int index);
    void InfoGekozen();
    void SluitenGekozen(const QString& txtNaam);

private:
    frmMuziek& Muziek;
};
