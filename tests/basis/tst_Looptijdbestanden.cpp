#include "basis/Paden.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QtEndian>
#include <QtTest>

#include <array>
#include <cmath>
#include <map>

// Every picture, sound, tune and help text that the program loads must be present beside
// it and readable in its own format; these checks guard the committed files.
class tst_Looptijdbestanden : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void plaatjesLadenInHunFormaatEnMaat_data();
    void plaatjesLadenInHunFormaatEnMaat();
    void grotePlaatjesZijnHetPlaatjeInMeerDetail_data();
    void grotePlaatjesZijnHetPlaatjeInMeerDetail();
    void elkPlaatjeHeeftZijnGroteNaast();
    void plaatjesVanEenReeksVerschillen_data();
    void plaatjesVanEenReeksVerschillen();
    void geluidenZijnKortePcmWave_data();
    void geluidenZijnKortePcmWave();
    void deuntjesHebbenMelodieEnBegeleiding_data();
    void deuntjesHebbenMelodieEnBegeleiding();
    void hulpteksten_data();
    void hulpteksten();
    void programmaIcoon_data();
    void programmaIcoon();
};

namespace
{

QByteArray LeesBestand(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

quint32 Be32(const QByteArray& d, qsizetype i)
{
    return qFromBigEndian<quint32>(d.constData() + i);
}

quint16 Be16(const QByteArray& d, qsizetype i)
{
    return qFromBigEndian<quint16>(d.constData() + i);
}

struct Wave {
    QString fout; // empty when the file is a valid PCM WAVE
    int kanalen = 0;
    int frequentie = 0;
    int bits = 0;
    double seconden = 0;
    int piek = 0;
};

Wave LeesWave(const QByteArray& d)
{
    Wave w;
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE") {
        w.fout = "geen RIFF/WAVE";
        return w;
    }
    bool fmtGezien = false;
    qsizetype i = 12;
    while (i + 8 <= d.size()) {
        const QByteArray id = d.mid(i, 4);
        const quint32 lengte = qFromLittleEndian<quint32>(d.constData() + i + 4);
        const qsizetype inhoud = i + 8;
        if (inhoud + qsizetype(lengte) > d.size()) {
            w.fout = "afgebroken blok " + QString::fromLatin1(id);
            return w;
        }
        if (id == "fmt ") {
            if (qFromLittleEndian<quint16>(d.constData() + inhoud) != 1) {
                w.fout = "geen PCM";
                return w;
            }
            w.kanalen = qFromLittleEndian<quint16>(d.constData() + inhoud + 2);
            w.frequentie = int(qFromLittleEndian<quint32>(d.constData() + inhoud + 4));
            w.bits = qFromLittleEndian<quint16>(d.constData() + inhoud + 14);
            fmtGezien = true;
        } else if (id == "data") {
            if (!fmtGezien || w.kanalen == 0 || w.bits != 16) {
                w.fout = "data zonder bruikbaar fmt-blok";
                return w;
            }
            w.seconden = double(lengte) / (w.frequentie * w.kanalen * 2);
            for (qsizetype p = inhoud; p + 1 < inhoud + qsizetype(lengte); p += 2)
                w.piek = qMax(w.piek, qAbs(int(qFromLittleEndian<qint16>(d.constData() + p))));
            return w;
        }
        i = inhoud + lengte + (lengte & 1);
    }
    w.fout = "geen data-blok";
    return w;
}

struct Midi {
    QString fout;
    int formaat = 0;
    int sporen = 0;
    int sporenMetNoten = 0;
    double seconden = 0;
};

quint32 LeesVarLen(const QByteArray& d, qsizetype& i, qsizetype einde)
{
    quint32 waarde = 0;
    for (int n = 0; n < 4 && i < einde; ++n) {
        const auto b = quint8(d[i++]);
        waarde = (waarde << 7) | (b & 0x7F);
        if (!(b & 0x80))
            break;
    }
    return waarde;
}

// Reads every track: counts the tracks that sound notes and turns the last tick into
// seconds through the tempo changes, wherever in the file they stand.
Midi LeesMidi(const QByteArray& d)
{
    Midi m;
    if (d.size() < 14 || !d.startsWith("MThd") || Be32(d, 4) != 6) {
        m.fout = "geen MThd";
        return m;
    }
    m.formaat = Be16(d, 8);
    const int aantal = Be16(d, 10);
    const int deling = Be16(d, 12);
    if (deling <= 0 || (deling & 0x8000)) {
        m.fout = "geen maatslag-indeling";
        return m;
    }
    std::map<quint64, quint32> tempos{{0, 500000}};
    quint64 laatsteTik = 0;
    qsizetype i = 14;
    for (int s = 0; s < aantal; ++s) {
        if (i + 8 > d.size() || d.mid(i, 4) != "MTrk") {
            m.fout = QString("spoor %1 ontbreekt").arg(s);
            return m;
        }
        const qsizetype einde = i + 8 + Be32(d, i + 4);
        if (einde > d.size()) {
            m.fout = QString("spoor %1 afgebroken").arg(s);
            return m;
        }
        i += 8;
        quint64 tik = 0;
        quint8 status = 0;
        int noten = 0;
        while (i < einde) {
            tik += LeesVarLen(d, i, einde);
            if (i >= einde)
                break;
            auto b = quint8(d[i]);
            if (b & 0x80) {
                status = b;
                ++i;
            }
            if (status == 0xFF) {
                const auto soort = quint8(d[i++]);
                const quint32 lengte = LeesVarLen(d, i, einde);
                if (soort == 0x51 && lengte == 3)
                    tempos[tik] = (quint32(quint8(d[i])) << 16) | (quint32(quint8(d[i + 1])) << 8) |
                                  quint8(d[i + 2]);
                i += lengte;
            } else if (status == 0xF0 || status == 0xF7) {
                i += LeesVarLen(d, i, einde);
            } else {
                const int soort = status & 0xF0;
                const int bytes = (soort == 0xC0 || soort == 0xD0) ? 1 : 2;
                if (soort == 0x90 && i + 1 < einde && quint8(d[i + 1]) > 0)
                    ++noten;
                i += bytes;
            }
        }
        laatsteTik = qMax(laatsteTik, tik);
        if (noten > 0)
            ++m.sporenMetNoten;
        ++m.sporen;
        i = einde;
    }
    quint64 vorigeTik = 0;
    quint32 tempo = 500000;
    for (const auto& [tik, nieuw] : tempos) {
        if (tik > laatsteTik)
            break;
        m.seconden += double(tik - vorigeTik) * tempo / deling / 1e6;
        vorigeTik = tik;
        tempo = nieuw;
    }
    m.seconden += double(laatsteTik - vorigeTik) * tempo / deling / 1e6;
    return m;
}

// The share of pixels one sees through for the greater part: in a GIF the see-through
// colour, in a PNG with soft edges what the GIF's drawing makes see-through too (less than
// 110 of 255 cover), the outer part of an edge and a faint shadow.
double DeelDoorzichtig(const QImage& beeld)
{
    qint64 doorzichtig = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (qAlpha(beeld.pixel(x, y)) < 110)
                ++doorzichtig;
    return double(doorzichtig) / (qint64(beeld.width()) * beeld.height());
}

struct Plaatje {
    QString naam;
    QSize maat; // at design size
    bool doorzichtig;
};

QList<Plaatje> Plaatjes()
{
    QList<Plaatje> lijst = {
        {"leraar.gif", {500, 560}, true},      {"leerling.gif", {320, 400}, true},
        {"chronometer.gif", {185, 181}, true}, {"vraagteken1.gif", {240, 420}, true},
        {"rekensom.gif", {184, 202}, false},   {"rekensom2.gif", {184, 202}, false},
        {"goochelaar.gif", {297, 537}, true},  {"goochelaar2.gif", {297, 537}, true},
        {"goochelaar3.gif", {561, 537}, true}, {"manmethond.gif", {281, 521}, true},
        {"goed.gif", {169, 161}, true},        {"fout.gif", {169, 161}, true},
        {"kasteel1.jpg", {801, 537}, false},   {"kasteel2.jpg", {801, 537}, false},
        {"kasteel3.jpg", {785, 537}, false},   {"kasteel4.jpg", {785, 537}, false},
    };
    for (int i = 1; i <= 5; ++i)
        lijst.append({QString("ballonB%1B.gif").arg(i), {145, 185}, true});
    for (int i = 1; i <= 4; ++i)
        lijst.append({QString("hoed%1B.gif").arg(i), {129, 129}, true});
    for (int i = 1; i <= 10; ++i)
        lijst.append({QString("dieren%1.jpg").arg(i), {481, 457}, false});
    return lijst;
}

// The larger drawing of a picture lies beside it: kasteel1.jpg at 2 is kasteel1@2x.jpg.
QString GrootBestand(const QString& naam, int schaal)
{
    const qsizetype punt = naam.lastIndexOf('.');
    return naam.left(punt) + QString("@%1x").arg(schaal) + naam.mid(punt);
}

// A figure on a see-through ground is drawn larger with soft edges: leraar.gif at 2 is
// leraar@2x.png.
QString ZachtBestand(const QString& naam, int schaal)
{
    return GrootBestand(naam.left(naam.lastIndexOf('.')) + ".png", schaal);
}

QImage LeesPlaatje(const QString& bestand, QByteArray* formaat = nullptr)
{
    QImageReader lezer(Paden::Bestand("/Beeld", "/" + bestand));
    lezer.setDecideFormatFromContent(true);
    if (formaat)
        *formaat = lezer.format();
    const QImage beeld = lezer.read();
    // A palette picture as plain colours: Qt's threaded smooth scaling of a palette picture
    // with see-through colours crashes.
    return beeld.format() == QImage::Format_Indexed8 && beeld.hasAlphaChannel()
               ? beeld.convertToFormat(QImage::Format_ARGB32)
               : beeld;
}

// See-through pixels count as the light ground the pictures stand on.
QImage OpGrond(const QImage& beeld)
{
    QImage uit(beeld.size(), QImage::Format_RGB32);
    uit.fill(QColor(214, 230, 244));
    QPainter schilder(&uit);
    schilder.drawImage(QRect(QPoint(0, 0), beeld.size()), beeld);
    schilder.end();
    return uit;
}

// Root mean square difference of two pictures of one size, from 0 (equal) to 1.
double Verschil(const QImage& a, const QImage& b)
{
    const QImage va = OpGrond(a), vb = OpGrond(b);
    double som = 0;
    for (int y = 0; y < va.height(); ++y)
        for (int x = 0; x < va.width(); ++x) {
            const QRgb p = va.pixel(x, y), q = vb.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                som += double(d) * d;
        }
    return std::sqrt(som / (3.0 * va.width() * va.height())) / 255.0;
}

// The largest difference of the two pictures' average red, green or blue, 0 to 255.
double KleurVerschil(const QImage& a, const QImage& b)
{
    auto gemiddelde = [](const QImage& beeld) {
        const QImage vlak = OpGrond(beeld);
        std::array<double, 3> som{};
        for (int y = 0; y < vlak.height(); ++y)
            for (int x = 0; x < vlak.width(); ++x) {
                const QRgb p = vlak.pixel(x, y);
                som[0] += qRed(p);
                som[1] += qGreen(p);
                som[2] += qBlue(p);
            }
        for (double& kanaal : som)
            kanaal /= double(vlak.width()) * vlak.height();
        return som;
    };
    const auto ka = gemiddelde(a), kb = gemiddelde(b);
    double grootste = 0;
    for (int i = 0; i < 3; ++i)
        grootste = qMax(grootste, qAbs(ka[i] - kb[i]));
    return grootste;
}

} // namespace

