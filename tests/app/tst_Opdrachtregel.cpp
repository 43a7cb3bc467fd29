/*
 * Tests how Opdrachtregel::Lees turns an argument list into a kind of run, the export file and one
 * child's name, and that a message is filled exactly when the kind is Fout. The rows show the
 * rules. --csv needs --voortgang and a non-empty file, given either as the next argument or after
 * "=". --nieuw-wachtwoord and --bijwerken also need --voortgang and cannot be combined with --csv.
 * --naam only goes with the export. No option may be given twice. Each row also checks that
 * VraagtCsv and ZonderVenster agree with the raw arguments, whatever Lees decided.
 */
#include "app/Opdrachtregel.h"

#include <QtTest>

using Soort = Opdrachtregel::Soort;
// Registers the enum with Qt's meta-type system, so addColumn<Soort> and QFETCH can hold it.
Q_DECLARE_METATYPE(Opdrachtregel::Soort)

// The command line: play, the overview, or the export without a window.
class tst_Opdrachtregel : public QObject
{
    Q_OBJECT
private slots:
    void lees_data();
    void lees();
    void naam_data();
    void naam();
};

void tst_Opdrachtregel::lees_data()
{
    QTest::addColumn<QStringList>("argumenten");
    QTest::addColumn<Soort>("soort");
    QTest::addColumn<QString>("bestand");
    // VraagtCsv is judged on the raw arguments: it is true in every row where --csv appears in
    // either form, even when Lees rejects the line, as in "csv zonder bestand".
    QTest::addColumn<bool>("vraagtCsv");
    QTest::newRow("niets: spelen") << QStringList{} << Soort::Spelen << "" << false;
    QTest::newRow("overzicht") << QStringList{"--voortgang"} << Soort::Voortgang << "" << false;
    QTest::newRow("export") << QStringList{"--voortgang", "--csv", "uit.csv"} << Soort::Csv
                            << "uit.csv" << true;
    QTest::newRow("export, andere volgorde") << QStringList{"--csv", "/tmp/a b.csv", "--voortgang"}
                                             << Soort::Csv << "/tmp/a b.csv" << true;
    QTest::newRow("export met =") << QStringList{"--voortgang", "--csv=x.csv"} << Soort::Csv
                                  << "x.csv" << true;
    // The argument after --csv is taken as the file even when it starts with "-".
    QTest::newRow("bestand dat met - begint")
        << QStringList{"--voortgang", "--csv", "-"} << Soort::Csv << "-" << true;
    QTest::newRow("hulp") << QStringList{"--help"} << Soort::Hulp << "" << false;
    // From here on, rows that must fail. Bestand is left empty in them and is not compared.
    QTest::newRow("csv zonder bestand")
        << QStringList{"--voortgang", "--csv"} << Soort::Fout << "" << true;
    QTest::newRow("csv met leeg bestand")
        << QStringList{"--voortgang", "--csv="} << Soort::Fout << "" << true;
    QTest::newRow("csv zonder overzicht")
        << QStringList{"--csv", "x.csv"} << Soort::Fout << "" << true;
    QTest::newRow("twee keer csv")
        << QStringList{"--voortgang", "--csv", "a", "--csv", "b"} << Soort::Fout << "" << true;
    QTest::newRow("nieuw wachtwoord") << QStringList{"--voortgang", "--nieuw-wachtwoord"}
                                      << Soort::NieuwWachtwoord << "" << false;
    QTest::newRow("nieuw wachtwoord zonder overzicht")
        << QStringList{"--nieuw-wachtwoord"} << Soort::Fout << "" << false;
    // Both flags are present here, so VraagtCsv is still true although the kind is Fout.
    QTest::newRow("nieuw wachtwoord met export")
        << QStringList{"--voortgang", "--nieuw-wachtwoord", "--csv", "x.csv"} << Soort::Fout << ""
        << true;
    QTest::newRow("tabellen bijwerken")
        << QStringList{"--voortgang", "--bijwerken"} << Soort::Bijwerken << "" << false;
    QTest::newRow("bijwerken zonder overzicht")
        << QStringList{"--bijwerken"} << Soort::Fout << "" << false;
    QTest::newRow("bijwerken met export")
        << QStringList{"--voortgang", "--bijwerken", "--csv", "x.csv"} << Soort::Fout << ""
        << true;
    // One letter short is an unknown option, not a shortened one; a word without dashes is refused
    // as well.
    QTest::newRow("onbekend") << QStringList{"--voortgan"} << Soort::Fout << "" << false;
    QTest::newRow("los woord") << QStringList{"voortgang"} << Soort::Fout << "" << false;
}

