#include "voortgang/frmKlassen.h"

#include "voortgang/Voortgangslezer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace
{

// A combo's entries: the first without a class, then every class by name; the class's id as
// its data, none for the first.
void ZetKlassen(QComboBox* keuze, const QString& eerste,
                const QList<Voortgangslezer::Klas>& klassen, bool metAantal)
{
    const QVariant was = keuze->currentData();
    const QSignalBlocker stil(keuze);
    keuze->clear();
    keuze->addItem(eerste);
    for (const auto& k : klassen) {
        keuze->addItem(metAantal ? QStringLiteral("%1 (%2)").arg(k.Naam).arg(k.Kinderen) : k.Naam,
                       k.Id);
        keuze->setItemData(keuze->count() - 1, k.Naam, Qt::UserRole + 1);
    }
    const int plaats = was.isValid() ? keuze->findData(was) : 0;
    keuze->setCurrentIndex(plaats < 0 ? 0 : plaats);
}

// Why a change was refused, for the teacher: on a school's server a teacher's role may not
// make classes, nor move a child out of her own classes.
QString Waarom(const Voortgangslezer& lezer)
{
    const QString fout = lezer.Fout();
    if (fout.contains(QLatin1String("permission denied")) ||
        fout.contains(QLatin1String("row-level security")))
        return QStringLiteral("dat mag alleen de beheerder van de server.");
    return lezer.Uitleg();
}

} // namespace

frmKlassen::frmKlassen(Voortgangslezer& lezer, std::function<std::optional<qint64>()> gekozenKind,
                       std::function<QString(QWidget*)> vraagNaam, QWidget* ouder)
    : QWidget(ouder), Lezer(lezer), GekozenKind(std::move(gekozenKind)),
      VraagNaam(std::move(vraagNaam))
{
    setObjectName(QStringLiteral("frmKlassen"));
    if (!VraagNaam)
        VraagNaam = [](QWidget* ouder) {
            return QInputDialog::getText(ouder, QStringLiteral("Nieuwe klas"),
                                         QStringLiteral("Naam van de klas, bv. groep 5a:"))
                .trimmed();
        };
    cboKlas = new QComboBox;
    cboKlas->setObjectName(QStringLiteral("cboKlas"));
    cboKlas->setAccessibleName(QStringLiteral("Klas"));
    cboKlas->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboNaarKlas = new QComboBox;
    cboNaarKlas->setObjectName(QStringLiteral("cboNaarKlas"));
    cboNaarKlas->setAccessibleName(QStringLiteral("Naar klas"));
    cboNaarKlas->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmdNieuweKlas = new QPushButton(QStringLiteral("Nieuwe klas..."));
    cmdNieuweKlas->setObjectName(QStringLiteral("cmdNieuweKlas"));
    cmdVerplaatsen = new QPushButton(QStringLiteral("Kind naar klas"));
    cmdVerplaatsen->setObjectName(QStringLiteral("cmdVerplaatsen"));
    for (QPushButton* knop : {cmdNieuweKlas, cmdVerplaatsen})
        knop->setAutoDefault(false);

    auto* lblKlas = new QLabel(QStringLiteral("K&las:"));
    lblKlas->setObjectName(QStringLiteral("lblKlas"));
    lblKlas->setBuddy(cboKlas);
    auto* lblNaarKlas = new QLabel(QStringLiteral("&Naar:"));
    lblNaarKlas->setObjectName(QStringLiteral("lblNaarKlas"));
    lblNaarKlas->setBuddy(cboNaarKlas);
    auto* rooster = new QGridLayout(this);
    rooster->setContentsMargins(0, 0, 0, 0);
    rooster->addWidget(lblKlas, 0, 0);
    rooster->addWidget(cboKlas, 0, 1);
    rooster->addWidget(cmdNieuweKlas, 0, 2);
    rooster->addWidget(lblNaarKlas, 1, 0);
    rooster->addWidget(cboNaarKlas, 1, 1);
    rooster->addWidget(cmdVerplaatsen, 1, 2);
    rooster->setColumnStretch(1, 1);

    connect(cboKlas, &QComboBox::currentIndexChanged, this, [this] { cboKlas_Keuze(); });
    connect(cmdNieuweKlas, &QPushButton::clicked, this, &frmKlassen::cmdNieuweKlas_Click);
    connect(cmdVerplaatsen, &QPushButton::clicked, this, &frmKlassen::cmdVerplaatsen_Click);
    setTabOrder(cboKlas, cmdNieuweKlas);
    setTabOrder(cmdNieuweKlas, cboNaarKlas);
    setTabOrder(cboNaarKlas, cmdVerplaatsen);
}

void frmKlassen::Vul()
{
    // A role that may not read the classes (an old store, a server's rights) shows none.
    const QList<Voortgangslezer::Klas> klassen =
        Lezer.Klassen().value_or(QList<Voortgangslezer::Klas>());
    ZetKlassen(cboKlas, QStringLiteral("Alle kinderen"), klassen, true);
    ZetKlassen(cboNaarKlas, QStringLiteral("(geen klas)"), klassen, false);
    if (Lezer.GekozenKlas() != Klas())
        Lezer.KiesKlas(Klas());
}

std::optional<qint64> frmKlassen::Klas() const
{
    const QVariant id = cboKlas->currentData();
    return id.isValid() ? std::optional<qint64>(id.toLongLong()) : std::nullopt;
}

bool frmKlassen::KiesKlas(const QString& naam)
{
    for (int i = 1; i < cboKlas->count(); ++i)
        if (cboKlas->itemData(i, Qt::UserRole + 1).toString() == naam) {
            cboKlas->setCurrentIndex(i);
            return true;
        }
    return false;
}

void frmKlassen::cboKlas_Keuze()
{
    Lezer.KiesKlas(Klas());
    emit Veranderd();
}

void frmKlassen::cmdNieuweKlas_Click()
{
    const QString naam = VraagNaam(this).trimmed();
    if (naam.isEmpty())
        return;
    const std::optional<qint64> id = Lezer.MaakKlas(naam);
    if (!id) {
        emit Mislukt(
            QStringLiteral("De klas %1 kon niet gemaakt worden: %2").arg(naam, Waarom(Lezer)));
        return;
    }
    Vul();
    cboNaarKlas->setCurrentIndex(std::max(0, cboNaarKlas->findData(*id)));
}

void frmKlassen::cmdVerplaatsen_Click()
{
    const std::optional<qint64> kind = GekozenKind();
    if (!kind)
        return;
    const QVariant naar = cboNaarKlas->currentData();
    if (!Lezer.ZetInKlas(*kind, naar.isValid() ? std::optional<qint64>(naar.toLongLong())
                                               : std::nullopt)) {
        emit Mislukt(
            QStringLiteral("Het kind kon niet in de klas gezet worden: %1").arg(Waarom(Lezer)));
        return;
    }
    emit Veranderd();
}
