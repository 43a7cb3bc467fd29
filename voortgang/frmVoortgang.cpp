/*
 * Shows stored progress through a `Voortgangslezer`. `Bouw` lays out a left column (class panel,
 * list of children, buttons, diplomas) and a right side (chosen name, error line, sum grids,
 * course graph, weakest sums) inside a scroll area. `cmdVernieuwen_Click` rereads the children and
 * rebuilds the list, keeping the same choice where it still exists. A change of the current row
 * runs `ToonKeuze`, which refills every view for that child or for the whole class. The
 * whole-class row carries `KlasRol`; a child's row holds its id in `Qt::UserRole` and its name in
 * `Qt::UserRole + 2`. All questions to the user go through `Vragen`, and `ZetToegang` passes the
 * lock to the reader and the diplomas, while the export checks the lock itself.
 */
#include "voortgang/frmVoortgang.h"

#include "leren/Leermodel.h"
#include "leren/Oefenadvies.h"
#include "toegang/Toegang.h"
#include "voortgang/Celoordeel.h"
#include "voortgang/Diplomalijst.h"
#include "voortgang/Nederlands.h"
#include "voortgang/Opschrift.h"
#include "voortgang/Somroosters.h"
#include "voortgang/Tafelrooster.h"
#include "voortgang/Verloopgrafiek.h"
#include "voortgang/Voortgangsexport.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/Weekverloop.h"
#include "voortgang/frmKlassen.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCollator>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardPaths>
#include <QTreeWidget>
#include <limits>

namespace
{

// Code tells the class row from a child's row by this flag, not by a missing id.
constexpr int KlasRol = Qt::UserRole + 1; // the class's row holds no child id

QString Dag(qint64 ms)
{
    // Zero or negative means no answers, which leaves the "Laatst" cell empty.
    return ms > 0 ? QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("dd-MM-yyyy"))
                  : QString();
}

// A name fit for a sentence: a child may have typed thousands of characters.
QString KortNaam(const QString& naam)
{
    // A 75-character name becomes its first 60 characters plus an ellipsis; a name of 60
    // characters or fewer is returned unchanged.
    constexpr int Max = 60;
    return naam.size() > Max ? naam.left(Max) + QChar(0x2026) : naam;
}

} // namespace

// `VraagKlasnaam` is left unset here.
frmVoortgang::Vragen frmVoortgang::GewoneVragen()
{
    Vragen vragen;
    vragen.Bevestig = [](QWidget* ouder, const QString& tekst) {
        QMessageBox vraag(QMessageBox::Question, QStringLiteral("Voortgang"), tekst,
                          QMessageBox::NoButton, ouder);
        vraag.setTextFormat(Qt::PlainText);
        auto* ja = vraag.addButton(QStringLiteral("&Wissen"), QMessageBox::DestructiveRole);
        auto* nee = vraag.addButton(QStringLiteral("&Annuleren"), QMessageBox::RejectRole);
        // Cancel is the default button, so Enter does not delete. Only a click on "Wissen" returns
        // true; Escape or closing the box returns false.
        vraag.setDefaultButton(nee);
        vraag.exec();
        return vraag.clickedButton() == ja;
    };
    vragen.KiesBestand = [](QWidget* ouder, const QString& voorstel) {
        // `Opslagvenster` hands ownership to the caller, so the `unique_ptr` deletes the dialog on
        // every return path. Cancelling or selecting nothing gives an empty path.
        const std::unique_ptr<QFileDialog> venster(Opslagvenster(ouder, voorstel));
        if (venster->exec() != QDialog::Accepted || venster->selectedFiles().isEmpty())
            return QString();
        return venster->selectedFiles().first();
    };
    vragen.Meld = [](QWidget* ouder, const QString& tekst) {
        QMessageBox melding(QMessageBox::Information, QStringLiteral("Voortgang"), tekst,
                            QMessageBox::Ok, ouder);
        melding.setTextFormat(Qt::PlainText);
        melding.exec();
    };
    return vragen;
}

