#include "music/EspeakStem.h"

#include "music/Geluidskaart.h"

#include <SDL2/SDL_mixer.h>
#include <espeak-ng/speak_lib.h>

#include <QByteArray>
#include <QtEndian>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace
{

// The effects play on channel 0; the voice has a channel of its own, so that an effect
// never cuts off a word, nor a word an effect.
constexpr int SpraakKanaal = 1;
// Words a minute: a little slower than espeak-ng's 175, for children who learn to listen.
constexpr int Tempo = 140;

// espeak-ng is one engine per process, loaded once and kept until the process ends: a second
// espeak_Initialize after espeak_Terminate hangs in espeak-ng 1.51's own terminate.
std::mutex MotorSlot;
int MotorFrequentie = 0; // 0: not loaded yet; -1: it could not be loaded

int LaadMotor(t_espeak_callback* ontvang)
{
    std::lock_guard<std::mutex> slot(MotorSlot);
    if (MotorFrequentie != 0)
        return MotorFrequentie;
    MotorFrequentie = -1;
    const int frequentie =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (frequentie <= 0)
        return MotorFrequentie;
    espeak_SetSynthCallback(ontvang);
    // The Dutch voice by name, whatever the desktop's language.
    if (espeak_SetVoiceByName("nl") != EE_OK)
        return MotorFrequentie;
    espeak_SetParameter(espeakRATE, Tempo, 0);
    MotorFrequentie = frequentie;
    return MotorFrequentie;
}

// A WAV file in memory, which SDL_mixer converts to the device's format as it loads it.
QByteArray Wav(const std::vector<short>& monsters, int frequentie)
{
    const quint32 data = static_cast<quint32>(monsters.size() * sizeof(short));
    QByteArray wav;
    wav.reserve(static_cast<int>(44 + data));
    auto voeg32 = [&wav](quint32 waarde) {
        const quint32 le = qToLittleEndian(waarde);
        wav.append(reinterpret_cast<const char*>(&le), 4);
    };
    auto voeg16 = [&wav](quint16 waarde) {
        const quint16 le = qToLittleEndian(waarde);
        wav.append(reinterpret_cast<const char*>(&le), 2);
    };
    wav.append("RIFF", 4);
    voeg32(36 + data);
    wav.append("WAVEfmt ", 8);
    voeg32(16);
    voeg16(1); // PCM
    voeg16(1); // mono
    voeg32(static_cast<quint32>(frequentie));
    voeg32(static_cast<quint32>(frequentie * 2));
    voeg16(2);
    voeg16(16);
    wav.append("data", 4);
    voeg32(data);
    for (short monster : monsters)
        voeg16(static_cast<quint16>(monster));
    return wav;
}

} // namespace

struct EspeakStem::Intern {
    explicit Intern(Geluidskaart& kaart) : Kaart(kaart) {}

    enum Toestand { Ongeladen, Geladen, Mislukt };

    Geluidskaart& Kaart;
    std::atomic<int> Motor{Ongeladen};

    std::mutex Slot;
    std::condition_variable Sein;
    bool Stoppen = false;
    bool Bereiden = false;
    std::optional<std::pair<int, QByteArray>> Opdracht;
    // Counts every new utterance and every silencing: a rendering of an older count is stale.
    std::atomic<int> Generatie{0};

    std::mutex EindeSlot;
    Einde Einde_;
    // The utterance that sounds on the channel, 0 when none.
    std::atomic<int> Spelend{0};

    // The rendering thread's own.
    std::vector<short> Monsters;
    int Frequentie = 0;
    int Weergave = 0;
    Mix_Chunk* Stuk = nullptr;
    std::thread Werker;

    static std::atomic<Intern*> Actief;

    void Meld(int nummer)
    {
        std::lock_guard<std::mutex> slot(EindeSlot);
        if (Einde_)
            Einde_(nummer);
    }

    void Laad()
    {
        Frequentie = LaadMotor(&Intern::Ontvang);
        Motor = Frequentie > 0 ? Geladen : Mislukt;
    }

    static int Ontvang(short* monsters, int aantal, espeak_EVENT* gebeurtenissen)
    {
        auto* d = static_cast<Intern*>(gebeurtenissen->user_data);
        if (monsters && aantal > 0)
            d->Monsters.insert(d->Monsters.end(), monsters, monsters + aantal);
        // Stop rendering what is no longer wanted.
        return d->Generatie != d->Weergave ? 1 : 0;
    }