void tst_Looptijdbestanden::initTestCase()
{
    QApplication::setStyle("Fusion");
}

// Each picture loads as its own format, at the size of the box that shows it; pictures
// that stand on a background have a see-through colour, the rest are full pictures.
void tst_Looptijdbestanden::plaatjesLadenInHunFormaatEnMaat_data()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<QSize>("maat");
    QTest::addColumn<bool>("doorzichtig");
    for (const Plaatje& p : Plaatjes())
        QTest::newRow(qPrintable(p.naam)) << p.naam << p.maat << p.doorzichtig;
}

void tst_Looptijdbestanden::plaatjesLadenInHunFormaatEnMaat()
{
    QFETCH(QString, bestand);
    QFETCH(QSize, maat);
    QFETCH(bool, doorzichtig);

    const QString pad = Paden::Bestand("/Beeld", "/" + bestand);
    QVERIFY2(QFile::exists(pad), qPrintable(pad));
    QImageReader lezer(pad);
    lezer.setDecideFormatFromContent(true);
    const QByteArray verwacht = bestand.endsWith(".gif") ? "gif" : "jpeg";
    QCOMPARE(lezer.format(), verwacht);
    const QImage beeld = lezer.read();
    QVERIFY2(!beeld.isNull(), qPrintable(lezer.errorString()));
    QCOMPARE(beeld.size(), maat);
    if (doorzichtig) {
        QVERIFY(beeld.hasAlphaChannel());
        const double deel = DeelDoorzichtig(beeld);
        // a figure on a see-through ground: neither an opaque block nor an empty sheet
        QVERIFY2(deel > 0.1 && deel < 0.9, qPrintable(QString::number(deel)));
    } else {
        QVERIFY(!beeld.hasAlphaChannel() || DeelDoorzichtig(beeld) == 0.0);
    }
}