void tst_Opdrachtregel::lees()
{
    QFETCH(QStringList, argumenten);
    QFETCH(Soort, soort);
    const Opdrachtregel uit = Opdrachtregel::Lees(argumenten);
    QCOMPARE(uit.Opdracht, soort);
    // The file is only checked for Csv; the empty file column of the other rows is never compared.
    if (soort == Soort::Csv)
        QTEST(uit.Bestand, "bestand");
    // A message is filled exactly when Lees fails, and left empty for every accepted line.
    QCOMPARE(uit.Melding.isEmpty(), soort != Soort::Fout);
    QTEST(Opdrachtregel::VraagtCsv(argumenten), "vraagtCsv");
    // ZonderVenster must hold exactly when --csv, --nieuw-wachtwoord or --bijwerken is present,
    // even on a failed line: "--nieuw-wachtwoord" alone gives Fout yet still runs without a
    // window.
    QCOMPARE(Opdrachtregel::ZonderVenster(argumenten),
             Opdrachtregel::VraagtCsv(argumenten) ||
                 argumenten.contains(QStringLiteral("--nieuw-wachtwoord")) ||
                 argumenten.contains(QStringLiteral("--bijwerken")));
}

// One child's answers: --naam with the export only, once, not empty.
void tst_Opdrachtregel::naam_data()
{
    QTest::addColumn<QStringList>("argumenten");
    QTest::addColumn<Soort>("soort");
    QTest::addColumn<QString>("naam");
    QTest::newRow("zonder naam: alle kinderen")
        << QStringList{"--voortgang", "--csv", "a.csv"} << Soort::Csv << "";
    QTest::newRow("een kind") << QStringList{"--voortgang", "--csv", "a.csv", "--naam", "Piet"}
                              << Soort::Csv << "Piet";
    QTest::newRow("met =, spatie in de naam")
        << QStringList{"--naam=Anna de Vries", "--voortgang", "--csv=a.csv"} << Soort::Csv
        << "Anna de Vries";
    QTest::newRow("naam die met - begint")
        << QStringList{"--voortgang", "--csv", "a.csv", "--naam", "-x"} << Soort::Csv << "-x";
    QTest::newRow("naam zonder export")
        << QStringList{"--voortgang", "--naam", "Piet"} << Soort::Fout << "";
    QTest::newRow("naam zonder naam")
        << QStringList{"--voortgang", "--csv", "a.csv", "--naam"} << Soort::Fout << "";
    // A name of blanks counts as empty and is refused.
    QTest::newRow("lege naam") << QStringList{"--voortgang", "--csv", "a.csv", "--naam=  "}
                               << Soort::Fout << "";
    QTest::newRow("twee keer naam")
        << QStringList{"--voortgang", "--csv", "a.csv", "--naam", "a", "--naam", "b"} << Soort::Fout
        << "";
}

void tst_Opdrachtregel::naam()
{
    QFETCH(QStringList, argumenten);
    QFETCH(Soort, soort);
    const Opdrachtregel uit = Opdrachtregel::Lees(argumenten);
    QCOMPARE(uit.Opdracht, soort);
    // The name column is only compared when the export is accepted; without --naam it is the empty
    // string.
    if (soort == Soort::Csv)
        QTEST(uit.Naam, "naam");
    QCOMPARE(uit.Melding.isEmpty(), soort != Soort::Fout);
}

// No QApplication is made, as parsing needs no GUI.
QTEST_APPLESS_MAIN(tst_Opdrachtregel)
#include "tst_Opdrachtregel.moc"
