/*
 * Tests the teacher's door: the password dialog, the lock it opens, and the progress overview
 * behind it. Deur builds a Leraarsdeur whose questions go to the test: Hand acts on the password
 * dialog, Gemeld collects messages and Maanden answers the retention question. Its clock reads Nu,
 * so the tests fire timers by calling their slots after moving Nu. Schrijf puts answers straight
 * into the store, dated a number of days back. init resets all of this per test, and cleanup
 * deletes any overview still open, so none carries over.
 */
#include "Testopslag.h"
#include "toegang/Wachtwoordhash.h"
#include "voortgang/Antwoordschrijver.h"
#include "voortgang/Kindnaam.h"
#include "voortgang/Leraarsdeur.h"
#include "voortgang/Opslagschema.h"
#include "voortgang/Opslagslot.h"
#include "voortgang/Opslagverbinding.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/frmSlot.h"
#include "voortgang/frmVoortgang.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using Testopslag::Antwoord;

// The teacher's side behind her password: nothing of a child shows before it, a wrong one
// waits ever longer, the overview locks after five minutes without input, the retention
// period deletes the children not seen for it, and a deleted child leaves no row anywhere.
class tst_Leraarsdeur : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eersteKeerInstellen();
    void opslagVanDeVorigeVersie_data();
    void opslagVanDeVorigeVersie();
    void geenKindVoorHetWachtwoord();
    void foutWachtwoordWachtLanger();
    void stilteSluitHetOverzicht();
    void bewaartermijnWistOudeKinderen_data();
    void bewaartermijnWistOudeKinderen();
    void wissenLaatGeenRijAchter_data();
    void wissenLaatGeenRijAchter();

private:
    // Each answer of `naam` given `dagenGeleden` days ago.
    void Schrijf(const Opslaginstellingen& instellingen, const QString& naam, int dagenGeleden,
                 int aantal = 3);
    std::unique_ptr<Leraarsdeur> Deur(const Opslaginstellingen& instellingen);
    // Every text that any widget shows, tells or hints.
    static QStringList AlleTeksten();

    std::unique_ptr<QTemporaryDir> Map;
    Opslaginstellingen Instellingen;
    // The door's clock, in milliseconds; the tests move it forward by hand.
    qint64 Nu = 1000000;
    // What the dialog does when shown: the test's hand.
    std::function<void(frmSlot&)> Hand;
    QStringList Gemeld;
    // The answer to the retention question; empty means the teacher cancelled.
    std::optional<int> Maanden;
};

