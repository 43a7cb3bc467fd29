#pragma once

#include <QTimer>
#include <QWidget>

class Achtergrondvlak;

// The splash screen: the maker's logo, the program's name and version, for three
// seconds after start-up.
class frmIntro : public QWidget
{
    Q_OBJECT
public:
    explicit frmIntro(QWidget* ouder = nullptr);

    // Places the window in the middle of the screen it will show on.
    void Centreer();

    // Runs from the moment the splash is shown; its first tick ends the splash.
    QTimer Timer1;
    void Timer1_Timer();

signals:
    // The splash has had its time: the menu comes, then this screen closes.
    void Afgelopen();

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void closeEvent(QCloseEvent* gebeurtenis) override;

private:
    void Form_Load();
    Achtergrondvlak* Vlak;
    bool Klaar = false;
};
