#include "Midikeuzes.h"

#include <QFile>
#include <QtTest>

#include <stdexcept>

namespace
{

using Keuzes = std::set<Midikeuzes::Voorinstelling>;
// One event of a track: ticks since the one before, then its bytes.
using Gebeurtenis = std::pair<int, std::vector<std::uint8_t>>;
using Spoor = std::vector<Gebeurtenis>;

void Groot32(std::vector<std::uint8_t>& doel, std::uint32_t n)
{
    for (int i = 3; i >= 0; --i)
        doel.push_back(std::uint8_t(n >> (8 * i)));
}

std::vector<std::uint8_t> Midi(const std::vector<Spoor>& sporen)
{
    std::vector<std::uint8_t> midi{'M', 'T', 'h', 'd'};
    Groot32(midi, 6);
    midi.insert(midi.end(), {0, 1, 0, std::uint8_t(sporen.size()), 0, 96});
    for (const Spoor& spoor : sporen) {
        std::vector<std::uint8_t> inhoud;
        for (const auto& [wacht, bytes] : spoor) {
            inhoud.push_back(std::uint8_t(wacht)); // below 128: one byte
            inhoud.insert(inhoud.end(), bytes.begin(), bytes.end());
        }
        inhoud.insert(inhoud.end(), {0, 0xFF, 0x2F, 0});
        midi.insert(midi.end(), {'M', 'T', 'r', 'k'});
        Groot32(midi, std::uint32_t(inhoud.size()));
        midi.insert(midi.end(), inhoud.begin(), inhoud.end());
    }
    return midi;
}

std::vector<std::uint8_t> LeesBestand(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray inhoud = f.readAll();
    return std::vector<std::uint8_t>(inhoud.begin(), inhoud.end());
}

} // namespace

Q_DECLARE_METATYPE(Spoor)
Q_DECLARE_METATYPE(std::vector<Spoor>)
Q_DECLARE_METATYPE(Keuzes)

class tst_Midikeuzes : public QObject
{
    Q_OBJECT
private slots:
    void keuzes_data();
    void keuzes();
    void afgebrokenBestandValtOp();
    void deuntjesKiezenZestienInstrumenten();
};

// The presets a tune's notes can sound on, as FluidSynth's player sends the events: the
// program of a channel, the reset's program 0 for a note no program change surely precedes,
// the drum bank on channel 10 and a bank select on the others.
void tst_Midikeuzes::keuzes_data()
{
    QTest::addColumn<std::vector<Spoor>>("sporen");
    QTest::addColumn<Keuzes>("verwacht");
    const std::vector<std::uint8_t> noot{0x90, 60, 100};
    QTest::newRow("programma, dan noot")
        << std::vector<Spoor>{{{0, {0xC0, 40}}, {0, noot}}} << Keuzes{{0, 40}};
    QTest::newRow("noot voor het programma")
        << std::vector<Spoor>{{{0, noot}, {10, {0xC0, 40}}, {0, noot}}} << Keuzes{{0, 0}, {0, 40}};
    QTest::newRow("programma van kanaal 2 telt niet voor kanaal 1")
        << std::vector<Spoor>{{{0, {0xC1, 40}}, {0, noot}}} << Keuzes{{0, 0}};
    QTest::newRow("twee programma's op een kanaal")
        << std::vector<Spoor>{{{0, {0xC0, 73}}, {0, noot}, {10, {0xC0, 110}}, {0, noot}}}
        << Keuzes{{0, 73}, {0, 110}};
    QTest::newRow("programma zonder noot") << std::vector<Spoor>{{{0, {0xC0, 40}}}} << Keuzes{};
    QTest::newRow("snelheid 0 is geen noot")
        << std::vector<Spoor>{{{0, {0x90, 60, 0}}}} << Keuzes{};
    QTest::newRow("lopende status")
        << std::vector<Spoor>{{{0, {0xC0, 12}}, {0, noot}, {5, {64, 100}}}} << Keuzes{{0, 12}};
    QTest::newRow("meta en sysex daartussen")
        << std::vector<Spoor>{{{0, {0xFF, 0x03, 2, 'a', 'b'}},
                               {0, {0xF0, 3, 0x7E, 0x7F, 0xF7}},
                               {0, {0xC0, 21}},
                               {0, noot}}}
        << Keuzes{{0, 21}};
    QTest::newRow("programma in eerder spoor, zelfde tik")
        << std::vector<Spoor>{{{0, {0xC0, 40}}}, {{0, noot}}} << Keuzes{{0, 40}};
    // A later track's events may be sent first, whatever their ticks say.
    QTest::newRow("programma in later spoor")
        << std::vector<Spoor>{{{10, noot}}, {{0, {0xC0, 40}}}} << Keuzes{{0, 0}, {0, 40}};
    QTest::newRow("drumkanaal zonder programma")
        << std::vector<Spoor>{{{0, {0x99, 36, 100}}}} << Keuzes{{128, 0}};
    QTest::newRow("drumkanaal negeert bankkeuze")
        << std::vector<Spoor>{{{0, {0xB9, 0, 5}}, {0, {0xC9, 25}}, {0, {0x99, 36, 100}}}}
        << Keuzes{{128, 25}};
    QTest::newRow("bankkeuze, elke volgorde telt")
        << std::vector<Spoor>{{{0, {0xB0, 0, 8}}, {0, {0xB0, 32, 3}}, {0, {0xC0, 4}}, {0, noot}}}
        << Keuzes{{0, 4}, {8, 4}};
}