void tst_Leraarsdeur::initTestCase()
{
    // Every test runs under the Fusion style, whatever the platform's default.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void tst_Leraarsdeur::init()
{
    Map = std::make_unique<QTemporaryDir>();
    Instellingen = Testopslag::Nieuw(false, Map->path());
    Gemeld.clear();
    Hand = nullptr;
    Maanden.reset();
}

void tst_Leraarsdeur::cleanup()
{
    // Overviews left open by a test would otherwise still be listed in the next test's
    // AlleTeksten.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmVoortgang*>(w))
            delete w;
}

void tst_Leraarsdeur::Schrijf(const Opslaginstellingen& instellingen, const QString& naam,
                              int dagenGeleden, int aantal)
{
    // Writes through the program's own writer, without the door or any lock.
    Opslagverbinding verbinding(instellingen, Opslagverbinding::Doel::Schrijven);
    QVERIFY2(verbinding.Open(), qPrintable(verbinding.Fout()));
    std::vector<Kindantwoord> antwoorden;
    // Days back from the real clock, because the retention period is measured against real dates,
    // not Nu.
    const qint64 toen = QDateTime::currentDateTime().addDays(-dagenGeleden).toMSecsSinceEpoch();
    for (int i = 0; i < aantal; ++i)
        antwoorden.push_back({naam, toen + i, Antwoord(7, i + 1, i % 2 == 0)});
    QSqlError fout;
    QVERIFY2(Antwoordschrijver::Schrijf(verbinding, antwoorden, fout), qPrintable(fout.text()));
}

std::unique_ptr<Leraarsdeur> tst_Leraarsdeur::Deur(const Opslaginstellingen& instellingen)
{
    Leraarsdeur::Vragen vragen;
    // The door accepts the password only when the dialog ends Accepted; with no Hand nothing is
    // typed and the result stays Rejected.
    vragen.Wachtwoord = [this](frmSlot& dialoog) {
        if (Hand)
            Hand(dialoog);
        return dialoog.result() == QDialog::Accepted;
    };
    vragen.Meld = [this](QWidget*, const QString& tekst) { Gemeld << tekst; };
    vragen.KiesMaanden = [this](QWidget*, int) { return Maanden; };
    // The door gets its own Opslagslot on the same settings, plus the clock that reads Nu.
    return std::make_unique<Leraarsdeur>(instellingen, std::make_unique<Opslagslot>(instellingen),
                                         vragen, [this] { return Nu; });
}

QStringList tst_Leraarsdeur::AlleTeksten()
{
    QStringList teksten;
    // allWidgets includes hidden widgets, so nothing built but not shown escapes the check.
    for (QWidget* w : QApplication::allWidgets()) {
        teksten << w->windowTitle() << w->toolTip() << w->accessibleName()
                << w->accessibleDescription() << w->whatsThis();
        if (auto* label = qobject_cast<QLabel*>(w))
            teksten << label->text();
        if (auto* knop = qobject_cast<QAbstractButton*>(w))
            teksten << knop->text();
        if (auto* veld = qobject_cast<QLineEdit*>(w))
            teksten << veld->text() << veld->placeholderText();
        // Tree rows count too, each column's text and tooltip.
        if (auto* lijst = qobject_cast<QTreeWidget*>(w))
            for (int i = 0; i < lijst->topLevelItemCount(); ++i)
                for (int k = 0; k < lijst->columnCount(); ++k)
                    teksten << lijst->topLevelItem(i)->text(k)
                            << lijst->topLevelItem(i)->toolTip(k);
    }
    return teksten;
}

namespace
{

void Typ(frmSlot& dialoog, const char* veld, const QString& tekst)
{
    auto* invoer = dialoog.findChild<QLineEdit*>(QLatin1String(veld));
    QVERIFY2(invoer, veld);
    // Every password field must hide what is typed.
    QCOMPARE(invoer->echoMode(), QLineEdit::Password);
    // Earlier text is cleared, so only this text is in the field.
    invoer->clear();
    QTest::keyClicks(invoer, tekst);
}

void Klik(frmSlot& dialoog)
{
    // A real click, which a disabled button ignores.
    QTest::mouseClick(dialoog.findChild<QPushButton*>(QStringLiteral("cmdOpenen")), Qt::LeftButton);
}

QString Melding(frmSlot& dialoog)
{
    return dialoog.findChild<QLabel*>(QStringLiteral("lblMelding"))->text();
}

// Every byte of every file in `map`, the SQLite journal included.
QByteArray AlleBestanden(const QString& map)
{
    QByteArray alles;
    // Hidden files are walked too, in every subdirectory.
    QDirIterator loop(map, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (loop.hasNext()) {
        QFile bestand(loop.next());
        // A file that cannot be opened adds nothing.
        if (bestand.open(QIODevice::ReadOnly))
            alles += bestand.readAll();
    }
    return alles;
}

} // namespace

void tst_Leraarsdeur::eersteKeerInstellen()
{
    Schrijf(Instellingen, QStringLiteral("Piet"), 1);
    auto deur = Deur(Instellingen);
    QStringList meldingen;
    Hand = [&](frmSlot& dialoog) {
        // No password is set yet, so the dialog is in setting mode.
        QVERIFY(dialoog.Instellen());
        // The rule is said before the first try.
        QVERIFY(dialoog.findChild<QLabel*>(QStringLiteral("lblUitleg"))
                    ->text()
                    .contains(QStringLiteral("minstens 8 tekens")));
        // Seven characters, one short of the rule stated above.
        Typ(dialoog, "txtWachtwoord", QStringLiteral("kort123"));
        Typ(dialoog, "txtHerhaling", QStringLiteral("kort123"));
        Klik(dialoog);
        meldingen << Melding(dialoog);
        Typ(dialoog, "txtWachtwoord", QStringLiteral("Meester Bas 7"));
        // Two different texts; the dialog stays open and Rejected.
        Typ(dialoog, "txtHerhaling", QStringLiteral("Meester Bas 8"));
        Klik(dialoog);
        meldingen << Melding(dialoog);
        QCOMPARE(dialoog.result(), int(QDialog::Rejected));
        Typ(dialoog, "txtWachtwoord", QStringLiteral("Meester Bas 7"));
        Typ(dialoog, "txtHerhaling", QStringLiteral("Meester Bas 7"));
        Klik(dialoog);
    };
    // Only the third try succeeds, after which the door returns its overview.
    frmVoortgang* overzicht = deur->Open();
    QVERIFY(overzicht);
    QCOMPARE(meldingen,
             QStringList({QStringLiteral("Het wachtwoord moet minstens 8 tekens lang zijn."),
                          QStringLiteral("De twee wachtwoorden zijn niet gelijk.")}));
    // Behind the new password the overview reads Piet's answers.
    QVERIFY(overzicht->KiesKind(QStringLiteral("Piet")));
    // Only the Argon2id hash is kept; the password is in no file the program wrote.
    Voortgangslezer lezer(Instellingen);
    const QString hash = lezer.Instelling(Opslagslot::Sleutel).value_or(QString());
    QVERIFY2(hash.startsWith(QStringLiteral("$argon2id$")), qPrintable(hash));
    // Klopt checks the stored hash against the password.
    QVERIFY(Wachtwoordhash::Klopt(hash.toLatin1(), QStringLiteral("Meester Bas 7")));
    const QByteArray bestanden = AlleBestanden(Map->path());
    QVERIFY(bestanden.contains("$argon2id$"));
    QVERIFY(!bestanden.contains("Meester Bas"));
    // Neither the password's plain text nor its base64 form may appear in any byte on disk.
    QVERIFY(!bestanden.contains(QStringLiteral("Meester Bas").toUtf8().toBase64()));

    // Closed, the overview is locked: the next opening asks again, and now for the password.
    overzicht->close();
    // Runs pending deferred deletes so the closed overview is gone before the door is asked about
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!deur->Overzicht());
    QVERIFY(!deur->Sleutel().IsOpen());
    bool gevraagd = false;
    Hand = [&](frmSlot& dialoog) {
        gevraagd = true;
        QVERIFY(!dialoog.Instellen());
        // With a password set there is no repeat field.
        QVERIFY(!dialoog.findChild<QLineEdit*>(QStringLiteral("txtHerhaling")));
        Typ(dialoog, "txtWachtwoord", QStringLiteral("Meester Bas 7"));
        Klik(dialoog);
    };
    QVERIFY(deur->Open());
    QVERIFY(gevraagd);
}

namespace
{
// Declared here so the tests can use it before its definition further down.
void MetVerbinding(const Opslaginstellingen& instellingen,
                   const std::function<void(QSqlDatabase&, bool)>& doe);
} // namespace

// Plain data rows, not global ones, so this test reads its column with QFETCH.
void tst_Leraarsdeur::opslagVanDeVorigeVersie_data()
{
    Testopslag::Motoren();
}

// A store of the version before the lock opens with every answer; its first opening sets the
// password.
void tst_Leraarsdeur::opslagVanDeVorigeVersie()
{
    QFETCH(bool, postgresql);
    // Settings of the row's engine, kept apart from the shared Instellingen.
    const Opslaginstellingen instellingen = Testopslag::Nieuw(postgresql, Map->path());
    {
        Testopslag::OudeOpslag oud(instellingen, 1);
        QVERIFY2(oud.Klaar(), qPrintable(oud.Fout));
        QSqlQuery opdracht(oud.Db());
        QVERIFY(opdracht.exec(
            QStringLiteral("INSERT INTO zoruduzu_kind (sleutel, naam) VALUES ('%1', 'Piet')")
                .arg(Kindnaam::Sleutel(QStringLiteral("Piet")))));
        // Seven answers spaced a second apart, all dated just before now.
        for (int n = 0; n < 7; ++n)
            QVERIFY(opdracht.exec(
                QStringLiteral("INSERT INTO zoruduzu_antwoord (kind, tijdstip_ms, spel, soort, "
                               "tafel, getal, vraag, antwoord, juist, duur_ms, tijd_op) SELECT "
                               "id, %1, 1, 'maal', 7, 3, '3 x 7', '21', 1, 2000, 0 FROM "
                               "zoruduzu_kind")
                    .arg(QDateTime::currentMSecsSinceEpoch() - n * 1000)));
        // The tallies are built from the answers, as the old program kept them.
        QVERIFY(opdracht.exec(QStringLiteral(
            "INSERT INTO zoruduzu_som (kind, soort, tafel, getal, aantal, juist, laatst_ms, r1) "
            "SELECT kind, soort, tafel, getal, count(*), sum(juist), max(tijdstip_ms), 2000 "
            "FROM zoruduzu_antwoord GROUP BY kind, soort, tafel, getal")));
    }
    auto deur = Deur(instellingen);
    bool instellen = false;
    // Types the repeat field only if the dialog asks for it.
    Hand = [&](frmSlot& dialoog) {
        instellen = dialoog.Instellen();
        Typ(dialoog, "txtWachtwoord", QStringLiteral("geheim123"));
        if (instellen)
            Typ(dialoog, "txtHerhaling", QStringLiteral("geheim123"));
        Klik(dialoog);
    };
    QVERIFY(deur->Open());
    // The old store had no password, so its first opening set one.
    QVERIFY(instellen);
    Voortgangslezer lezer(instellingen);
    const auto kinderen = lezer.Kinderen();
    QVERIFY(kinderen && kinderen->size() == 1);
    QCOMPARE(kinderen->first().Aantal, 7);
    QVERIFY(lezer.Instelling(Opslagslot::Sleutel).value_or(QString()).startsWith("$argon2id$"));
    // The version table now holds the program's current version.
    MetVerbinding(instellingen, [](QSqlDatabase& db, bool) {
        QSqlQuery versie(db);
        QVERIFY(versie.exec(QStringLiteral("SELECT versie FROM zoruduzu_versie")) && versie.next());
        QCOMPARE(versie.value(0).toInt(), Opslagschema::Versie);
    });
}

void tst_Leraarsdeur::geenKindVoorHetWachtwoord()
{
    Schrijf(Instellingen, QStringLiteral("Piet"), 1);
    // A name with a non-ASCII letter, so the search also covers encoded text.
    Schrijf(Instellingen, QStringLiteral("Zoë"), 2);
    Opslagslot slot(Instellingen);
    // Sets the password directly, so the dialog opens in password mode.
    QVERIFY(slot.Zet(QStringLiteral("geheim123")));
    auto deur = Deur(Instellingen);
    bool bekeken = false;
    Hand = [&](frmSlot& dialoog) {
        // Shown, so every widget it builds exists while the texts are gathered.
        dialoog.show();
        // While the password is asked, no overview exists and no child is named anywhere.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<frmVoortgang*>(w));
        const QString alles = AlleTeksten().join(QLatin1Char('\n'));
        QVERIFY(!alles.contains(QStringLiteral("Piet")));
        QVERIFY(!alles.contains(QStringLiteral("Zoë")));
        // One character short of the real password.
        Typ(dialoog, "txtWachtwoord", QStringLiteral("geheim12"));
        Klik(dialoog);
        QCOMPARE(dialoog.result(), int(QDialog::Rejected));
        bekeken = true;
        // Ending the dialog as rejected makes the door's Open fail.
        dialoog.reject();
    };
    QVERIFY(!deur->Open());
    QVERIFY(bekeken);
    QVERIFY(!deur->Overzicht());
    // A closed lock grants no view of the overview.
    QVERIFY(!deur->Sleutel().Mag(Toegang::Handeling::Overzicht));
    // The overview's own reader, given the lock, reads nothing while it is closed.
    Voortgangslezer lezer(Instellingen);
    // Given the closed lock, the reader returns nothing: Kinderen and Sommen come back empty, the
    // export writes no byte, and Wis and ZetInstelling are refused.
    lezer.ZetToegang(&deur->Sleutel());
    QVERIFY(!lezer.Kinderen());
    QVERIFY(!lezer.Sommen(std::nullopt));
    QBuffer uit;
    uit.open(QIODevice::WriteOnly);
    QVERIFY(!lezer.Exporteer(uit));
    QVERIFY(uit.data().isEmpty());
    QVERIFY(!lezer.Wis(1));
    QVERIFY(!lezer.ZetInstelling(Leraarsdeur::BewaarSleutel, QStringLiteral("1")));
}

void tst_Leraarsdeur::foutWachtwoordWachtLanger()
{
    Opslagslot slot(Instellingen);
    QVERIFY(slot.Zet(QStringLiteral("geheim123")));
    auto deur = Deur(Instellingen);
    QStringList meldingen;
    QList<bool> knop;
    Hand = [&](frmSlot& dialoog) {
        auto* openen = dialoog.findChild<QPushButton*>(QStringLiteral("cmdOpenen"));
        // Each wrong try doubles the pause: 1000, 2000 and 4000 ms.
        for (qint64 pauze : {1000, 2000, 4000}) {
            Typ(dialoog, "txtWachtwoord", QStringLiteral("raden123"));
            Klik(dialoog);
            meldingen << Melding(dialoog);
            // The field is emptied, the button waits out the pause, counting down.
            QVERIFY(
                dialoog.findChild<QLineEdit*>(QStringLiteral("txtWachtwoord"))->text().isEmpty());
            QVERIFY(!openen->isEnabled());
            QVERIFY(dialoog.tmrWacht.isActive());
            // One ms before the pause ends, the button stays disabled.
            Nu += pauze - 1;
            dialoog.tmrWacht_Timer();
            knop << openen->isEnabled();
            // Even the right password is not taken during the pause.
            Typ(dialoog, "txtWachtwoord", QStringLiteral("geheim123"));
            // Calling the slot directly bypasses the disabled button, yet the dialog still refuses
            // during the pause.
            dialoog.cmdOpenen_Click();
            QCOMPARE(dialoog.result(), int(QDialog::Rejected));
            // At the full pause the button is enabled and the timer stops.
            Nu += 1;
            dialoog.tmrWacht_Timer();
            knop << openen->isEnabled();
            QVERIFY(!dialoog.tmrWacht.isActive());
        }
        Typ(dialoog, "txtWachtwoord", QStringLiteral("geheim123"));
        Klik(dialoog);
    };
    QVERIFY(deur->Open());
    QCOMPARE(meldingen,
             QStringList({QStringLiteral("Dat wachtwoord klopt niet. Probeer het over 1 seconde "
                                         "opnieuw."),
                          QStringLiteral("Dat wachtwoord klopt niet. Probeer het over 2 seconden "
                                         "opnieuw."),
                          QStringLiteral("Dat wachtwoord klopt niet. Probeer het over 4 seconden "
                                         "opnieuw.")}));
    // One pair per pause: disabled one ms early, enabled at the end.
    QCOMPARE(knop, QList<bool>({false, true, false, true, false, true}));
}

void tst_Leraarsdeur::stilteSluitHetOverzicht()
{
    Schrijf(Instellingen, QStringLiteral("Piet"), 1);
    Opslagslot slot(Instellingen);
    QVERIFY(slot.Zet(QStringLiteral("geheim123")));
    auto deur = Deur(Instellingen);
    Hand = [&](frmSlot& dialoog) {
        Typ(dialoog, "txtWachtwoord", QStringLiteral("geheim123"));
        Klik(dialoog);
    };
    QPointer<frmVoortgang> overzicht = deur->Open();
    QVERIFY(overzicht);
    overzicht->show();
    // The window has to be exposed so the key press below reaches it.
    QVERIFY(QTest::qWaitForWindowExposed(overzicht));
    QVERIFY(deur->tmrStilte.isActive());
    // One ms short of the idle time, the overview stays.
    Nu += Toegang::StilteMs - 1;
    deur->tmrStilte_Timer();
    QVERIFY(overzicht && overzicht->isVisible());
    // The teacher's input starts the five minutes again.
    QTest::keyClick(overzicht->findChild<QTreeWidget*>(QStringLiteral("lstKinderen")),
                    Qt::Key_Down);
    Nu += Toegang::StilteMs - 1;
    deur->tmrStilte_Timer();
    QVERIFY(overzicht && overzicht->isVisible());
    // Now a full StilteMs has passed since the key press: the overview hides and is deleted.
    Nu += 1;
    deur->tmrStilte_Timer();
    QVERIFY(!overzicht || overzicht->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!overzicht);
    // The lock has closed and the timer has stopped with the overview.
    QVERIFY(!deur->Sleutel().IsOpen());
    QVERIFY(!deur->tmrStilte.isActive());

    // Input that comes after the idle time, before the timer sees it, locks at once.
    QVERIFY(deur->Open());
    overzicht = deur->Overzicht();
    overzicht->show();
    QVERIFY(QTest::qWaitForWindowExposed(overzicht));
    // A full idle span passes with no timer call; the key press itself must notice and lock.
    Nu += Toegang::StilteMs;
    QTest::keyClick(overzicht->findChild<QTreeWidget*>(QStringLiteral("lstKinderen")),
                    Qt::Key_Down);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!overzicht);
}

