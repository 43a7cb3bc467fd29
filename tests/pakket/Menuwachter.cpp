#include "Menuwachter.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace
{

// The teacher and the six tiles: each shows a GIF from Beeld/ once the menu has loaded.
const char* const Plaatjes[] = {"imgMenu",  "img01(0)", "img01(1)", "img01(2)",
                                "img01(3)", "img01(4)", "img01(5)"};

void Start()
{
    new Menuwachter(QCoreApplication::instance());
}

} // namespace

// Runs as the program's QApplication is made, before its first window.
Q_COREAPP_STARTUP_FUNCTION(Start)

Menuwachter::Menuwachter(QObject* ouder) : QObject(ouder)
{
    connect(&Klok, &QTimer::timeout, this, &Menuwachter::Kijk);
    Klok.start(100);
}

void Menuwachter::Kijk()
{
    QWidget* menu = nullptr;
    for (QWidget* venster : QApplication::topLevelWidgets())
        if (venster->objectName() == QLatin1String("frmMenu") && venster->isVisible())
            menu = venster;
    if (!menu)
        return;
    Klok.stop();
    for (const char* naam : Plaatjes) {
        const auto* beeld = menu->findChild<QLabel*>(QLatin1String(naam));
        if (!beeld || beeld->pixmap().isNull()) {
            std::printf("menu zonder plaatje in %s\n", naam);
            std::fflush(stdout);
            QCoreApplication::exit(3);
            return;
        }
    }
    std::printf("menu getoond\n");
    std::fflush(stdout);
    auto* sluiten = menu->findChild<QWidget*>(QStringLiteral("imgSluiten"));
    if (!sluiten) {
        QCoreApplication::exit(4);
        return;
    }
    QTest::mouseClick(sluiten, Qt::LeftButton);
}