QFileDialog* frmVoortgang::Opslagvenster(QWidget* ouder, const QString& voorstel)
{
    // Opens in the folder of the proposed file and preselects its full path.
    auto* venster = new QFileDialog(ouder, QStringLiteral("Exporteren naar CSV"),
                                    QFileInfo(voorstel).absolutePath(),
                                    QStringLiteral("CSV-bestanden (*.csv)"));
    venster->setAcceptMode(QFileDialog::AcceptSave);
    venster->setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets ".csv" appended.
    venster->setDefaultSuffix(QStringLiteral("csv"));
    venster->selectFile(voorstel);
    return venster;
}

frmVoortgang::frmVoortgang(const Opslaginstellingen& instellingen, QWidget* ouder)
    : frmVoortgang(instellingen, GewoneVragen(), ouder)
{
}

// `Lezer` must exist before `Bouw`, which hands `*Lezer` to `frmKlassen` and captures it in
// lambdas. The refresh at the end makes the window open already filled.
frmVoortgang::frmVoortgang(const Opslaginstellingen& instellingen, Vragen vragen, QWidget* ouder)
    : QWidget(ouder, Qt::Window), Instellingen(instellingen), Vraag(std::move(vragen)),
      Lezer(std::make_unique<Voortgangslezer>(instellingen))
{
    setObjectName(QStringLiteral("frmVoortgang"));
    setWindowTitle(QStringLiteral("ZORUDUZU - Voortgang"));
    setFont(QFont(QStringLiteral("Arial"), 10));
    Bouw();
    cmdVernieuwen_Click();
}

frmVoortgang::~frmVoortgang() = default;

