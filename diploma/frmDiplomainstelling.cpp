/*
 * A dialog in which the teacher edits a diploma setting. Zet fills the controls from an ordered
 * copy of a setting, and Instelling reads them back into a new one. ZetKnoppen runs on every
 * toggle. It enables each number box only with its option, and Bewaren only when the choice makes
 * a test. Each radio option picks a mode while its spin box holds the number, so a disabled box
 * still shows a fallback value.
 */
#include "diploma/frmDiplomainstelling.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{

// Names the control for lookup by object name and, when a label is given, for screen readers. It
// returns the control so that creating and naming fit in one expression.
template <class T> T* Met(T* besturing, const char* naam, const QString& toegang = QString())
{
    besturing->setObjectName(QLatin1String(naam));
    if (!toegang.isEmpty())
        besturing->setAccessibleName(toegang);
    return besturing;
}

// The spin box keeps its value within van..tot and shows achter after the number.
QSpinBox* Getal(const char* naam, int van, int tot, const QString& achter, const QString& toegang)
{
    auto* vak = Met(new QSpinBox, naam, toegang);
    vak->setRange(van, tot);
    vak->setSuffix(achter);
    return vak;
}

} // namespace

frmDiplomainstelling::frmDiplomainstelling(const Diplomainstelling& instelling, QWidget* ouder)
    : QDialog(ouder)
{
    setObjectName("frmDiplomainstelling");
    setWindowTitle(QStringLiteral("Tafeldiploma instellen"));

    auto* tafels = new QGroupBox(QStringLiteral("Tafels"));
    optKlein = Met(new QRadioButton(QStringLiteral("&kleine tafels (1 tot 5 en 10)")), "optKlein");
    optAlle = Met(new QRadioButton(QStringLiteral("&alle tafels")), "optAlle");
    optZelf = Met(new QRadioButton(QStringLiteral("&deze tafels:")), "optZelf");
    auto* tafelrij = new QHBoxLayout;
    // Boxes land in chkTafel in order, so index i is table i + 1, which Zet and Instelling rely
    // on.
    for (int tafel = 1; tafel <= 10; ++tafel) {
        auto* vinkje = new QCheckBox(QString::number(tafel));
        vinkje->setObjectName(QStringLiteral("chkTafel(%1)").arg(tafel));
        vinkje->setAccessibleName(QStringLiteral("tafel van %1").arg(tafel));
        // Every table box feeds ZetKnoppen, so ticking or clearing one updates Bewaren at once.
        connect(vinkje, &QCheckBox::toggled, this, &frmDiplomainstelling::ZetKnoppen);
        chkTafel.append(vinkje);
        tafelrij->addWidget(vinkje);
    }
    chkMaal = Met(new QCheckBox(QStringLiteral("&maal")), "chkMaal");
    chkDeel = Met(new QCheckBox(QStringLiteral("d&elen")), "chkDeel");
    auto* soorten = new QHBoxLayout;
    soorten->addWidget(chkMaal);
    soorten->addWidget(chkDeel);
    soorten->addStretch();
    auto* tafelvak = new QVBoxLayout(tafels);
    tafelvak->addWidget(optKlein);
    tafelvak->addWidget(optAlle);
    tafelvak->addWidget(optZelf);
    tafelvak->addLayout(tafelrij);
    tafelvak->addLayout(soorten);

    auto* aantal = new QGroupBox(QStringLiteral("Hoeveel sommen"));
    optElkeSom =
        Met(new QRadioButton(QStringLiteral("elke som één &keer, door elkaar")), "optElkeSom");
    optBlad = Met(new QRadioButton(QStringLiteral("een &blad van")), "optBlad");
    // The sheet size starts at 1, since 0 is the each-sum-once mode that optElkeSom chooses.
    txtAantal = Getal("txtAantal", 1, Diplomainstelling::HoogsteAantal, QStringLiteral(" sommen"),
                      QStringLiteral("aantal sommen op het blad"));
    auto* bladrij = new QHBoxLayout;
    bladrij->addWidget(optBlad);
    bladrij->addWidget(txtAantal);
    bladrij->addStretch();
    auto* aantalvak = new QVBoxLayout(aantal);
    aantalvak->addWidget(optElkeSom);
    aantalvak->addLayout(bladrij);

    auto* tijd = new QGroupBox(QStringLiteral("Tijd"));
    optGeenTijd = Met(new QRadioButton(QStringLiteral("&geen tijdslimiet")), "optGeenTijd");
    optPerSom = Met(new QRadioButton(QStringLiteral("per &som")), "optPerSom");
    // The per-sum seconds match Geordend's range of 2 to 7, and the sheet's limit runs from 10 s
    // to an hour.
    txtPerSom = Getal("txtPerSom", 2, 7, QStringLiteral(" s"), QStringLiteral("seconden per som"));
    optTotaal = Met(new QRadioButton(QStringLiteral("voor het &hele blad")), "optTotaal");
    txtTotaal = Getal("txtTotaal", 10, 3600, QStringLiteral(" s"),
                      QStringLiteral("seconden voor het hele blad"));
    auto* tijdvak = new QGridLayout(tijd);
    tijdvak->addWidget(optGeenTijd, 0, 0, 1, 2);
    tijdvak->addWidget(optPerSom, 1, 0);
    tijdvak->addWidget(txtPerSom, 1, 1);
    tijdvak->addWidget(optTotaal, 2, 0);
    tijdvak->addWidget(txtTotaal, 2, 1);

    auto* geslaagd = new QGroupBox(QStringLiteral("Geslaagd"));
    optGeenFout = Met(new QRadioButton(QStringLiteral("zonder &fouten")), "optGeenFout");
    optMinstens = Met(new QRadioButton(QStringLiteral("&minstens")), "optMinstens");
    txtMinstens = Getal("txtMinstens", 1, Diplomainstelling::HoogsteAantal,
                        QStringLiteral(" juist"), QStringLiteral("minstens zoveel juist"));
    auto* geslaagdrij = new QHBoxLayout;
    geslaagdrij->addWidget(optMinstens);
    geslaagdrij->addWidget(txtMinstens);
    geslaagdrij->addStretch();
    auto* geslaagdvak = new QVBoxLayout(geslaagd);
    geslaagdvak->addWidget(optGeenFout);
    geslaagdvak->addLayout(geslaagdrij);

    // Each group's options exclude one another, apart from the other groups'.
    for (const auto& groep : {QList<QRadioButton*>{optKlein, optAlle, optZelf},
                              QList<QRadioButton*>{optElkeSom, optBlad},
                              QList<QRadioButton*>{optGeenTijd, optPerSom, optTotaal},
                              QList<QRadioButton*>{optGeenFout, optMinstens}}) {
        // The groups are children of the dialog and are freed with it.
        auto* knoppen = new QButtonGroup(this);
        for (QRadioButton* optie : groep) {
            knoppen->addButton(optie);
            connect(optie, &QRadioButton::toggled, this, &frmDiplomainstelling::ZetKnoppen);
        }
    }
    for (QCheckBox* soort : {chkMaal, chkDeel})
        connect(soort, &QCheckBox::toggled, this, &frmDiplomainstelling::ZetKnoppen);

    auto* knoppen = new QDialogButtonBox;
    cmdBewaren = knoppen->addButton(QStringLiteral("Bewaren"), QDialogButtonBox::AcceptRole);
    cmdBewaren->setObjectName("cmdBewaren");
    auto* standaard = knoppen->addButton(QStringLiteral("Standaard (klein diploma)"),
                                         QDialogButtonBox::ResetRole);
    standaard->setObjectName("cmdStandaard");
    knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole)
        ->setObjectName("cmdAnnuleren");
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Standaard refills the controls with the defaults but leaves the dialog open; only Bewaren
    // accepts it.
    connect(standaard, &QPushButton::clicked, this, [this] { Zet(Diplomainstelling()); });

    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(tafels);
    hoofd->addWidget(aantal);
    hoofd->addWidget(tijd);
    hoofd->addWidget(geslaagd);
    hoofd->addWidget(knoppen);
    // Filling the controls comes last because the toggles it fires run ZetKnoppen, which touches
    // every control, cmdBewaren included.
    Zet(instelling);
}