void tst_Midikeuzes::keuzes()
{
    QFETCH(std::vector<Spoor>, sporen);
    QFETCH(Keuzes, verwacht);
    QCOMPARE(Midikeuzes::Lees(Midi(sporen)), verwacht);
}

// A file that breaks off could hide a program change: no cut SoundFont is made from it.
// What is no MIDI file at all selects nothing.
void tst_Midikeuzes::afgebrokenBestandValtOp()
{
    std::vector<std::uint8_t> midi = Midi({{{0, {0xC0, 40}}, {0, {0x90, 60, 100}}}});
    midi.resize(midi.size() - 6);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, Midikeuzes::Lees(midi));
    QCOMPARE(Midikeuzes::Lees({'R', 'I', 'F', 'F', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Keuzes{});
}

// The eight tunes: melody, chords and bass on channels 1 to 3, each channel choosing its
// instrument before its first note; Fur Elise on the piano.
void tst_Midikeuzes::deuntjesKiezenZestienInstrumenten()
{
    Keuzes alle;
    for (const char* naam : {"wilucome", "ballet", "highreel", "furelise2", "duits", "singingrain",
                             "pipeswed", "cooleys"}) {
        const auto midi =
            LeesBestand(QCoreApplication::applicationDirPath() + "/Geluid/" + naam + ".mid");
        QVERIFY2(!midi.empty(), naam);
        const Keuzes keuzes = Midikeuzes::Lees(midi);
        QVERIFY2(!keuzes.empty(), naam);
        alle.insert(keuzes.begin(), keuzes.end());
    }
    QCOMPARE(Midikeuzes::Lees(
                 LeesBestand(QCoreApplication::applicationDirPath() + "/Geluid/furelise2.mid")),
             (Keuzes{{0, 0}}));
    const Keuzes verwacht{{0, 0},  {0, 12}, {0, 21}, {0, 24}, {0, 25}, {0, 32}, {0, 40}, {0, 43},
                          {0, 45}, {0, 48}, {0, 58}, {0, 60}, {0, 71}, {0, 72}, {0, 73}, {0, 110}};
    QCOMPARE(alle, verwacht);
}

QTEST_GUILESS_MAIN(tst_Midikeuzes)
#include "tst_Midikeuzes.moc"