void frmVoortgang::Bouw()
{
    lstKinderen = new QTreeWidget;
    lstKinderen->setObjectName(QStringLiteral("lstKinderen"));
    lstKinderen->setAccessibleName(QStringLiteral("Kinderen"));
    lstKinderen->setHeaderLabels(
        {QStringLiteral("Naam"), QStringLiteral("Laatst"), QStringLiteral("Aantal")});
    lstKinderen->headerItem()->setToolTip(1, QStringLiteral("de laatste dag dat het kind speelde"));
    lstKinderen->headerItem()->setToolTip(2, QStringLiteral("het aantal antwoorden"));
    lstKinderen->setRootIsDecorated(false);
    lstKinderen->setUniformRowHeights(true);
    lstKinderen->setTextElideMode(Qt::ElideRight);
    lstKinderen->header()->setStretchLastSection(false);
    // The name column takes the spare width; date and count fit their contents.
    lstKinderen->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstKinderen->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    lstKinderen->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    lstKinderen->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    // This only fires outside a refresh, because `cmdVernieuwen_Click` blocks the list's signals
    // while it rebuilds the rows.
    connect(lstKinderen, &QTreeWidget::currentItemChanged, this, [this] { lstKinderen_Keuze(); });

    cmdExporteren = new QPushButton(QStringLiteral("&Exporteren naar CSV..."));
    cmdWissen = new QPushButton(QStringLiteral("Antwoorden &wissen..."));
    cmdVernieuwen = new QPushButton(QStringLiteral("&Vernieuwen"));
    cmdSluiten = new QPushButton(QStringLiteral("&Sluiten"));
    const std::pair<QPushButton*, const char*> knoppen[] = {{cmdExporteren, "cmdExporteren"},
                                                            {cmdWissen, "cmdWissen"},
                                                            {cmdVernieuwen, "cmdVernieuwen"},
                                                            {cmdSluiten, "cmdSluiten"}};
    for (const auto& [knop, naam] : knoppen) {
        knop->setObjectName(QLatin1String(naam));
        // With auto-default off, Enter in the list does not press a button.
        knop->setAutoDefault(false);
    }
    connect(cmdExporteren, &QPushButton::clicked, this, &frmVoortgang::cmdExporteren_Click);
    connect(cmdWissen, &QPushButton::clicked, this, &frmVoortgang::cmdWissen_Click);
    connect(cmdVernieuwen, &QPushButton::clicked, this, &frmVoortgang::cmdVernieuwen_Click);
    connect(cmdSluiten, &QPushButton::clicked, this, &QWidget::close);
    auto* f5 = new QShortcut(QKeySequence::Refresh, this);
    connect(f5, &QShortcut::activated, this, &frmVoortgang::cmdVernieuwen_Click);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    // The panel is given the reader, a function that reads the chosen child at the moment it is
    // called, and the class-name question.
    pnlKlassen = new frmKlassen(
        *Lezer, [this] { return GekozenKind(); }, Vraag.VraagKlasnaam);
    // Any change made in the class panel leads to a full refresh.
    connect(pnlKlassen, &frmKlassen::Veranderd, this, &frmVoortgang::cmdVernieuwen_Click);
    connect(pnlKlassen, &frmKlassen::Mislukt, this,
            [this](const QString& waarom) { Vraag.Meld(this, waarom); });

    // Kept as `lytKnoppen` so that `VoegKnopToe` can insert buttons into this column later.
    auto* links = lytKnoppen = new QVBoxLayout;
    links->addWidget(pnlKlassen);
    links->addWidget(Opschrift::Maak(QStringLiteral("&Kinderen"), lstKinderen, "lblKinderen"));
    links->addWidget(lstKinderen, 1);
    for (const auto& [knop, naam] : knoppen)
        links->addWidget(knop);
    // The diplomas and the teacher's settings of the diploma test.
    Diplomas = new Diplomalijst(Instellingen);
    links->addWidget(Diplomas, 1);

    lblKeuze = new QLabel;
    lblKeuze->setObjectName(QStringLiteral("lblKeuze"));
    lblKeuze->setTextFormat(Qt::PlainText);
    QFont groot = lblKeuze->font();
    // The chosen name is shown 1.4 times larger and bold.
    groot.setPointSizeF(groot.pointSizeF() * 1.4);
    groot.setBold(true);
    lblKeuze->setFont(groot);
    // A name of any length must not widen the window.
    lblKeuze->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblMelding = new QLabel;
    lblMelding->setObjectName(QStringLiteral("lblMelding"));
    lblMelding->setTextFormat(Qt::PlainText);
    lblMelding->setWordWrap(true);
    lblMelding->setStyleSheet(QStringLiteral("color: #b00000"));
    lblMelding->hide();

    Roosters = new Somroosters;
    Roosters->setObjectName(QStringLiteral("Somroosters"));
    // The graph reads answers of whichever child is chosen when it draws; for the class row
    // `GekozenKind()` passes no id.
    Verloop = new Verloopgrafiek(
        [this](bool deel, int tafel) { return Lezer->Antwoorden(GekozenKind(), deel, tafel); });
    Verloop->setObjectName(QStringLiteral("Verloopgrafiek"));
    // Read errors from the graph show the same message line as other read errors.
    connect(Verloop, &Verloopgrafiek::Leesfout, this, &frmVoortgang::ToonFout);
    // Clicking a table in the grids redraws the course graph for that table.
    connect(Roosters, &Somroosters::TafelGekozen, this,
            [this](bool deel, int tafel) { Verloop->Kies(deel, tafel); });

    lstZwakste = new QTreeWidget;
    lstZwakste->setObjectName(QStringLiteral("lstZwakste"));
    lstZwakste->setAccessibleName(QStringLiteral("De tien zwakste sommen"));
    lstZwakste->setHeaderLabels({QStringLiteral("Som"), QStringLiteral("Laatste keren"),
                                 QStringLiteral("Mediaan"), QStringLiteral("Gevraagd")});
    lstZwakste->setRootIsDecorated(false);
    lstZwakste->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* zwakste = new QVBoxLayout;
    zwakste->addWidget(
        Opschrift::Maak(QStringLiteral("De tien &zwakste sommen"), lstZwakste, "lblZwakste"));
    zwakste->addWidget(lstZwakste, 1);
    auto* onder = new QHBoxLayout;
    onder->addWidget(Verloop, 3);
    onder->addLayout(zwakste, 2);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(lblKeuze);
    rechts->addWidget(lblMelding);
    rechts->addWidget(Roosters);
    rechts->addLayout(onder, 1);

    // Where the screen is too small for the whole, the window scrolls rather than clip.
    auto* inhoud = new QWidget;
    inhoud->setObjectName(QStringLiteral("Inhoud"));
    auto* geheel = new QHBoxLayout(inhoud);
    geheel->addLayout(links);
    geheel->addLayout(rechts, 1);
    auto* rol = new QScrollArea;
    rol->setObjectName(QStringLiteral("scrVoortgang"));
    rol->setFrameShape(QFrame::NoFrame);
    rol->setWidgetResizable(true);
    rol->setFocusPolicy(Qt::NoFocus);
    rol->setWidget(inhoud);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->addWidget(rol);

    // Tab walks the window from top left to bottom right, the buttons last.
    QWidget* volgorde[] = {
        lstKinderen,           Roosters->Maal(), Roosters->Deel(), Verloop->Soortkeuze(),
        Verloop->Tafelkeuze(), lstZwakste,       cmdExporteren,    cmdWissen,
        cmdVernieuwen,         cmdSluiten};
    // Links each widget to the next one: 10 widgets give 9 `setTabOrder` calls.
    for (std::size_t i = 1; i < std::size(volgorde); ++i)
        setTabOrder(volgorde[i - 1], volgorde[i]);
}

