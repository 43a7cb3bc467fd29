#include "voortgang/frmRapport.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

frmRapport::Vragen frmRapport::GewoneVragen()
{
    Vragen vragen;
    vragen.KiesBestand = [](QWidget* ouder, const QString& voorstel) {
        return QFileDialog::getSaveFileName(ouder, QStringLiteral("Opslaan als PDF"), voorstel,
                                            QStringLiteral("PDF-bestanden (*.pdf)"));
    };
    vragen.Afdrukken = [](QWidget* ouder, QPrinter& printer) {
        QPrintDialog dialoog(&printer, ouder);
        dialoog.setWindowTitle(QStringLiteral("Afdrukken"));
        return dialoog.exec() == QDialog::Accepted;
    };
    vragen.Meld = [](QWidget* ouder, const QString& tekst) {
        QMessageBox melding(QMessageBox::Information, QStringLiteral("Rapport"), tekst,
                            QMessageBox::Ok, ouder);
        melding.setTextFormat(Qt::PlainText);
        melding.exec();
    };
    return vragen;
}

frmRapport::frmRapport(Ouderrapport::Gegevens gegevens, Vragen vragen, QWidget* ouder)
    : QDialog(ouder), Gegevens(std::move(gegevens)), Vraag(std::move(vragen))
{
    setObjectName(QStringLiteral("frmRapport"));
    setWindowTitle(QStringLiteral("ZORUDUZU - Rapport voor thuis"));
    auto* uitleg = new QLabel(QStringLiteral("Een rapport van %1 voor thuis: de tafels in kleur, "
                                             "de sommen om te oefenen en het verloop per tafel, "
                                             "op een of twee A4-bladen.")
                                  .arg(Gegevens.Naam.left(60)));
    uitleg->setObjectName(QStringLiteral("lblUitleg"));
    uitleg->setTextFormat(Qt::PlainText);
    uitleg->setWordWrap(true);
    auto* afdrukken = new QPushButton(QStringLiteral("&Afdrukken"));
    afdrukken->setObjectName(QStringLiteral("cmdAfdrukken"));
    auto* pdf = new QPushButton(QStringLiteral("&Opslaan als PDF"));
    pdf->setObjectName(QStringLiteral("cmdPdf"));
    auto* sluiten = new QPushButton(QStringLiteral("&Sluiten"));
    sluiten->setObjectName(QStringLiteral("cmdSluiten"));
    for (QPushButton* knop : {afdrukken, pdf, sluiten})
        knop->setAutoDefault(false);
    connect(afdrukken, &QPushButton::clicked, this, &frmRapport::cmdAfdrukken_Click);
    connect(pdf, &QPushButton::clicked, this, &frmRapport::cmdPdf_Click);
    connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(afdrukken);
    knoppen->addWidget(pdf);
    knoppen->addWidget(sluiten);
    auto* alles = new QVBoxLayout(this);
    alles->addWidget(uitleg);
    alles->addLayout(knoppen);
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

void frmRapport::cmdAfdrukken_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("ZORUDUZU - rapport"));
    Ouderrapport::RichtIn(printer);
    if (!Vraag.Afdrukken(this, printer))
        return;
    if (Ouderrapport::Teken(printer, Gegevens) == 0)
        Vraag.Meld(this, QStringLiteral("Het rapport kon niet afgedrukt worden."));
}

void frmRapport::cmdPdf_Click()
{
    // A file name without the child's name: it may hold anything a child typed.
    const QString voorstel =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("rapport-%1.pdf")
                          .arg(Gegevens.Datum.toString(QStringLiteral("yyyy-MM-dd"))));
    const QString pad = Vraag.KiesBestand(this, voorstel);
    if (pad.isEmpty())
        return;
    QString fout;
    if (!Ouderrapport::NaarPdf(pad, Gegevens, fout)) {
        Vraag.Meld(this, QStringLiteral("Het rapport kon niet bewaard worden: %1").arg(fout));
        return;
    }
    Vraag.Meld(this, QStringLiteral("Het rapport staat in %1.").arg(pad));
}