// For sharp screens every picture is also drawn at two and three times its size, from
// its own shapes: the same format (a PNG with soft edges for a figure on a see-through
// ground), exactly that many times larger, see-through where the design-size picture is,
// and reduced to design size it is the same picture.
void tst_Looptijdbestanden::grotePlaatjesZijnHetPlaatjeInMeerDetail_data()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<int>("schaal");
    QTest::addColumn<QSize>("maat");
    QTest::addColumn<bool>("doorzichtig");
    for (const Plaatje& p : Plaatjes())
        for (const int schaal : {2, 3})
            QTest::newRow(qPrintable(GrootBestand(p.naam, schaal)))
                << p.naam << schaal << p.maat << p.doorzichtig;
}

void tst_Looptijdbestanden::grotePlaatjesZijnHetPlaatjeInMeerDetail()
{
    QFETCH(QString, bestand);
    QFETCH(int, schaal);
    QFETCH(QSize, maat);
    QFETCH(bool, doorzichtig);

    QByteArray formaat, grootFormaat;
    const QImage klein = LeesPlaatje(bestand, &formaat);
    const QString grootBestand =
        doorzichtig ? ZachtBestand(bestand, schaal) : GrootBestand(bestand, schaal);
    const QImage groot = LeesPlaatje(grootBestand, &grootFormaat);
    QVERIFY2(!groot.isNull(), qPrintable(grootBestand));
    QCOMPARE(grootFormaat, doorzichtig ? QByteArray("png") : formaat);
    QCOMPARE(groot.size(), maat * schaal);
    // the name follows Qt's own convention, so Qt reads the scale from it
    QCOMPARE(groot.devicePixelRatio(), qreal(schaal));
    if (doorzichtig) {
        QVERIFY(groot.hasAlphaChannel());
        // the same figure: as much of it see-through as of the design-size picture
        const double deel = DeelDoorzichtig(groot);
        QVERIFY2(qAbs(deel - DeelDoorzichtig(klein)) < 0.02, qPrintable(QString::number(deel)));
    } else {
        QVERIFY(!groot.hasAlphaChannel() || DeelDoorzichtig(groot) == 0.0);
    }
    // drawn in the same place and colours: reduced, it differs from the design-size
    // picture only at the edges that the larger drawing renders more finely
    const QImage verkleind = groot.scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double verschil = Verschil(klein, verkleind);
    QVERIFY2(verschil < 0.1, qPrintable(QString::number(verschil)));
    const double kleur = KleurVerschil(klein, groot);
    QVERIFY2(kleur < 4, qPrintable(QString::number(kleur)));
}