void tst_Leraarsdeur::bewaartermijnWistOudeKinderen_data()
{
    Testopslag::Motoren();
}

namespace
{

// Every row in every table of the store that belongs to the child `id` or names `naam`.
QStringList RijenVan(QSqlDatabase& db, bool sqlite, qint64 id, const QString& naam)
{
    QStringList tabellen;
    QSqlQuery lijst(db);
    // Reads the table names from the engine's catalogue: sqlite_master or information_schema.
    lijst.exec(sqlite ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")
                      : QStringLiteral("SELECT table_name FROM information_schema.tables "
                                       "WHERE table_schema = 'public'"));
    while (lijst.next())
        tabellen << lijst.value(0).toString();
    QStringList gevonden;
    for (const QString& tabel : tabellen) {
        QSqlQuery rij(db);
        // A table that cannot be read becomes a finding, so the caller's comparison fails.
        if (!rij.exec(QStringLiteral("SELECT * FROM %1").arg(tabel)))
            gevonden << tabel + QStringLiteral(": ") + rij.lastError().text();
        while (rij.next()) {
            const QSqlRecord velden = rij.record();
            for (int i = 0; i < velden.count(); ++i) {
                // "kind" columns in any table, and id in zoruduzu_kind, are matched by number.
                const bool kindVeld = velden.fieldName(i) == QLatin1String("kind") ||
                                      (tabel == QLatin1String("zoruduzu_kind") &&
                                       velden.fieldName(i) == QLatin1String("id"));
                // Any column whose text holds the name, in any case, also counts, so copies of the
                // name in other columns are caught.
                if ((kindVeld && rij.value(i).toLongLong() == id) ||
                    rij.value(i).toString().contains(naam, Qt::CaseInsensitive))
                    gevonden << QStringLiteral("%1.%2").arg(tabel, velden.fieldName(i));
            }
        }
    }
    return gevonden;
}

// Runs `doe` with a connection of its own to the store.
void MetVerbinding(const Opslaginstellingen& instellingen,
                   const std::function<void(QSqlDatabase&, bool)>& doe)
{
    // A read connection of its own. A failed open returns from this helper before doe is called.
    Opslagverbinding verbinding(instellingen, Opslagverbinding::Doel::Lezen);
    QVERIFY2(verbinding.Open(), qPrintable(verbinding.Fout()));
    doe(verbinding.Db(), verbinding.IsSqlite());
}

} // namespace