    static void SDLCALL Afgelopen(int kanaal)
    {
        Intern* d = Actief;
        if (kanaal != SpraakKanaal || !d)
            return;
        d->Kaart.ZetMuziekDemping(false);
        if (const int nummer = d->Spelend.exchange(0))
            d->Meld(nummer);
    }

    void Speel(int nummer, const QByteArray& tekst)
    {
        Monsters.clear();
        Weergave = Generatie;
        espeak_Synth(tekst.constData(), static_cast<size_t>(tekst.size()) + 1, 0, POS_CHARACTER, 0,
                     espeakCHARS_UTF8, nullptr, this);
        // Replaced or silenced while it was rendered: whoever did so knows it ended.
        if (Generatie != Weergave)
            return;
        if (Monsters.empty()) {
            Meld(nummer);
            return;
        }
        const QByteArray wav = Wav(Monsters, Frequentie);
        bool begonnen = false;
        Kaart.Wek([&] {
            if (Generatie != Weergave)
                return;
            Mix_Chunk* nieuw = Mix_LoadWAV_RW(
                SDL_RWFromConstMem(wav.constData(), static_cast<int>(wav.size())), 1);
            if (!nieuw)
                return;
            Mix_HaltChannel(SpraakKanaal);
            if (Stuk)
                Mix_FreeChunk(Stuk);
            Stuk = nieuw;
            Spelend = nummer;
            // Told again each time: the device may have rested and opened again since.
            Mix_ChannelFinished(&Intern::Afgelopen);
            Kaart.ZetMuziekDemping(true);
            if (Mix_PlayChannel(SpraakKanaal, Stuk, 0) < 0) {
                Spelend = 0;
                Kaart.ZetMuziekDemping(false);
                return;
            }
            begonnen = true;
        });
        if (!begonnen && Generatie == Weergave)
            Meld(nummer);
    }

    void Werk()
    {
        for (;;) {
            std::optional<std::pair<int, QByteArray>> opdracht;
            {
                std::unique_lock<std::mutex> slot(Slot);
                Sein.wait(slot, [this] { return Stoppen || Bereiden || Opdracht; });
                if (Stoppen)
                    return;
                Bereiden = false;
                opdracht = std::move(Opdracht);
                Opdracht.reset();
            }
            if (Motor == Ongeladen)
                Laad();
            if (!opdracht)
                continue;
            if (Motor == Mislukt)
                Meld(opdracht->first);
            else
                Speel(opdracht->first, opdracht->second);
        }
    }
};

std::atomic<EspeakStem::Intern*> EspeakStem::Intern::Actief{nullptr};

EspeakStem::EspeakStem(Geluidskaart& kaart) : d(new Intern(kaart))
{
    Intern::Actief = d.get();
    kaart.Wek([] { Mix_ChannelFinished(&Intern::Afgelopen); });
    d->Werker = std::thread([this] { d->Werk(); });
}

EspeakStem::~EspeakStem()
{
    {
        std::lock_guard<std::mutex> slot(d->Slot);
        d->Stoppen = true;
        ++d->Generatie;
    }
    d->Sein.notify_one();
    d->Werker.join();
    ZetEinde({});
    auto vrij = [this] {
        Mix_HaltChannel(SpraakKanaal);
        if (d->Stuk)
            Mix_FreeChunk(d->Stuk);
    };
    if (!d->Kaart.AlsOpen(vrij) && d->Stuk)
        Mix_FreeChunk(d->Stuk);
    Intern::Actief = nullptr;
    d->Kaart.ZetMuziekDemping(false);
}

bool EspeakStem::Beschikbaar() const
{
    return d->Motor != Intern::Mislukt && !d->Kaart.Stil();
}

void EspeakStem::Bereid()
{
    {
        std::lock_guard<std::mutex> slot(d->Slot);
        d->Bereiden = true;
    }
    d->Sein.notify_one();
}

void EspeakStem::Spreek(int nummer, const QString& woorden)
{
    {
        std::lock_guard<std::mutex> slot(d->Slot);
        d->Opdracht.emplace(nummer, woorden.toUtf8());
        ++d->Generatie;
    }
    d->Sein.notify_one();
}

void EspeakStem::Zwijg()
{
    {
        std::lock_guard<std::mutex> slot(d->Slot);
        d->Opdracht.reset();
        ++d->Generatie;
    }
    d->Kaart.AlsOpen([] { Mix_HaltChannel(SpraakKanaal); });
}

void EspeakStem::ZetEinde(Einde einde)
{
    std::lock_guard<std::mutex> slot(d->EindeSlot);
    d->Einde_ = std::move(einde);
}