std::optional<qint64> frmVoortgang::GekozenKind() const
{
    const QTreeWidgetItem* rij = lstKinderen->currentItem();
    // Both an empty list (no current row) and the class row give no id.
    if (!rij || rij->data(0, KlasRol).toBool())
        return std::nullopt;
    return rij->data(0, Qt::UserRole).toLongLong();
}

bool frmVoortgang::KiesKind(const QString& naam)
{
    for (int i = 0; i < lstKinderen->topLevelItemCount(); ++i) {
        QTreeWidgetItem* rij = lstKinderen->topLevelItem(i);
        const bool klas = rij->data(0, KlasRol).toBool();
        // The first matching row wins. The name comparison is exact, including case, against the
        // name as typed; if nothing matches, the choice stays as it was.
        if ((naam.isEmpty() && klas) || (!klas && rij->data(0, Qt::UserRole + 2) == naam)) {
            lstKinderen->setCurrentItem(rij);
            return true;
        }
    }
    return false;
}

QString frmVoortgang::GekozenNaam() const
{
    const QTreeWidgetItem* rij = lstKinderen->currentItem();
    // `GekozenKind` is checked so that the class row yields an empty name.
    return rij && GekozenKind() ? rij->data(0, Qt::UserRole + 2).toString() : QString();
}

void frmVoortgang::ZetToegang(Toegang* toegang)
{
    // A null `Sleutel` means no lock, and the export is then allowed.
    Sleutel = toegang;
    Lezer->ZetToegang(toegang);
    Diplomas->ZetToegang(toegang);
}

void frmVoortgang::VoegKnopToe(QPushButton* knop)
{
    knop->setAutoDefault(false);
    // Each added button goes directly above Vernieuwen, so buttons added one after another keep
    // their order, all below Wissen.
    lytKnoppen->insertWidget(lytKnoppen->indexOf(cmdVernieuwen), knop);
}

void frmVoortgang::ToonFout()
{
    // Stays visible until the next refresh hides it.
    lblMelding->setText(QStringLiteral("De voortgang kon niet gelezen worden uit %1: %2")
                            .arg(Lezer->Beschrijving(), Lezer->Uitleg()));
    lblMelding->show();
}