void frmDiplomainstelling::Zet(const Diplomainstelling& gegeven)
{
    // Ordering first gives sorted, in-range tables, so the small and all options can match by
    // plain comparison.
    const Diplomainstelling d = gegeven.Geordend();
    optKlein->setChecked(d.Tafels == Diplomainstelling::KleineTafels());
    optAlle->setChecked(d.Tafels == Diplomainstelling::AlleTafels());
    optZelf->setChecked(!optKlein->isChecked() && !optAlle->isChecked());
    for (int i = 0; i < chkTafel.size(); ++i)
        chkTafel[i]->setChecked(d.Tafels.contains(i + 1));
    chkMaal->setChecked(d.Maal);
    chkDeel->setChecked(d.Deel);
    optElkeSom->setChecked(d.Aantal == 0);
    optBlad->setChecked(d.Aantal > 0);
    // These are the fallback values for disabled boxes: 100 sums, 3 s per sum, 210 s for the
    // sheet, and as many right answers as the sheet has sums.
    txtAantal->setValue(d.Aantal > 0 ? d.Aantal : 100);
    optGeenTijd->setChecked(d.SecondenPerSom == 0 && d.SecondenTotaal == 0);
    optPerSom->setChecked(d.SecondenPerSom > 0 && d.SecondenTotaal == 0);
    optTotaal->setChecked(d.SecondenTotaal > 0);
    txtPerSom->setValue(d.SecondenPerSom > 0 ? d.SecondenPerSom : 3);
    txtTotaal->setValue(d.SecondenTotaal > 0 ? d.SecondenTotaal : 210);
    optGeenFout->setChecked(d.MinstensJuist == 0);
    optMinstens->setChecked(d.MinstensJuist > 0);
    // Example: the defaults have MinstensJuist 0, so the box shows AantalSommen(), the size of the
    // small tables' set.
    txtMinstens->setValue(d.MinstensJuist > 0 ? d.MinstensJuist : d.AantalSommen());
    ZetKnoppen();
}

