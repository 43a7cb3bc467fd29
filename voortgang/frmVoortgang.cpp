#include "voortgang/frmVoortgang.h"

#include "leren/Leermodel.h"
#include "leren/Oefenadvies.h"
#include "voortgang/Celoordeel.h"
#include "voortgang/Diplomalijst.h"
#include "voortgang/Nederlands.h"
#include "voortgang/Tafelrooster.h"
#include "voortgang/Voortgangsexport.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/Weekverloop.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCollator>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScatterSeries>
#include <QShortcut>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QValueAxis>
#include <limits>

namespace
{

constexpr int KlasRol = Qt::UserRole + 1; // the class's row holds no child id

QString Dag(qint64 ms)
{
    return ms > 0 ? QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("dd-MM-yyyy"))
                  : QString();
}

// A name fit for a sentence: a child may have typed thousands of characters.
QString KortNaam(const QString& naam)
{
    constexpr int Max = 60;
    return naam.size() > Max ? naam.left(Max) + QChar(0x2026) : naam;
}

QLabel* Opschrift(const QString& tekst, QWidget* maatje, const char* naam)
{
    auto* label = new QLabel(tekst);
    label->setObjectName(QLatin1String(naam));
    label->setBuddy(maatje);
    QFont letter = label->font();
    letter.setBold(true);
    label->setFont(letter);
    return label;
}

} // namespace

frmVoortgang::Vragen frmVoortgang::GewoneVragen()
{
    Vragen vragen;
    vragen.Bevestig = [](QWidget* ouder, const QString& tekst) {
        QMessageBox vraag(QMessageBox::Question, QStringLiteral("Voortgang"), tekst,
                          QMessageBox::NoButton, ouder);
        vraag.setTextFormat(Qt::PlainText);
        auto* ja = vraag.addButton(QStringLiteral("&Wissen"), QMessageBox::DestructiveRole);
        auto* nee = vraag.addButton(QStringLiteral("&Annuleren"), QMessageBox::RejectRole);
        vraag.setDefaultButton(nee);
        vraag.exec();
        return vraag.clickedButton() == ja;
    };
    vragen.KiesBestand = [](QWidget* ouder, const QString& voorstel) {
        return QFileDialog::getSaveFileName(ouder, QStringLiteral("Exporteren naar CSV"), voorstel,
                                            QStringLiteral("CSV-bestanden (*.csv)"));
    };
    vragen.Meld = [](QWidget* ouder, const QString& tekst) {
        QMessageBox melding(QMessageBox::Information, QStringLiteral("Voortgang"), tekst,
                            QMessageBox::Ok, ouder);
        melding.setTextFormat(Qt::PlainText);
        melding.exec();
    };
    return vragen;
}