// No picture lacks its larger drawings, none has two of one size, and no larger drawing
// stands alone.
void tst_Looptijdbestanden::elkPlaatjeHeeftZijnGroteNaast()
{
    const QDir map(Paden::Bestand("/Beeld", ""));
    const QStringList bestanden = map.entryList(QDir::Files);
    QVERIFY(!bestanden.isEmpty());
    const QRegularExpression groot(R"(^(.+)@([23])x(\.\w+)$)");
    for (const QString& b : bestanden) {
        const auto m = groot.match(b);
        if (m.hasMatch()) {
            const bool ontwerp = m.captured(3) == ".png"
                                     ? bestanden.contains(m.captured(1) + ".gif")
                                     : bestanden.contains(m.captured(1) + m.captured(3));
            QVERIFY2(ontwerp, qPrintable(b));
        } else {
            for (int schaal : {2, 3}) {
                const bool eigen = bestanden.contains(GrootBestand(b, schaal));
                const bool zacht = bestanden.contains(ZachtBestand(b, schaal));
                QVERIFY2(eigen != zacht, qPrintable(QString("%1 at %2").arg(b).arg(schaal)));
            }
        }
    }
}

// Pictures that the program picks by number must each be a different picture.
void tst_Looptijdbestanden::plaatjesVanEenReeksVerschillen_data()
{
    QTest::addColumn<QStringList>("bestanden");
    auto reeks = [](const char* sjabloon, int aantal) {
        QStringList lijst;
        for (int i = 1; i <= aantal; ++i)
            lijst << QString(sjabloon).arg(i);
        return lijst;
    };
    QTest::newRow("ballonnen") << reeks("ballonB%1B.gif", 5);
    QTest::newRow("hoeden") << reeks("hoed%1B.gif", 4);
    QTest::newRow("kastelen") << reeks("kasteel%1.jpg", 4);
    QTest::newRow("dieren") << reeks("dieren%1.jpg", 10);
    QTest::newRow("goochelaars") << QStringList{"goochelaar.gif", "goochelaar2.gif",
                                                "goochelaar3.gif"};
}

