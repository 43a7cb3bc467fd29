#pragma once

#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QtTest>

// What the tests of the question-series games (1, 2 and 4) share.

// The four cells of row `index` of the screen's result list; empty when there is none.
inline QStringList Resultaatrij(const QWidget* scherm, int index)
{
    const QTreeWidgetItem* rij =
        scherm->findChild<QTreeWidget*>(QStringLiteral("lstOefeningen"))->topLevelItem(index);
    if (!rij)
        return {};
    return {rij->text(0), rij->text(1), rij->text(2), rij->text(3)};
}

// The two ends of a series as data rows: all ten right, and `fouten` wrong, each with the
// title and the first sentence of its end box.
inline void EindeVanDeReeksData(int fouten)
{
    QTest::addColumn<int>("fouten");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("melding");
    QTest::newRow("tien juist") << 0 << "PROFICIAT !"
                                << "Je hebt alle 10 oefeningen JUIST opgelost.";
    QTest::addRow("%d fout", fouten) << fouten << "EINDE VAN DE REEKS OEFENINGEN."
                                     << "Je maakte 10 oefeningen.";
}
