#pragma once

#include <QString>
#include <QWidget>

class MediaSpeler;
class Toeval;

// The hidden music holder: it owns the background player and the chosen tune number,
// and lives from start-up until the program ends. It is never shown.
class frmMuziek : public QWidget
{
    Q_OBJECT
public:
    // Runs the start sequence at once, so the start tune plays before any screen shows.
    frmMuziek(MediaSpeler& speler, Toeval& toeval, QWidget* ouder = nullptr);

    // StartMuziek, then MuziekAanUit twice: the start tune from its beginning.
    void StartReeks();
    void StartMuziek();
    void MuziekAanUit();
    void KiesMuziek();
    void AndereMuziek();

    // The chosen tune number as text, "1" .. "7"; "7" until one is chosen.
    QString txtMuziek() const { return Muziek; }
    void ZetMuziek(const QString& nummer) { Muziek = nummer; }
    // The number that was current before the last AndereMuziek.
    QString txtMuziek2() const { return Muziek2; }

private:
    MediaSpeler& MediaPlayer1;
    Toeval& Willekeur;
    QString Muziek = QStringLiteral("7");
    QString Muziek2 = QStringLiteral("7");
};
