#include "music/SdlMediaSpeler.h"

#include "basis/Paden.h"
#include "music/Geluidskaart.h"
#include "music/Synthinstellingen.h"

#include <fluidsynth.h>

#include <QFile>

#include <algorithm>
#include <mutex>
#include <vector>

namespace
{

// Far above any tune the program carries (the longest is a few kilobytes).
constexpr qint64 MaximumMidi = 4 << 20;

// A file that is plainly no standard MIDI file is turned away at once; a file with a good
// header and a broken body is found out by the MIDI player as it starts, and stops it.
bool IsMidi(const QByteArray& inhoud)
{
    return inhoud.startsWith("MThd");
}

} // namespace

struct SdlMediaSpeler::Intern : Geluidskaart::Muziekbron {
    explicit Intern(Geluidskaart& kaart) : Kaart(kaart) {}

    Geluidskaart& Kaart;
    // Held by SDL's audio thread while it fills the music stream, and by every call.
    std::mutex Slot;
    fluid_settings_t* Instellingen = nullptr;
    fluid_synth_t* Synth = nullptr;
    fluid_player_t* Speler = nullptr;
    int Kanalen = 2;
    std::vector<short> Rechts;
    QString Pad;
    QByteArray Midi;
    // Played once unless told otherwise, as a fresh player does.
    int AantalKeer = 1;
    bool Gehaakt = false;

    bool Speelt() const
    {
        return Speler && fluid_player_get_status(Speler) == FLUID_PLAYER_PLAYING;
    }

    void GooiSpelerWeg()
    {
        if (!Speler)
            return;
        fluid_player_stop(Speler);
        delete_fluid_player(Speler);
        Speler = nullptr;
        fluid_synth_all_sounds_off(Synth, -1);
    }

    // SDL_mixer has cleared the stream; the synthesizer writes its tune into it. It also
    // runs while a stopped tune's last notes die away, and not at all after that: then
    // nothing sounds and the device may rest.
    bool Vul(std::uint8_t* stroom, int lengte) override
    {
        std::lock_guard<std::mutex> slot(Slot);
        if (!Speelt() && fluid_synth_get_active_voice_count(Synth) == 0)
            return false;
        const int beelden = lengte / int(sizeof(short)) / Kanalen;
        auto* monsters = reinterpret_cast<short*>(stroom);
        if (Kanalen >= 2) {
            fluid_synth_write_s16(Synth, beelden, monsters, 0, Kanalen, monsters, 1, Kanalen);
        } else {
            Rechts.resize(size_t(beelden));
            fluid_synth_write_s16(Synth, beelden, monsters, 0, 1, Rechts.data(), 0, 1);
        }
        return true;
    }
};

SdlMediaSpeler::SdlMediaSpeler(Geluidskaart& kaart, const QString& klankbank) : d(new Intern(kaart))
{
    if (!kaart.IsOpen())
        return;
    const int frequentie = kaart.Frequentie();
    const int kanalen = kaart.Kanalen();
    // FluidSynth would otherwise tell the terminal about every odd MIDI file.
    for (int niveau : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(niveau, nullptr, nullptr);
    d->Kanalen = kanalen;
    d->Instellingen = Synthinstellingen::Maak(frequentie);
    d->Synth = new_fluid_synth(d->Instellingen);
    if (!d->Synth ||
        fluid_synth_sfload(d->Synth, QFile::encodeName(klankbank).constData(), 1) == FLUID_FAILED) {
        if (d->Synth)
            delete_fluid_synth(d->Synth);
        d->Synth = nullptr;
        return;
    }
    kaart.ZetMuziek(d);
    d->Gehaakt = true;
}

SdlMediaSpeler::~SdlMediaSpeler()
{
    // Once unhooked (SDL_mixer holds the audio thread while it does so), no stream is
    // filled any more.
    if (d->Gehaakt)
        d->Kaart.ZetMuziek(nullptr);
    if (d->Synth) {
        d->GooiSpelerWeg();
        delete_fluid_synth(d->Synth);
    }
    if (d->Instellingen)
        delete_fluid_settings(d->Instellingen);
    delete d;
}

void SdlMediaSpeler::ZetBestand(const QString& pad)
{
    // The same file again keeps the tune already read; Speel starts it from the top.
    if (pad == d->Pad && !d->Midi.isEmpty())
        return;
    // A named pipe or any other non-file in the tune's place counts as missing.
    const QByteArray inhoud = Paden::Lees(pad, MaximumMidi);
    std::lock_guard<std::mutex> slot(d->Slot);
    if (d->Synth)
        d->GooiSpelerWeg();
    d->Pad = pad;
    // A missing or unreadable file leaves no tune: the player stays silent and stopped.
    d->Midi = IsMidi(inhoud) ? inhoud : QByteArray();
}

void SdlMediaSpeler::ZetAantalKeer(int keer)
{
    d->AantalKeer = keer;
}

void SdlMediaSpeler::Speel()
{
    if (!d->Synth || d->Midi.isEmpty())
        return;
    // The device first (not under the lock: a device closing waits for the audio thread,
    // which may be waiting for the lock). Once woken it stays open the second it takes to
    // notice silence, and the tune sounds well before that.
    d->Kaart.Wek();
    std::lock_guard<std::mutex> slot(d->Slot);
    // Every play starts the tune from the top with a fresh synthesizer state, as a new file.
    d->GooiSpelerWeg();
    fluid_synth_system_reset(d->Synth);
    d->Speler = new_fluid_player(d->Synth);
    if (!d->Speler)
        return;
    fluid_player_add_mem(d->Speler, d->Midi.constData(), size_t(d->Midi.size()));
    // The MIDI player counts plays, not repeats: 20 plays the tune 20 times.
    fluid_player_set_loop(d->Speler, std::max(1, d->AantalKeer));
    fluid_player_play(d->Speler);
}

void SdlMediaSpeler::Stop()
{
    std::lock_guard<std::mutex> slot(d->Slot);
    if (d->Synth)
        d->GooiSpelerWeg();
}

int SdlMediaSpeler::Toestand() const
{
    std::lock_guard<std::mutex> slot(d->Slot);
    return d->Speelt() ? Speelt : Gestopt;
}
