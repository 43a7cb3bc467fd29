#pragma once

#include <QMainWindow>

class Achtergrondvlak;

// The usage agreement and the maker's contact details. A fresh one for every opening.
class frmGebruik : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmGebruik(QWidget* ouder = nullptr);

    void cmdSluit_Click();

    // The agreement as it stands in Text2.
    static QString Overeenkomst();

signals:
    // The child has read the agreement: the menu comes back, then this screen closes.
    void Akkoord();

protected:
    void closeEvent(QCloseEvent* gebeurtenis) override;

private:
    void Form_Load();
    Achtergrondvlak* Vlak;
    bool Gesloten = false;
};
