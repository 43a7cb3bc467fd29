#pragma once

#include "exercise/Diensten.h"

#include <QMainWindow>

// The frame that the six game screens share. (Placeholder until the frame is built.)
class frmOefening : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmOefening(const Diensten& diensten, QWidget* ouder = nullptr);

signals:
    // "Afsluiten" was chosen: the menu comes back and this screen closes.
    void AfsluitenGekozen();

protected:
    Diensten diensten;
};
