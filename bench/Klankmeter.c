// Preloaded into ZORUDUZU by bench/meet.sh (LD_PRELOAD): notes when an effect is asked for
// and when its first sound leaves SDL_mixer, for any build of the program, old or new.
//   xcb_*_for_event: the last mouse button release the program read from the X server;
//   Mix_PlayChannel / Mix_PlayChannelTimed: the moment of the call, taken once it returns
//   (the mixer then holds the new effect);
//   the audio device's callback: the first call to end after that, with the effect's channel
//   playing, is the buffer that carries the effect's first samples out of the mixer.
// Each effect appends "release call end" (microseconds since the epoch) to $KLANKMETER.
#define _GNU_SOURCE
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <xcb/xcb.h>

#include <dlfcn.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/time.h>

static SDL_AudioCallback echte_terugroep;
static atomic_llong gevraagd;   // moment of the last call, 0 once its sound is out
static atomic_int kanaal = -1;
static atomic_llong losgelaten; // the last button release read, at the time of the call
static atomic_llong laatste_loslaten;

static long long nu(void)
{
    struct timeval t;
    gettimeofday(&t, NULL);
    return (long long)t.tv_sec * 1000000 + t.tv_usec;
}

// The libraries come with the program's sound module, opened RTLD_LOCAL: look them up by name.
static void* echt(const char* bibliotheek, const char* naam)
{
    void* b = dlopen(bibliotheek, RTLD_LAZY | RTLD_NOLOAD);
    return b ? dlsym(b, naam) : NULL;
}

static void SDLCALL terugroep(void* gebruiker, Uint8* stroom, int lengte)
{
    echte_terugroep(gebruiker, stroom, lengte);
    const long long t0 = atomic_load(&gevraagd);
    if (t0 == 0)
        return;
    static int (*playing)(int);
    if (!playing)
        playing = (int (*)(int))echt("libSDL2_mixer-2.0.so.0", "Mix_Playing");
    if (playing && playing(atomic_load(&kanaal)) > 0 &&
        atomic_compare_exchange_strong(&gevraagd, &(long long){t0}, 0)) {
        const char* pad = getenv("KLANKMETER");
        FILE* f = pad ? fopen(pad, "a") : NULL;
        if (f) {
            fprintf(f, "%lld %lld %lld\n", atomic_load(&losgelaten), t0, nu());
            fclose(f);
        }
    }
}

SDL_AudioDeviceID SDL_OpenAudioDevice(const char* apparaat, int opname,
                                      const SDL_AudioSpec* gewenst, SDL_AudioSpec* gekregen,
                                      int toegestaan)
{
    static SDL_AudioDeviceID (*open)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*,
                                     int);
    if (!open)
        open = (SDL_AudioDeviceID(*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*,
                                     int))echt("libSDL2-2.0.so.0", "SDL_OpenAudioDevice");
    SDL_AudioSpec aanvraag = *gewenst;
    if (!opname && aanvraag.callback) {
        echte_terugroep = aanvraag.callback;
        aanvraag.callback = terugroep;
    }
    return open(apparaat, opname, &aanvraag, gekregen, toegestaan);
}

int Mix_PlayChannelTimed(int k, Mix_Chunk* stuk, int herhalingen, int ms)
{
    static int (*speel)(int, Mix_Chunk*, int, int);
    if (!speel)
        speel = (int (*)(int, Mix_Chunk*, int, int))echt("libSDL2_mixer-2.0.so.0",
                                                         "Mix_PlayChannelTimed");
    const long long t0 = nu();
    const int gekozen = speel(k, stuk, herhalingen, ms);
    if (gekozen >= 0) {
        atomic_store(&losgelaten, atomic_load(&laatste_loslaten));
        atomic_store(&kanaal, gekozen);
        atomic_store(&gevraagd, t0);
    }
    return gekozen;
}

int Mix_PlayChannel(int k, Mix_Chunk* stuk, int herhalingen)
{
    return Mix_PlayChannelTimed(k, stuk, herhalingen, -1);
}

// Core button release (5), or XInput 2's (a generic event 35 of type 5), as Qt reads them.
static xcb_generic_event_t* let_op(xcb_generic_event_t* e)
{
    if (e && ((e->response_type & 0x7f) == XCB_BUTTON_RELEASE ||
              ((e->response_type & 0x7f) == XCB_GE_GENERIC &&
               ((xcb_ge_generic_event_t*)e)->event_type == 5)))
        atomic_store(&laatste_loslaten, nu());
    return e;
}

xcb_generic_event_t* xcb_wait_for_event(xcb_connection_t* c)
{
    static xcb_generic_event_t* (*echte)(xcb_connection_t*);
    if (!echte)
        echte = (xcb_generic_event_t * (*)(xcb_connection_t*)) dlsym(RTLD_NEXT, "xcb_wait_for_event");
    return let_op(echte(c));
}

xcb_generic_event_t* xcb_poll_for_event(xcb_connection_t* c)
{
    static xcb_generic_event_t* (*echte)(xcb_connection_t*);
    if (!echte)
        echte = (xcb_generic_event_t * (*)(xcb_connection_t*)) dlsym(RTLD_NEXT, "xcb_poll_for_event");
    return let_op(echte(c));
}

xcb_generic_event_t* xcb_poll_for_queued_event(xcb_connection_t* c)
{
    static xcb_generic_event_t* (*echte)(xcb_connection_t*);
    if (!echte)
        echte = (xcb_generic_event_t * (*)(xcb_connection_t*))
            dlsym(RTLD_NEXT, "xcb_poll_for_queued_event");
    return let_op(echte(c));
}