Diplomainstelling frmDiplomainstelling::Instelling() const
{
    // The setting starts from the defaults, so when optKlein is checked the default small tables
    // stay.
    Diplomainstelling d;
    if (optAlle->isChecked()) {
        d.Tafels = Diplomainstelling::AlleTafels();
    } else if (optZelf->isChecked()) {
        d.Tafels.clear();
        // The tables come out in ascending order from the boxes, and the setting is returned as
        // the controls stand, without Geordend.
        for (int i = 0; i < chkTafel.size(); ++i)
            if (chkTafel[i]->isChecked())
                d.Tafels.append(i + 1);
    }
    d.Maal = chkMaal->isChecked();
    d.Deel = chkDeel->isChecked();
    // Each number is taken only when its option is on; otherwise 0 turns that feature off.
    d.Aantal = optBlad->isChecked() ? txtAantal->value() : 0;
    d.SecondenPerSom = optPerSom->isChecked() ? txtPerSom->value() : 0;
    d.SecondenTotaal = optTotaal->isChecked() ? txtTotaal->value() : 0;
    d.MinstensJuist = optMinstens->isChecked() ? txtMinstens->value() : 0;
    return d;
}

void frmDiplomainstelling::ZetKnoppen()
{
    // The table boxes can be changed only in the own-choice mode; in the other modes they just
    // show the chosen set.
    for (QCheckBox* vinkje : chkTafel)
        vinkje->setEnabled(optZelf->isChecked());
    txtAantal->setEnabled(optBlad->isChecked());
    txtPerSom->setEnabled(optPerSom->isChecked());
    txtTotaal->setEnabled(optTotaal->isChecked());
    txtMinstens->setEnabled(optMinstens->isChecked());
    // A test needs a table and a kind.
    const bool tafel =
        !optZelf->isChecked() || std::any_of(chkTafel.begin(), chkTafel.end(),
                                             [](const QCheckBox* v) { return v->isChecked(); });
    // Example: optZelf with no box ticked, or neither maal nor delen ticked, disables Bewaren,
    // while the small and all options always supply tables.
    cmdBewaren->setEnabled(tafel && (chkMaal->isChecked() || chkDeel->isChecked()));
}