frmVoortgang::frmVoortgang(const Opslaginstellingen& instellingen, QWidget* ouder)
    : frmVoortgang(instellingen, GewoneVragen(), ouder)
{
}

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
    lstKinderen->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstKinderen->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    lstKinderen->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    lstKinderen->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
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

    auto* links = new QVBoxLayout;
    links->addWidget(Opschrift(QStringLiteral("&Kinderen"), lstKinderen, "lblKinderen"));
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

    tblMaal = new Tafelrooster(false);
    tblMaal->setObjectName(QStringLiteral("tblMaal"));
    tblMaal->setAccessibleName(QStringLiteral("Maaltafels"));
    tblDeel = new Tafelrooster(true);
    tblDeel->setObjectName(QStringLiteral("tblDeel"));
    tblDeel->setAccessibleName(QStringLiteral("Deeltafels"));
    auto* roosters = new QGridLayout;
    roosters->addWidget(Opschrift(QStringLiteral("&Maaltafels: getal x tafel"), tblMaal, "lblMaal"),
                        0, 0);
    roosters->addWidget(
        Opschrift(QStringLiteral("&Deeltafels: (getal x tafel) : tafel"), tblDeel, "lblDeel"), 0,
        1);
    roosters->addWidget(tblMaal, 1, 0);
    roosters->addWidget(tblDeel, 1, 1);
    roosters->setColumnStretch(2, 1);
    for (Tafelrooster* rooster : {tblMaal, tblDeel}) {
        connect(rooster, &QTableWidget::currentCellChanged, this,
                [this, rooster](int rij, int kolom) { ToonCel(rooster, rij, kolom); });
        connect(rooster, &QTableWidget::cellEntered, this,
                [this, rooster](int rij, int kolom) { ToonCel(rooster, rij, kolom); });
    }

    auto* legende = new QHBoxLayout;
    legende->setObjectName(QStringLiteral("Legende"));
    for (auto stand : {Celoordeel::Toestand::NietGevraagd, Celoordeel::Toestand::VaakFout,
                       Celoordeel::Toestand::Traag, Celoordeel::Toestand::Vlug}) {
        auto* staal = new QLabel(Tafelrooster::Teken(stand));
        staal->setAlignment(Qt::AlignCenter);
        staal->setFixedSize(tblMaal->horizontalHeader()->defaultSectionSize(),
                            tblMaal->verticalHeader()->defaultSectionSize());
        staal->setAutoFillBackground(true);
        QPalette kleuren = staal->palette();
        kleuren.setColor(QPalette::Window, Tafelrooster::Kleur(stand));
        kleuren.setColor(QPalette::WindowText, Qt::black);
        staal->setPalette(kleuren);
        staal->setFrameShape(QFrame::Box);
        legende->addWidget(staal);
        legende->addWidget(new QLabel(Celoordeel::Naam(stand)));
        legende->addSpacing(12);
    }
    legende->addStretch(1);
    auto* regel = new QLabel(QStringLiteral(
        "Elke som volgens haar laatste 5 antwoorden (van elk kind): vaak fout bij "
        "minder dan 4 op 5 juist, vlug als de mediaan van de juiste onder 3 s ligt."));
    regel->setObjectName(QStringLiteral("lblRegel"));
    regel->setWordWrap(true);

    lblCel = new QLabel;
    lblCel->setObjectName(QStringLiteral("lblCel"));
    lblCel->setTextFormat(Qt::PlainText);
    lblCel->setMinimumHeight(fontMetrics().height() * 2);
    lblCel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCel->setWordWrap(true);
    lblOefenen = new QLabel;
    lblOefenen->setObjectName(QStringLiteral("lblOefenen"));
    lblOefenen->setTextFormat(Qt::PlainText);
    lblOefenen->setWordWrap(true);
    lblOefenen->hide();

    cboSoort = new QComboBox;
    cboSoort->setObjectName(QStringLiteral("cboSoort"));
    cboSoort->setAccessibleName(QStringLiteral("Soort"));
    cboSoort->addItems({QStringLiteral("maaltafel"), QStringLiteral("deeltafel")});
    cboTafel = new QComboBox;
    cboTafel->setObjectName(QStringLiteral("cboTafel"));
    cboTafel->setAccessibleName(QStringLiteral("Tafel"));
    for (int i = 1; i <= 10; ++i)
        cboTafel->addItem(QStringLiteral("tafel van %1").arg(i), i);
    connect(cboSoort, &QComboBox::currentIndexChanged, this, [this] { cboTafel_Keuze(); });
    connect(cboTafel, &QComboBox::currentIndexChanged, this, [this] { cboTafel_Keuze(); });

    Grafiek = new QChart;
    Grafiek->setAnimationOptions(QChart::NoAnimation);
    Grafiek->legend()->setAlignment(Qt::AlignBottom);
    Grafiek->setMargins(QMargins(4, 4, 4, 4));
    grfVerloop = new QChartView(Grafiek);
    grfVerloop->setObjectName(QStringLiteral("grfVerloop"));
    grfVerloop->setAccessibleName(QStringLiteral("Verloop per week"));
    grfVerloop->setRenderHint(QPainter::Antialiasing);
    grfVerloop->setMinimumSize(fontMetrics().averageCharWidth() * 50, fontMetrics().height() * 12);

    lstZwakste = new QTreeWidget;
    lstZwakste->setObjectName(QStringLiteral("lstZwakste"));
    lstZwakste->setAccessibleName(QStringLiteral("De tien zwakste sommen"));
    lstZwakste->setHeaderLabels({QStringLiteral("Som"), QStringLiteral("Laatste keren"),
                                 QStringLiteral("Mediaan"), QStringLiteral("Gevraagd")});
    lstZwakste->setRootIsDecorated(false);
    lstZwakste->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* verloopKop = new QHBoxLayout;
    verloopKop->addWidget(Opschrift(QStringLiteral("Verloop per &week:"), cboSoort, "lblVerloop"));
    verloopKop->addWidget(cboSoort);
    verloopKop->addWidget(cboTafel);
    verloopKop->addStretch(1);
    auto* verloop = new QVBoxLayout;
    verloop->addLayout(verloopKop);
    verloop->addWidget(grfVerloop, 1);
    auto* zwakste = new QVBoxLayout;
    zwakste->addWidget(
        Opschrift(QStringLiteral("De tien &zwakste sommen"), lstZwakste, "lblZwakste"));
    zwakste->addWidget(lstZwakste, 1);
    auto* onder = new QHBoxLayout;
    onder->addLayout(verloop, 3);
    onder->addLayout(zwakste, 2);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(lblKeuze);
    rechts->addWidget(lblMelding);
    rechts->addLayout(roosters);
    rechts->addLayout(legende);
    rechts->addWidget(regel);
    rechts->addWidget(lblCel);
    rechts->addWidget(lblOefenen);
    rechts->addLayout(onder, 1);

    auto* hoofd = new QHBoxLayout(this);
    hoofd->addLayout(links);
    hoofd->addLayout(rechts, 1);

    // Tab walks the window from top left to bottom right, the buttons last.
    QWidget* volgorde[] = {lstKinderen, tblMaal,       tblDeel,   cboSoort,      cboTafel,
                           lstZwakste,  cmdExporteren, cmdWissen, cmdVernieuwen, cmdSluiten};
    for (std::size_t i = 1; i < std::size(volgorde); ++i)
        setTabOrder(volgorde[i - 1], volgorde[i]);
    grfVerloop->setFocusPolicy(Qt::NoFocus);
}