void tst_Leraarsdeur::bewaartermijnWistOudeKinderen()
{
    QFETCH(bool, postgresql);
    const Opslaginstellingen instellingen = Testopslag::Nieuw(postgresql, Map->path());
    // Six months lie between 150 and 200 days back, so only Olivier is past a six-month limit.
    Schrijf(instellingen, QStringLiteral("Olivier"), 200);
    Schrijf(instellingen, QStringLiteral("Noortje"), 10);
    Schrijf(instellingen, QStringLiteral("Bramwell"), 150);
    Opslagslot slot(instellingen);
    QVERIFY2(slot.Zet(QStringLiteral("geheim123")), qPrintable(slot.Fout()));
    qint64 oud = 0;
    {
        Voortgangslezer lezer(instellingen);
        const auto kinderen = lezer.Kinderen().value();
        for (const auto& kind : kinderen)
            if (kind.Naam == QLatin1String("Olivier"))
                oud = kind.Id;
    }
    // Olivier's id is kept to search for rows after the deletion.
    QVERIFY(oud > 0);
    auto deur = Deur(instellingen);
    Hand = [&](frmSlot& dialoog) {
        Typ(dialoog, "txtWachtwoord", QStringLiteral("geheim123"));
        Klik(dialoog);
    };
    // Default: no limit, nothing goes.
    QVERIFY(deur->Open());
    QVERIFY(Gemeld.isEmpty());
    // The teacher sets six months in the overview; at the next unlock Oud goes.
    Maanden = 6;
    // The button takes its answer, 6, from Maanden through KiesMaanden.
    QTest::mouseClick(
        deur->Overzicht()->findChild<QPushButton*>(QStringLiteral("cmdBewaartermijn")),
        Qt::LeftButton);
    QVERIFY2(Gemeld.isEmpty(), qPrintable(Gemeld.join('\n')));
    deur->Overzicht()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Reopening applies the new limit and reports it once.
    frmVoortgang* overzicht = deur->Open();
    QVERIFY(overzicht);
    QCOMPARE(Gemeld.size(), 1);
    QVERIFY(Gemeld[0].contains(QStringLiteral("6 maanden")));
    // Olivier is named on a line of his own; the children still within the limit are not named.
    QVERIFY(Gemeld[0].contains(QStringLiteral("\nOlivier")));
    QVERIFY(!Gemeld[0].contains(QStringLiteral("Noortje")));
    QVERIFY(!Gemeld[0].contains(QStringLiteral("Bramwell")));
    QVERIFY(!overzicht->KiesKind(QStringLiteral("Olivier")));
    QVERIFY(overzicht->KiesKind(QStringLiteral("Bramwell")));
    MetVerbinding(instellingen, [&](QSqlDatabase& db, bool sqlite) {
        QCOMPARE(RijenVan(db, sqlite, oud, QStringLiteral("Olivier")), QStringList());
        // Noortje's rows remain, so the search does find rows of a child still kept.
        QVERIFY(!RijenVan(db, sqlite, oud + 1, QStringLiteral("Noortje")).isEmpty());
    });
}

