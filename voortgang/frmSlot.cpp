/*
 * Asks the teacher's password before the progress is shown: a new password typed twice when
 * `Toegang::MoetInstellen()` holds at construction, otherwise the existing one. That mode is fixed
 * in the constructor, and `txtHerhaling` exists only in new-password mode. Each try goes through
 * `cmdOpenen_Click` to `Toegang::Stel` or `Ontgrendel`, and the outcome either accepts the dialog
 * or puts a message in `lblMelding`. While `Toegang::WachtNogMs` reports a wait, `ToonWachten`
 * keeps the open button disabled and the one-second `tmrWacht` counts down until the wait reaches
 * zero.
 */
#include "voortgang/frmSlot.h"

#include "toegang/Toegang.h"
#include "toegang/Wachtwoordhash.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Builds a masked line edit with object and accessible names, so tests and screen readers can find
// it; `naam` must be Latin-1 text.
QLineEdit* Wachtwoordveld(const char* naam, const QString& toegankelijk)
{
    auto* veld = new QLineEdit;
    veld->setObjectName(QLatin1String(naam));
    veld->setAccessibleName(toegankelijk);
    veld->setEchoMode(QLineEdit::Password);
    // No suggestions, no copy out of the field.
    veld->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    // Without a context menu there is no copy or paste entry on the field.
    veld->setContextMenuPolicy(Qt::NoContextMenu);
    return veld;
}

} // namespace

frmSlot::frmSlot(Toegang& toegang, QWidget* ouder)
    : QDialog(ouder), Sleutel(toegang), NieuwWachtwoord(toegang.MoetInstellen())
{
    setObjectName(QStringLiteral("frmSlot"));
    setWindowTitle(QStringLiteral("ZORUDUZU - Voortgang"));
    setFont(QFont(QStringLiteral("Arial"), 10));

    lblUitleg = new QLabel;
    lblUitleg->setObjectName(QStringLiteral("lblUitleg"));
    lblUitleg->setWordWrap(true);
    lblUitleg->setTextFormat(Qt::PlainText);
    lblUitleg->setText(
        NieuwWachtwoord
            ? QStringLiteral("De voortgang van de kinderen is alleen voor de leerkracht. Kies een "
                             "wachtwoord van minstens %1 tekens en tik het twee keer in. Alleen "
                             "wie dit wachtwoord kent, kan de antwoorden zien, exporteren of "
                             "wissen.")
                  .arg(Wachtwoordhash::MinimumLengte)
            : QStringLiteral("De voortgang van de kinderen is alleen voor de leerkracht. Tik "
                             "het wachtwoord in."));
    txtWachtwoord = Wachtwoordveld("txtWachtwoord", QStringLiteral("Wachtwoord"));
    auto* velden = new QFormLayout;
    velden->addRow(NieuwWachtwoord ? QStringLiteral("&Nieuw wachtwoord:")
                                   : QStringLiteral("&Wachtwoord:"),
                   txtWachtwoord);
    if (NieuwWachtwoord) {
        txtHerhaling = Wachtwoordveld("txtHerhaling", QStringLiteral("Nog een keer"));
        velden->addRow(QStringLiteral("Nog &een keer:"), txtHerhaling);
    }
    lblMelding = new QLabel;
    lblMelding->setObjectName(QStringLiteral("lblMelding"));
    lblMelding->setTextFormat(Qt::PlainText);
    lblMelding->setWordWrap(true);
    // Dark red sets error text apart from the explanation above it.
    lblMelding->setStyleSheet(QStringLiteral("color: #b00000"));

    cmdOpenen = new QPushButton(NieuwWachtwoord ? QStringLiteral("&Instellen en openen")
                                                : QStringLiteral("&Openen"));
    cmdOpenen->setObjectName(QStringLiteral("cmdOpenen"));
    cmdOpenen->setDefault(true);
    cmdAnnuleren = new QPushButton(QStringLiteral("&Annuleren"));
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    cmdAnnuleren->setAutoDefault(false);
    connect(cmdOpenen, &QPushButton::clicked, this, &frmSlot::cmdOpenen_Click);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(cmdOpenen);
    knoppen->addWidget(cmdAnnuleren);

    auto* alles = new QVBoxLayout(this);
    alles->addWidget(lblUitleg);
    alles->addLayout(velden);
    alles->addWidget(lblMelding);
    alles->addLayout(knoppen);
    // About sixty average characters wide, so the explanation wraps into a few lines instead of
    // one narrow column.
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);

    // Ticks once a second for as long as a wait runs; `ToonWachten` starts and stops it.
    tmrWacht.setInterval(1000);
    connect(&tmrWacht, &QTimer::timeout, this, &frmSlot::tmrWacht_Timer);
    // A wait left over from an earlier dialog on the same `Toegang` disables the button and shows
    // the countdown as soon as the dialog opens.
    ToonWachten();
}

