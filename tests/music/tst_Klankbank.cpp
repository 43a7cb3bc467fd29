#include "music/Klankbank.h"
#include "music/Synthinstellingen.h"

#include <fluidsynth.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

class tst_Klankbank : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void uitsnedeNaastHetProgramma();
    void zonderUitsnedeDeHeleKlankbank();
    void deuntjesKlinkenGelijk_data();
    void deuntjesKlinkenGelijk();

private:
    // The tune rendered once through by FluidSynth's own file renderer, with the player's
    // settings at the device's rate, as raw 32-bit floats.
    QByteArray Vertolk(const QString& klankbank, const QString& deuntje);

    QTemporaryDir Map;
    QString ProgrammaMap;
};

void tst_Klankbank::initTestCase()
{
    QVERIFY(Map.isValid());
    ProgrammaMap = QCoreApplication::applicationDirPath();
    if (!QFile::exists(Klankbank::Heel()))
        QSKIP("timgm6mb-soundfont is not installed");
    for (int niveau : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(niveau, nullptr, nullptr);
}

// The build cuts the SoundFont and places it beside the program, far smaller than the whole.
void tst_Klankbank::uitsnedeNaastHetProgramma()
{
    const QString uitsnede = Klankbank::Uitsnede(ProgrammaMap);
    QCOMPARE(Klankbank::Pad(ProgrammaMap), uitsnede);
    const qint64 heel = QFileInfo(Klankbank::Heel()).size();
    const qint64 klein = QFileInfo(uitsnede).size();
    QVERIFY2(klein > 0 && klein < heel / 2, qPrintable(QString("%1 / %2").arg(klein).arg(heel)));
}

// Without the cut file, or with something else than a file in its place, the whole one plays.
void tst_Klankbank::zonderUitsnedeDeHeleKlankbank()
{
    QCOMPARE(Klankbank::Pad(Map.path()), Klankbank::Heel());
    QVERIFY(QDir().mkdir(Klankbank::Uitsnede(Map.path())));
    QCOMPARE(Klankbank::Pad(Map.path()), Klankbank::Heel());
}

QByteArray tst_Klankbank::Vertolk(const QString& klankbank, const QString& deuntje)
{
    const QString uit = Map.filePath("vertolkt.raw");
    fluid_settings_t* instellingen = Synthinstellingen::Maak(22050);
    fluid_settings_setstr(instellingen, "audio.file.name", QFile::encodeName(uit).constData());
    fluid_settings_setstr(instellingen, "audio.file.type", "raw");
    fluid_settings_setstr(instellingen, "audio.file.format", "float");
    fluid_synth_t* synth = new_fluid_synth(instellingen);
    QByteArray samples;
    if (fluid_synth_sfload(synth, QFile::encodeName(klankbank).constData(), 1) != FLUID_FAILED) {
        fluid_player_t* speler = new_fluid_player(synth);
        fluid_player_add(speler, QFile::encodeName(deuntje).constData());
        fluid_player_play(speler);
        fluid_file_renderer_t* vertolker = new_fluid_file_renderer(synth);
        while (fluid_player_get_status(speler) == FLUID_PLAYER_PLAYING)
            if (fluid_file_renderer_process_block(vertolker) != FLUID_OK)
                break;
        delete_fluid_file_renderer(vertolker);
        delete_fluid_player(speler);
        QFile f(uit);
        if (f.open(QIODevice::ReadOnly))
            samples = f.readAll();
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(instellingen);
    return samples;
}

void tst_Klankbank::deuntjesKlinkenGelijk_data()
{
    QTest::addColumn<QString>("deuntje");
    for (const char* naam : {"wilucome", "ballet", "highreel", "furelise2", "duits", "singingrain",
                             "pipeswed", "cooleys"})
        QTest::newRow(naam) << QString::fromLatin1(naam);
}

// Every tune, rendered whole with the cut and with the whole SoundFont, gives the same
// samples to the last bit (rendered as floats, before any rounding to 16 bits).
void tst_Klankbank::deuntjesKlinkenGelijk()
{
    QFETCH(QString, deuntje);
    const QString pad = ProgrammaMap + "/Geluid/" + deuntje + ".mid";
    const QByteArray heel = Vertolk(Klankbank::Heel(), pad);
    const QByteArray uitsnede = Vertolk(Klankbank::Uitsnede(ProgrammaMap), pad);
    // At least 20 seconds of stereo, and not silent.
    QVERIFY2(heel.size() > 20 * 22050 * 2 * 4, qPrintable(QString::number(heel.size())));
    const auto* monsters = reinterpret_cast<const float*>(heel.constData());
    float piek = 0;
    for (qsizetype i = 0; i < heel.size() / 4; ++i)
        piek = std::max(piek, std::abs(monsters[i]));
    QVERIFY2(piek > 0.05f, qPrintable(QString::number(piek)));
    QCOMPARE(uitsnede.size(), heel.size());
    QVERIFY(uitsnede == heel);
}

QTEST_GUILESS_MAIN(tst_Klankbank)
#include "tst_Klankbank.moc"