void tst_Leraarsdeur::wissenLaatGeenRijAchter_data()
{
    Testopslag::Motoren();
}

void tst_Leraarsdeur::wissenLaatGeenRijAchter()
{
    QFETCH(bool, postgresql);
    const Opslaginstellingen instellingen = Testopslag::Nieuw(postgresql, Map->path());
    // Fenna has 12 answers three days back and Gijs 5 two days back.
    Schrijf(instellingen, QStringLiteral("Fenna"), 3, 12);
    Schrijf(instellingen, QStringLiteral("Gijs"), 2, 5);
    Voortgangslezer lezer(instellingen);
    qint64 fenna = 0;
    const auto kinderen = lezer.Kinderen().value();
    for (const auto& kind : kinderen)
        if (kind.Naam == QLatin1String("Fenna"))
            fenna = kind.Id;
    QVERIFY(fenna > 0);
    MetVerbinding(instellingen, [&](QSqlDatabase& db, bool sqlite) {
        // Before: the child is in three tables.
        QCOMPARE(RijenVan(db, sqlite, fenna, QStringLiteral("Fenna")).size() > 3, true);
    });
    // Deletes through the reader, with no lock given.
    QVERIFY2(lezer.Wis(fenna), qPrintable(lezer.Fout()));
    MetVerbinding(instellingen, [&](QSqlDatabase& db, bool sqlite) {
        QCOMPARE(RijenVan(db, sqlite, fenna, QStringLiteral("Fenna")), QStringList());
        QSqlQuery tel(db);
        QVERIFY(tel.exec(QStringLiteral("SELECT count(*) FROM zoruduzu_antwoord")) && tel.next());
        // Only Gijs's five answers are left.
        QCOMPARE(tel.value(0).toInt(), 5);
    });
}

// QTEST_MAIN starts a full application because dialogs and windows are built.
QTEST_MAIN(tst_Leraarsdeur)
#include "tst_Leraarsdeur.moc"
