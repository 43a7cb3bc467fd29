#include "basis/Etiket.h"
#include "basis/Kleuren.h"
#include "basis/Opmaak.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class tst_Opmaak : public QObject
{
    Q_OBJECT
private slots:
    void kleurenHebbenRoodInDeLaagsteByte_data();
    void kleurenHebbenRoodInDeLaagsteByte();
    void twipsWordenPixels();
    void tabelMaaktBesturingenMetNaamPlaatsEnLetter();
    void vroegereRijLigtBovenEnVenstersBovenLichteBesturingen();
    void zelfMaatLabelGroeitMetZijnTekst();
};

// &H00BBGGRR values must come out with red taken from the lowest byte.
void tst_Opmaak::kleurenHebbenRoodInDeLaagsteByte_data()
{
    QTest::addColumn<quint32>("bbggrr");
    QTest::addColumn<QColor>("verwacht");
    QTest::newRow("rood") << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("blauw") << 0x00FF0000u << QColor(0, 0, 255);
    QTest::newRow("perzik") << 0x00C0E0FFu << QColor(255, 224, 192);
    QTest::newRow("donkerblauw") << 0x00C00000u << QColor(0, 0, 192);
}

void tst_Opmaak::kleurenHebbenRoodInDeLaagsteByte()
{
    QFETCH(quint32, bbggrr);
    QFETCH(QColor, verwacht);
    QCOMPARE(Kleuren::Kleur(bbggrr), verwacht);
}

void tst_Opmaak::twipsWordenPixels()
{
    QCOMPARE(Kleuren::NaarPixels(1455), 97);
    QCOMPARE(Kleuren::NaarPixels(7455), 497);
    QCOMPARE(Kleuren::NaarPixels(0), 0);
}

void tst_Opmaak::tabelMaaktBesturingenMetNaamPlaatsEnLetter()
{
    QWidget scherm;
    using S = Besturing::Soort;
    Opmaak::PasToe(&scherm, {
        Besturing("fraInstellen", S::Kader).Op(480, 120).Maat(2895, 3615).Tekst("Instellingen"),
        Besturing("txtTafel", S::Tekstvak).In("fraInstellen").Op(1920, 840).Maat(555, 525)
            .Tekst("5").Letter(18, Besturing::Vet).AlleenLezen().MaxLengte(2),
        Besturing("cmdStart", S::Knop).Op(960, 120).Maat(1935, 795).Tekst("Starten")
            .Achtergrond(0x0000FF00).Verborgen(),
        Besturing("img02", S::Afbeelding).Maat(12015, 8055).VasteRand(),
    });
    auto* tafel = Opmaak::Vind<QLineEdit>(&scherm, "txtTafel");
    QCOMPARE(tafel->parentWidget()->objectName(), QString("fraInstellen"));
    QCOMPARE(tafel->geometry(), QRect(128, 56, 37, 35));
    QCOMPARE(tafel->text(), QString("5"));
    QVERIFY(tafel->isReadOnly());
    QCOMPARE(tafel->maxLength(), 2);
    QCOMPARE(tafel->font().family(), QString("Arial"));
    QVERIFY(tafel->font().bold());
    auto* start = Opmaak::Vind<QPushButton>(&scherm, "cmdStart");
    QVERIFY(start->isHidden());
    QCOMPARE(start->palette().color(QPalette::Button), QColor(0, 255, 0));
    auto* prent = Opmaak::Vind<QLabel>(&scherm, "img02");
    QCOMPARE(prent->frameStyle(), int(QFrame::Box | QFrame::Plain));
}

void tst_Opmaak::vroegereRijLigtBovenEnVenstersBovenLichteBesturingen()
{
    QWidget scherm;
    using S = Besturing::Soort;
    Opmaak::PasToe(&scherm, {
        Besturing("lblBoven", S::Label).Maat(1500, 1500),
        Besturing("imgOnder", S::Afbeelding).Maat(1500, 1500),
        Besturing("cmdKnop", S::Knop).Maat(1500, 1500),
    });
    const auto volgorde = scherm.children(); // bottom first
    QStringList namen;
    for (QObject* kind : volgorde)
        namen << kind->objectName();
    QCOMPARE(namen, QStringList({"imgOnder", "lblBoven", "cmdKnop"}));
}

void tst_Opmaak::zelfMaatLabelGroeitMetZijnTekst()
{
    QWidget scherm;
    Opmaak::PasToe(&scherm, {Besturing("lblNaam", Besturing::Soort::Label)
                                 .Op(5520, 6000).Maat(300, 510).Letter(21.75, Besturing::Vet)
                                 .ZelfMaat()});
    auto* naam = Opmaak::Vind<Etiket>(&scherm, "lblNaam");
    naam->setText("Maximiliaan-Alexander");
    QVERIFY(naam->width() >= naam->sizeHint().width());
    QCOMPARE(naam->x(), 368);
    naam->setText("<b>x</b>");
    QCOMPARE(naam->textFormat(), Qt::PlainText);
}

QTEST_MAIN(tst_Opmaak)
#include "tst_Opmaak.moc"
