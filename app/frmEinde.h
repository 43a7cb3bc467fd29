#pragma once

#include <QMainWindow>
#include <QTimer>

class Achtergrondvlak;

// The farewell: the teacher thanks the child by name, and the program ends 3.5 seconds
// later.
class frmEinde : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmEinde(const QString& naam, QWidget* ouder = nullptr);

    // Runs from load; its first tick ends the program.
    QTimer Timer1;
    void Timer1_Timer();

signals:
    // Time is up: the program ends now.
    void Afgelopen();

protected:
    void closeEvent(QCloseEvent* gebeurtenis) override;

private:
    void Form_Load(const QString& naam);
    Achtergrondvlak* Vlak;
    bool Klaar = false;
};