void frmVoortgang::cmdVernieuwen_Click()
{
    // Remembers the previous child's id so the same child can be chosen again after the rebuild.
    const std::optional<qint64> was = lstKinderen->currentItem() ? GekozenKind() : std::nullopt;
    // Hiding first means only errors from this refresh stay visible.
    lblMelding->hide();
    pnlKlassen->Vul();
    const auto kinderen = Lezer->Kinderen();
    // After a read failure the list holds only the class row, with total 0 and an empty date.
    if (!kinderen)
        ToonFout();
    QList<Voortgangslezer::Kind> lijst = kinderen.value_or(QList<Voortgangslezer::Kind>());
    QCollator volgorde(Nederlands::Taal());
    // Case-insensitive and numeric, so "anna" sorts next to "Anna" and "Kind 2" comes before "Kind
    // 10".
    volgorde.setCaseSensitivity(Qt::CaseInsensitive);
    volgorde.setNumericMode(true);
    std::sort(lijst.begin(), lijst.end(),
              [&](const auto& a, const auto& b) { return volgorde.compare(a.Naam, b.Naam) < 0; });

    // Signals stay blocked until the end of the method, so clearing and refilling never runs
    // `ToonKeuze` on a half-built list. It is called once at the end instead.
    const QSignalBlocker stil(lstKinderen);
    lstKinderen->clear();
    qint64 totaal = 0, laatst = 0;
    for (const auto& k : lijst) {
        // Two children with 12 and 30 answers give the class row 42, with the latest day of either
        // child.
        totaal += k.Aantal;
        laatst = std::max(laatst, k.LaatstMs);
    }
    auto* klas = new QTreeWidgetItem(
        lstKinderen, {QStringLiteral("De hele klas"), Dag(laatst), QString::number(totaal)});
    klas->setData(0, KlasRol, true);
    QFont vet = klas->font(0);
    vet.setBold(true);
    for (int k = 0; k < 3; ++k)
        klas->setFont(k, vet);
    // Falls back to the class row when the previous choice was the class or the child no longer
    // appears.
    QTreeWidgetItem* kies = klas;
    for (const auto& k : lijst) {
        // Item texts are plain text: a name is shown as typed, whatever it holds.
        auto* rij =
            new QTreeWidgetItem(lstKinderen, {k.Naam, Dag(k.LaatstMs), QString::number(k.Aantal)});
        rij->setData(0, Qt::UserRole, k.Id);
        rij->setData(0, Qt::UserRole + 2, k.Naam);
        rij->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        if (was && *was == k.Id)
            kies = rij;
    }
    klas->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    lstKinderen->setCurrentItem(kies);
    ToonKeuze();
}

void frmVoortgang::lstKinderen_Keuze()
{
    ToonKeuze();
}

