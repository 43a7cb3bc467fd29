#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QLineEdit;
class QPushButton;
class Toegang;

// The teacher's password in front of the overview. The first time it asks for a new one,
// twice; after that for the password, and after a wrong one the button waits as long as
// Toegang says, counting down. The password is never shown: a line edit in password mode,
// cleared after each try.
class frmSlot : public QDialog
{
    Q_OBJECT
public:
    explicit frmSlot(Toegang& toegang, QWidget* ouder = nullptr);

    void cmdOpenen_Click();
    // Each second while a wrong password makes the next try wait.
    void tmrWacht_Timer();
    bool Instellen() const { return NieuwWachtwoord; }
    QTimer tmrWacht;

private:
    void ToonWachten();

    Toegang& Sleutel;
    bool NieuwWachtwoord = false;
    QLabel* lblUitleg = nullptr;
    QLineEdit* txtWachtwoord = nullptr;
    QLineEdit* txtHerhaling = nullptr;
    QLabel* lblMelding = nullptr;
    QPushButton* cmdOpenen = nullptr;
    QPushButton* cmdAnnuleren = nullptr;
};
