#pragma once

#include <QLabel>

// A label as the screens use it: plain text only (a child's name or a file's text is
// never read as markup), transparent, and, when sized to its text, growing to the right
// so that nothing is cut off.
class Etiket : public QLabel
{
    Q_OBJECT
public:
    explicit Etiket(QWidget* ouder = nullptr);
    void ZetZelfMaat(bool aan);
    // Hides QLabel::setText so that a label sized to its text follows every new text.
    void setText(const QString& tekst);

private:
    void PasMaatAan();
    bool ZelfMaat = false;
};