void frmVoortgang::ToonKeuze()
{
    const std::optional<qint64> kind = GekozenKind();
    const QTreeWidgetItem* rij = lstKinderen->currentItem();
    // The full name goes to the accessible name; only the label shows the shortened form.
    const QString naam = rij && kind ? rij->data(0, Qt::UserRole + 2).toString() : QString();
    lblKeuze->setText(kind ? KortNaam(naam) : QStringLiteral("De hele klas"));
    lblKeuze->setAccessibleName(kind ? naam : QStringLiteral("De hele klas"));
    // Deleting is only offered for a single child.
    cmdWissen->setEnabled(kind.has_value());
    Diplomas->Toon(kind, Lezer->GekozenKlas());

    const auto gelezen = Lezer->Sommen(kind);
    if (!gelezen)
        ToonFout();
    const QList<Somstand> sommen = gelezen.value_or(QList<Somstand>());
    // One child's estimates, from all of the child's answers in order.
    std::optional<Leermodel> model;
    if (kind) {
        // The estimates exist only for a child whose answers could be read. For the class row, or
        // after a read failure, the grids get a null model.
        if (const auto antwoorden =
                Lezer->AntwoordenVan(naam, std::numeric_limits<qint64>::max())) {
            model.emplace();
            for (const Kindantwoord& a : *antwoorden)
                model->Verwerk(a.Antwoord, a.TijdstipMs);
        }
    }
    Roosters->Vul(sommen, model ? &*model : nullptr);

    lstZwakste->clear();
    // Each row shows the question, the correct count among its last tries, the median time of the
    // correct ones ("-" when none were correct) and how often it was asked.
    for (const Somstand& s : Celoordeel::Zwakste(sommen)) {
        const QList<qint64> juist = Celoordeel::JuisteTijden(s.Laatste);
        const auto mediaan = Celoordeel::Mediaan(juist);
        auto* regel = new QTreeWidgetItem(
            lstZwakste, {s.Vraag(),
                         QStringLiteral("%1 van %2 juist")
                             .arg(Celoordeel::AantalJuist(s.Laatste))
                             .arg(s.Laatste.size()),
                         mediaan ? Nederlands::Seconden(*mediaan) : QStringLiteral("-"),
                         QStringLiteral("%1 keer").arg(s.Aantal)});
        regel->setToolTip(0, Tafelrooster::Uitleg(s));
    }

    // The course shows the table asked most; of equals, multiplication and the lower table.
    qint64 per[2][11] = {};
    for (const Somstand& s : sommen)
        if (s.Tafel >= 1 && s.Tafel <= 10)
            per[s.Deel ? 1 : 0][s.Tafel] += s.Aantal;
    bool deel = false;
    int tafel = 1;
    for (int d = 0; d < 2; ++d)
        for (int t = 1; t <= 10; ++t)
            if (per[d][t] > per[deel ? 1 : 0][tafel]) {
                deel = d == 1;
                tafel = t;
            }
    Verloop->Kies(deel, tafel, true);
}

void frmVoortgang::cboTafel_Keuze()
{
    Verloop->Teken();
}

void frmVoortgang::cmdExporteren_Click()
{
    const std::optional<qint64> kind = GekozenKind();
    // Proposes `voortgang-` plus today's date in year-month-day form, as a `.csv` in the Documents
    // folder.
    const QString voorstel =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("voortgang-%1.csv")
                          .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    const QString pad = Vraag.KiesBestand(this, voorstel);
    if (pad.isEmpty())
        return;
    QString fout;
    // The lock is checked after the file is chosen; without a lock the export may go ahead.
    const bool mag = !Sleutel || Sleutel->Mag(Toegang::Handeling::Exporteren);
    if (!mag)
        fout = QStringLiteral("de voortgang is op slot");
    if (!mag ||
        !Voortgangsexport::NaarBestand(Instellingen, pad, fout, kind, Lezer->GekozenKlas())) {
        Vraag.Meld(this,
                   QStringLiteral("De antwoorden konden niet geëxporteerd worden: %1").arg(fout));
        return;
    }
    Vraag.Meld(this, QStringLiteral("De antwoorden staan in %1.").arg(pad));
}

void frmVoortgang::cmdWissen_Click()
{
    const std::optional<qint64> kind = GekozenKind();
    // Without a chosen child nothing happens, also when this is called directly while the button
    // is disabled.
    if (!kind)
        return;
    // The current row exists here, because `GekozenKind` returned an id.
    const QString naam = lstKinderen->currentItem()->data(0, Qt::UserRole + 2).toString();
    const QString vraag = QStringLiteral("Alle antwoorden van %1 wissen?\n\nDit kan niet ongedaan "
                                         "gemaakt worden.")
                              .arg(KortNaam(naam));
    if (!Vraag.Bevestig(this, vraag))
        return;
    // On failure the list stays as it was, and the reader's `Fout()` explains why.
    if (!Lezer->Wis(*kind)) {
        Vraag.Meld(this, QStringLiteral("De antwoorden van %1 konden niet gewist worden: %2")
                             .arg(KortNaam(naam), Lezer->Fout()));
        return;
    }
    // The refresh rereads the store; if the child no longer appears, the class row becomes the
    // choice.
    cmdVernieuwen_Click();
}