void tst_Looptijdbestanden::plaatjesVanEenReeksVerschillen()
{
    QFETCH(QStringList, bestanden);
    QList<QByteArray> inhoud;
    for (const QString& b : bestanden) {
        inhoud << LeesBestand(Paden::Bestand("/Beeld", "/" + b));
        QVERIFY2(!inhoud.last().isEmpty(), qPrintable(b));
    }
    for (qsizetype a = 0; a < inhoud.size(); ++a)
        for (qsizetype b = a + 1; b < inhoud.size(); ++b)
            QVERIFY2(inhoud[a] != inhoud[b], qPrintable(bestanden[a] + " = " + bestanden[b]));
}

// The effects are short 16-bit PCM WAVE files that are not silent.
void tst_Looptijdbestanden::geluidenZijnKortePcmWave_data()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::newRow("goed") << "goed2.wav" << 0.2 << 1.0;
    QTest::newRow("fout") << "fout.wav" << 0.2 << 1.0;
    QTest::newRow("applaus") << "applaus2.wav" << 3.0 << 5.0;
}

void tst_Looptijdbestanden::geluidenZijnKortePcmWave()
{
    QFETCH(QString, bestand);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    const QByteArray data = LeesBestand(Paden::Bestand("/Geluid", "/" + bestand));
    QVERIFY2(!data.isEmpty(), qPrintable(bestand));
    const Wave w = LeesWave(data);
    QVERIFY2(w.fout.isEmpty(), qPrintable(w.fout));
    QCOMPARE(w.bits, 16);
    QVERIFY(w.kanalen == 1 || w.kanalen == 2);
    QVERIFY(w.frequentie == 22050 || w.frequentie == 44100);
    QVERIFY2(w.seconden >= minimum && w.seconden <= maximum,
             qPrintable(QString::number(w.seconden)));
    QVERIFY(w.piek > 3000);
}