std::optional<qint64> frmVoortgang::GekozenKind() const
{
    const QTreeWidgetItem* rij = lstKinderen->currentItem();
    if (!rij || rij->data(0, KlasRol).toBool())
        return std::nullopt;
    return rij->data(0, Qt::UserRole).toLongLong();
}

bool frmVoortgang::KiesKind(const QString& naam)
{
    for (int i = 0; i < lstKinderen->topLevelItemCount(); ++i) {
        QTreeWidgetItem* rij = lstKinderen->topLevelItem(i);
        const bool klas = rij->data(0, KlasRol).toBool();
        if ((naam.isEmpty() && klas) || (!klas && rij->data(0, Qt::UserRole + 2) == naam)) {
            lstKinderen->setCurrentItem(rij);
            return true;
        }
    }
    return false;
}

void frmVoortgang::ToonFout()
{
    lblMelding->setText(QStringLiteral("De voortgang kon niet gelezen worden uit %1: %2")
                            .arg(Lezer->Beschrijving(), Lezer->Fout()));
    lblMelding->show();
}

void frmVoortgang::cmdVernieuwen_Click()
{
    const std::optional<qint64> was = lstKinderen->currentItem() ? GekozenKind() : std::nullopt;
    lblMelding->hide();
    const auto kinderen = Lezer->Kinderen();
    if (!kinderen)
        ToonFout();
    QList<Voortgangslezer::Kind> lijst = kinderen.value_or(QList<Voortgangslezer::Kind>());
    QCollator volgorde(Nederlands::Taal());
    volgorde.setCaseSensitivity(Qt::CaseInsensitive);
    volgorde.setNumericMode(true);
    std::sort(lijst.begin(), lijst.end(),
              [&](const auto& a, const auto& b) { return volgorde.compare(a.Naam, b.Naam) < 0; });

    const QSignalBlocker stil(lstKinderen);
    lstKinderen->clear();
    qint64 totaal = 0, laatst = 0;
    for (const auto& k : lijst) {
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
    const QString naam = rij && kind ? rij->data(0, Qt::UserRole + 2).toString() : QString();
    lblKeuze->setText(kind ? KortNaam(naam) : QStringLiteral("De hele klas"));
    lblKeuze->setAccessibleName(kind ? naam : QStringLiteral("De hele klas"));
    cmdWissen->setEnabled(kind.has_value());
    Diplomas->Toon(kind);

    const auto gelezen = Lezer->Sommen(kind);
    if (!gelezen)
        ToonFout();
    const QList<Somstand> sommen = gelezen.value_or(QList<Somstand>());
    // One child's estimates, from all of the child's answers in order.
    std::optional<Leermodel> model;
    if (kind) {
        if (const auto antwoorden =
                Lezer->AntwoordenVan(naam, std::numeric_limits<qint64>::max())) {
            model.emplace();
            for (const Kindantwoord& a : *antwoorden)
                model->Verwerk(a.Antwoord, a.TijdstipMs);
        }
    }
    tblMaal->Vul(sommen, model ? &*model : nullptr);
    tblDeel->Vul(sommen, model ? &*model : nullptr);
    lblCel->clear();
    lblOefenen->setVisible(model.has_value());
    if (model) {
        QStringList volgende;
        for (const Oefenadvies::Som& som : Oefenadvies::Volgende(*model))
            volgende << QStringLiteral("%1 (%2 %)").arg(som.Vraag()).arg(qRound(100 * som.Kans));
        lblOefenen->setText(QStringLiteral("Nu oefenen: ") +
                            (volgende.isEmpty()
                                 ? QStringLiteral("niets: wat gevraagd werd, kent het kind")
                                 : volgende.join(QStringLiteral(", "))));
    }

    lstZwakste->clear();
    for (const Somstand& s : Celoordeel::Zwakste(sommen)) {
        const QList<qint64> juist = Celoordeel::JuisteTijden(s.Laatste);
        const auto mediaan = Celoordeel::Mediaan(juist);
        auto* regel = new QTreeWidgetItem(
            lstZwakste,
            {s.Vraag(), QStringLiteral("%1 van %2 juist").arg(juist.size()).arg(s.Laatste.size()),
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
    {
        const QSignalBlocker stil1(cboSoort);
        const QSignalBlocker stil2(cboTafel);
        cboSoort->setCurrentIndex(deel ? 1 : 0);
        cboTafel->setCurrentIndex(tafel - 1);
    }
    TekenVerloop();
}

void frmVoortgang::cboTafel_Keuze()
{
    TekenVerloop();
}

void frmVoortgang::TekenVerloop()
{
    const bool deel = cboSoort->currentIndex() == 1;
    const int tafel = cboTafel->currentIndex() + 1;
    const auto antwoorden = Lezer->Antwoorden(GekozenKind(), deel, tafel);
    if (!antwoorden)
        ToonFout();
    const QList<Weekverloop::Week> weken =
        Weekverloop::Bereken(antwoorden.value_or(std::vector<Weekverloop::Antwoord>()));

    Grafiek->removeAllSeries();
    for (QAbstractAxis* as : Grafiek->axes()) {
        Grafiek->removeAxis(as);
        delete as;
    }
    const QString soort = deel ? QStringLiteral("deeltafel") : QStringLiteral("maaltafel");
    if (weken.isEmpty()) {
        Grafiek->setTitle(
            QStringLiteral("Nog geen antwoorden voor de %1 van %2").arg(soort).arg(tafel));
        return;
    }
    Grafiek->setTitle(QStringLiteral("De %1 van %2, per week").arg(soort).arg(tafel));
    auto* deelJuist = new QLineSeries;
    deelJuist->setName(QStringLiteral("juist (%)"));
    auto* mediaan = new QLineSeries;
    mediaan->setName(QStringLiteral("mediaan van de juiste (s)"));
    qreal langste = 1;
    for (const Weekverloop::Week& w : weken) {
        const qreal x = QDateTime(w.Maandag, QTime(0, 0)).toMSecsSinceEpoch();
        deelJuist->append(x, 100.0 * w.DeelJuist());
        if (w.MediaanMs) {
            mediaan->append(x, double(*w.MediaanMs) / 1000.0);
            langste = std::max(langste, double(*w.MediaanMs) / 1000.0);
        }
    }
    for (QLineSeries* lijn : {deelJuist, mediaan}) {
        lijn->setPointsVisible(true);
        Grafiek->addSeries(lijn);
    }
    auto* tijdas = new QDateTimeAxis;
    tijdas->setFormat(QStringLiteral("dd-MM"));
    const qreal eerste = QDateTime(weken.first().Maandag, QTime(0, 0)).toMSecsSinceEpoch();
    const qreal laatste = QDateTime(weken.last().Maandag, QTime(0, 0)).toMSecsSinceEpoch();
    const qreal week = 7.0 * 24 * 3600 * 1000;
    tijdas->setRange(QDateTime::fromMSecsSinceEpoch(qint64(eerste - week / 2)),
                     QDateTime::fromMSecsSinceEpoch(qint64(laatste + week / 2)));
    // No axis titles: the legend names the lines, the labels carry their units, and the
    // chart keeps its height for the course itself.
    tijdas->setTickCount(std::min<int>(int(weken.size()) + 1, 5));
    auto* procentas = new QValueAxis;
    procentas->setRange(0, 100);
    procentas->setLabelFormat(QStringLiteral("%d %"));
    auto* secondeas = new QValueAxis;
    secondeas->setRange(0, std::ceil(langste));
    secondeas->setLabelFormat(QStringLiteral("%.0f s"));
    Grafiek->addAxis(tijdas, Qt::AlignBottom);
    Grafiek->addAxis(procentas, Qt::AlignLeft);
    Grafiek->addAxis(secondeas, Qt::AlignRight);
    deelJuist->attachAxis(tijdas);
    deelJuist->attachAxis(procentas);
    mediaan->attachAxis(tijdas);
    mediaan->attachAxis(secondeas);
    grfVerloop->setAccessibleDescription(QStringLiteral("%1 weken; de laatste week %2 % juist")
                                             .arg(weken.size())
                                             .arg(qRound(100.0 * weken.last().DeelJuist())));
}

void frmVoortgang::ToonCel(Tafelrooster* rooster, int rij, int kolom)
{
    if (rij < 0 || kolom < 0)
        return;
    lblCel->setText(
        rooster->Uitleg(rij + 1, kolom + 1).replace(QLatin1Char('\n'), QStringLiteral("  -  ")));
    if (rooster->hasFocus()) {
        const QSignalBlocker stil1(cboSoort);
        const QSignalBlocker stil2(cboTafel);
        const bool anders = cboSoort->currentIndex() != (rooster->Deel() ? 1 : 0) ||
                            cboTafel->currentIndex() != rij;
        cboSoort->setCurrentIndex(rooster->Deel() ? 1 : 0);
        cboTafel->setCurrentIndex(rij);
        if (anders)
            TekenVerloop();
    }
}

void frmVoortgang::cmdExporteren_Click()
{
    const std::optional<qint64> kind = GekozenKind();
    const QString voorstel =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("voortgang-%1.csv")
                          .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    const QString pad = Vraag.KiesBestand(this, voorstel);
    if (pad.isEmpty())
        return;
    QString fout;
    if (!Voortgangsexport::NaarBestand(Instellingen, pad, fout, kind)) {
        Vraag.Meld(this,
                   QStringLiteral("De antwoorden konden niet geëxporteerd worden: %1").arg(fout));
        return;
    }
    Vraag.Meld(this, QStringLiteral("De antwoorden staan in %1.").arg(pad));
}

void frmVoortgang::cmdWissen_Click()
{
    const std::optional<qint64> kind = GekozenKind();
    if (!kind)
        return;
    const QString naam = lstKinderen->currentItem()->data(0, Qt::UserRole + 2).toString();
    const QString vraag = QStringLiteral("Alle antwoorden van %1 wissen?\n\nDit kan niet ongedaan "
                                         "gemaakt worden.")
                              .arg(KortNaam(naam));
    if (!Vraag.Bevestig(this, vraag))
        return;
    if (!Lezer->Wis(*kind)) {
        Vraag.Meld(this, QStringLiteral("De antwoorden van %1 konden niet gewist worden: %2")
                             .arg(KortNaam(naam), Lezer->Fout()));
        return;
    }
    cmdVernieuwen_Click();
}
