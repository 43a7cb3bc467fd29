#pragma once

class QCoreApplication;

// Qt's own texts in Dutch: the file dialog, the standard buttons of message boxes, the
// context menu of a text box. From Qt's translations on the system (Debian's
// qt6-translations-l10n); without them those texts stay English.
class Qtvertaling
{
public:
    // True when the translation was found and installed.
    static bool Installeer(QCoreApplication* toepassing);
};