// Each tune is a type-1 MIDI file with melody and accompaniment on separate tracks,
// lasting 30 to 90 seconds by its own tempo.
void tst_Looptijdbestanden::deuntjesHebbenMelodieEnBegeleiding_data()
{
    QTest::addColumn<QString>("bestand");
    for (const char* naam : {"wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
                             "duits.mid", "singingrain.mid", "pipeswed.mid", "cooleys.mid"})
        QTest::newRow(naam) << QString(naam);
}

void tst_Looptijdbestanden::deuntjesHebbenMelodieEnBegeleiding()
{
    QFETCH(QString, bestand);
    const QByteArray data = LeesBestand(Paden::Bestand("/Geluid", "/" + bestand));
    QVERIFY2(!data.isEmpty(), qPrintable(bestand));
    const Midi m = LeesMidi(data);
    QVERIFY2(m.fout.isEmpty(), qPrintable(m.fout));
    QCOMPARE(m.formaat, 1);
    QVERIFY(m.sporenMetNoten >= 2);
    QVERIFY2(m.seconden >= 30 && m.seconden <= 90, qPrintable(QString::number(m.seconden)));
}

// The help window shows each file line as one centred line in Arial 12 bold in a box
// 525 pixels wide without wrapping, and reads lines ended by CR LF.
void tst_Looptijdbestanden::hulpteksten_data()
{
    QTest::addColumn<QString>("bestand");
    for (const char* naam :
         {"Help.txt", "Help2.txt", "Help3.txt", "Help4.txt", "Help5.txt", "Help6.txt"})
        QTest::newRow(naam) << QString(naam);
}

void tst_Looptijdbestanden::hulpteksten()
{
    QFETCH(QString, bestand);
    const QByteArray data = LeesBestand(Paden::Bestand("/Data", "/" + bestand));
    QVERIFY2(!data.isEmpty(), qPrintable(bestand));
    for (qsizetype i = 0; i < data.size(); ++i) {
        QVERIFY2(quint8(data[i]) < 0x80, "enkel ASCII");
        if (data[i] == '\n')
            QVERIFY2(i > 0 && data[i - 1] == '\r', "LF zonder CR");
        if (data[i] == '\r')
            QVERIFY2(i + 1 < data.size() && data[i + 1] == '\n', "CR zonder LF");
    }
    QVERIFY(data.endsWith("\r\n"));
    const QList<QByteArray> regels = data.chopped(2).split('\n');
    QVERIFY2(regels.size() >= 15 && regels.size() <= 30,
             qPrintable(QString::number(regels.size())));

    QFont letter("Arial", 12);
    letter.setBold(true);
    const QFontMetrics maat(letter);
    for (const QByteArray& regel : regels) {
        const QString tekst = QString::fromLatin1(regel).remove('\r');
        QVERIFY2(maat.horizontalAdvance(tekst) <= 525, qPrintable(tekst));
    }
}

// Each icon installed with the program is a square PNG of the size its name promises.
void tst_Looptijdbestanden::programmaIcoon_data()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<int>("maat");
    QTest::newRow("128") << "zoruduzu.png" << 128;
    QTest::newRow("48") << "zoruduzu-48.png" << 48;
    QTest::newRow("64") << "zoruduzu-64.png" << 64;
    QTest::newRow("256") << "zoruduzu-256.png" << 256;
}

void tst_Looptijdbestanden::programmaIcoon()
{
    QFETCH(QString, bestand);
    QFETCH(int, maat);
    const QString pad = QFINDTESTDATA("../../app/" + bestand);
    QVERIFY(!pad.isEmpty());
    QImageReader lezer(pad);
    QCOMPARE(lezer.format(), QByteArray("png"));
    const QImage beeld = lezer.read();
    QCOMPARE(beeld.size(), QSize(maat, maat));
}

QTEST_MAIN(tst_Looptijdbestanden)
#include "tst_Looptijdbestanden.moc"
