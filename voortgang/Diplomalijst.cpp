#include "voortgang/Diplomalijst.h"

#include "toegang/Toegang.h"

#include "diploma/Diplomainstelling.h"
#include "diploma/frmDiplomainstelling.h"
#include "voortgang/Diplomaregister.h"

#include <QDateTime>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{

// Where the class's diploma test is kept among the store's settings.
const QString Sleutel = QStringLiteral("diplomatoets");

Diplomainstelling UitTekst(const QString& tekst)
{
    return Diplomainstelling::UitJson(QJsonDocument::fromJson(tekst.toUtf8()).object());
}

QString Duur(qint64 ms)
{
    const qint64 s = (ms + 500) / 1000;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

Diplomalijst::Diplomalijst(const Opslaginstellingen& instellingen, QWidget* ouder)
    : QWidget(ouder), Instellingen(instellingen),
      Register(std::make_unique<Diplomaregister>(instellingen, true)),
      Vraag([](QWidget* ouder, const Diplomainstelling& nu) -> std::optional<Diplomainstelling> {
          frmDiplomainstelling paneel(nu, ouder);
          if (paneel.exec() != QDialog::Accepted)
              return std::nullopt;
          return paneel.Instelling();
      })
{
    setObjectName("Diplomalijst");
    auto* kop = new QLabel(QStringLiteral("&Diploma's:"));
    lstDiplomas = new QTreeWidget;
    lstDiplomas->setObjectName("lstDiplomas");
    lstDiplomas->setRootIsDecorated(false);
    lstDiplomas->setHeaderLabels({QStringLiteral("naam"), QStringLiteral("datum"),
                                  QStringLiteral("tafels"), QStringLiteral("juist"),
                                  QStringLiteral("tijd"), QStringLiteral("geslaagd")});
    lstDiplomas->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstDiplomas->setAccessibleName(QStringLiteral("Diploma's"));
    kop->setBuddy(lstDiplomas);
    // Outside the window's Tab round, which its reading order fixes: Alt+D reaches the list and
    // Alt+I the button.
    lstDiplomas->setFocusPolicy(Qt::ClickFocus);
    cmdDiplomaInstellen = new QPushButton(QStringLiteral("Tafeldiploma &instellen..."));
    cmdDiplomaInstellen->setObjectName("cmdDiplomaInstellen");
    cmdDiplomaInstellen->setAutoDefault(false);
    cmdDiplomaInstellen->setFocusPolicy(Qt::ClickFocus);
    connect(cmdDiplomaInstellen, &QPushButton::clicked, this,
            &Diplomalijst::cmdDiplomaInstellen_Click);
    auto* vak = new QVBoxLayout(this);
    vak->setContentsMargins(0, 0, 0, 0);
    vak->addWidget(kop);
    vak->addWidget(lstDiplomas, 1);
    vak->addWidget(cmdDiplomaInstellen);
}

Diplomalijst::~Diplomalijst() = default;

void Diplomalijst::Toon(std::optional<qint64> kind, std::optional<qint64> klas)
{
    lstDiplomas->clear();
    if (Slot && !Slot->Mag(Toegang::Handeling::Overzicht))
        return;
    const auto diplomas = kind   ? Register->VanKind(*kind)
                          : klas ? Register->VanKlas(*klas)
                                 : Register->Alle();
    const QLocale taal(QLocale::Dutch, QLocale::Belgium);
    for (const auto& d : diplomas.value_or(QList<Diplomaregister::Diploma>())) {
        const Diplomainstelling instelling = UitTekst(d.Instelling);
        auto* rij = new QTreeWidgetItem(
            {d.Naam,
             taal.toString(QDateTime::fromMSecsSinceEpoch(d.TijdstipMs),
                           QStringLiteral("d-M-yyyy HH:mm")),
             instelling.TafelTekst() + QStringLiteral(", ") + instelling.SoortTekst(),
             QStringLiteral("%1 / %2").arg(d.Juist).arg(d.Sommen), Duur(d.DuurMs),
             d.Geslaagd ? QStringLiteral("ja") : QStringLiteral("nee")});
        rij->setToolTip(2, instelling.Omschrijving());
        lstDiplomas->addTopLevelItem(rij);
    }
}

void Diplomalijst::cmdDiplomaInstellen_Click()
{
    // A setting for the whole class: the teacher's, behind her lock.
    if (Slot && !Slot->Mag(Toegang::Handeling::Diplomatoets))
        return;
    const Diplomainstelling nu = UitTekst(Register->Instelling(Sleutel).value_or(QString()));
    const std::optional<Diplomainstelling> nieuw = Vraag(this, nu);
    // Written through a register of its own, which makes the store where there is none yet.
    if (nieuw)
        Diplomaregister(Instellingen)
            .ZetInstelling(
                Sleutel,
                QString::fromUtf8(
                    QJsonDocument(nieuw->Geordend().NaarJson()).toJson(QJsonDocument::Compact)));
}