void frmSlot::cmdOpenen_Click()
{
    // The method is public and can be called directly, so this check stops a try during a wait
    // even when the button cannot be clicked.
    if (!cmdOpenen->isEnabled())
        return;
    const QString wachtwoord = txtWachtwoord->text();
    const Toegang::Uitslag uitslag = NieuwWachtwoord
                                         ? Sleutel.Stel(wachtwoord, txtHerhaling->text())
                                         : Sleutel.Ontgrendel(wachtwoord);
    // Both fields are emptied before the outcome is handled, so every outcome, including an
    // accepted dialog, leaves no password in them.
    txtWachtwoord->clear();
    if (txtHerhaling)
        txtHerhaling->clear();
    txtWachtwoord->setFocus();
    switch (uitslag) {
    case Toegang::Uitslag::Open:
        lblMelding->clear();
        accept();
        return;
    case Toegang::Uitslag::TeKort:
        lblMelding->setText(QStringLiteral("Het wachtwoord moet minstens %1 tekens lang zijn.")
                                .arg(Wachtwoordhash::MinimumLengte));
        return;
    case Toegang::Uitslag::Ongelijk:
        lblMelding->setText(QStringLiteral("De twee wachtwoorden zijn niet gelijk."));
        return;
    case Toegang::Uitslag::AlGezet:
        lblMelding->setText(QStringLiteral("Er is al een wachtwoord ingesteld."));
        return;
    // `Sleutel.Fout()` gives the reason, which is appended after the colon.
    case Toegang::Uitslag::Opslagfout:
        lblMelding->setText(
            QStringLiteral("Het wachtwoord kon niet gecontroleerd of bewaard worden: %1")
                .arg(Sleutel.Fout()));
        return;
    case Toegang::Uitslag::Fout:
    // A wrong password, or a try refused because of a wait, shows the countdown or the plain retry
    // message through `ToonWachten`.
    case Toegang::Uitslag::Wacht:
        ToonWachten();
        return;
    }
}

void frmSlot::tmrWacht_Timer()
{
    ToonWachten();
}

// Reads the remaining wait from `Toegang` and enables the button only when it is zero. At zero the
// timer stops, and any message still shown becomes the plain retry text.
void frmSlot::ToonWachten()
{
    const qint64 wacht = Sleutel.WachtNogMs();
    cmdOpenen->setEnabled(wacht == 0);
    if (wacht == 0) {
        tmrWacht.stop();
        if (!lblMelding->text().isEmpty())
            lblMelding->setText(QStringLiteral("Dat wachtwoord klopt niet. Probeer het opnieuw."));
        return;
    }
    // Rounds up to whole seconds, so the button is never enabled while the text says zero. For
    // example, 1001 ms gives 2 and 1000 ms gives 1.
    const qint64 seconden = (wacht + 999) / 1000;
    lblMelding->setText(
        QStringLiteral("Dat wachtwoord klopt niet. Probeer het over %1 %2 opnieuw.")
            .arg(seconden)
            .arg(seconden == 1 ? QStringLiteral("seconde") : QStringLiteral("seconden")));
    // Restarting a timer that is already running would reset its phase, so it is started only when
    // it is not active.
    if (!tmrWacht.isActive())
        tmrWacht.start();
}
