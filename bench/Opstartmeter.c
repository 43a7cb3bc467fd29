/* Starts a program and prints how many milliseconds pass from launch until
 *   1. its first window is mapped on the X display,
 *   2. a window of it first shows a picture (more than one colour on it, the windows
 *      inside it included), and
 *   3. with -g FILE: the first non-silent sample reaches FILE, the output file of SDL's
 *      disk audio driver (the caller sets SDL_AUDIODRIVER=disk and SDL_DISKAUDIOFILE=FILE).
 * Then it prints the program's process id; the program runs on in its own process group.
 * A figure that did not come within the time limit (-t, default 5000 ms) is printed as -1.
 * Run it without a window manager, so the program's own windows are children of the root.
 *   Opstartmeter [-g FILE] [-t MS] program [args...]
 */
#include <fcntl.h>
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

static double Nu(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

/* Watches a window from its creation, and the windows made inside it, so that not even the
 * first paint is missed. */
static void Bewaak(xcb_connection_t* c, xcb_window_t venster)
{
    xcb_damage_create(c, xcb_generate_id(c), venster, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    const uint32_t masker = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, venster, XCB_CW_EVENT_MASK, &masker);
    xcb_flush(c);
}

static void BewaakBinnen(xcb_connection_t* c, xcb_window_t venster)
{
    xcb_query_tree_reply_t* boom = xcb_query_tree_reply(c, xcb_query_tree(c, venster), NULL);
    if (!boom)
        return;
    const xcb_window_t* kinderen = xcb_query_tree_children(boom);
    for (int i = 0; i < xcb_query_tree_children_length(boom); ++i) {
        Bewaak(c, kinderen[i]);
        BewaakBinnen(c, kinderen[i]);
    }
    free(boom);
}

/* True when the window shows more than one colour: a window the server merely cleared, or
 * that the program only filled with its background colour, does not count as painted. */
static int Beschilderd(xcb_connection_t* c, xcb_window_t venster)
{
    xcb_get_geometry_reply_t* maat = xcb_get_geometry_reply(c, xcb_get_geometry(c, venster), NULL);
    if (!maat)
        return 0;
    xcb_get_image_reply_t* beeld = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, venster, 0, 0, maat->width, maat->height,
                      ~0u),
        NULL);
    free(maat);
    if (!beeld)
        return 0;
    const uint32_t* punten = (const uint32_t*)xcb_get_image_data(beeld);
    const int aantal = xcb_get_image_data_length(beeld) / 4;
    int anders = 0;
    for (int i = 1; i < aantal && !anders; ++i)
        anders = (punten[i] & 0xFFFFFF) != (punten[0] & 0xFFFFFF);
    free(beeld);
    return anders;
}

/* Reads what was added to the audio file since `*gelezen` bytes and tells whether it holds
 * a sample that stands out from the file's first sample (its silence: 0 for signed 16-bit). */
static int Hoorbaar(const char* pad, long* gelezen, int* stilte, int* stilteBekend)
{
    const int f = open(pad, O_RDONLY);
    if (f < 0)
        return 0;
    int gehoord = 0;
    int16_t monsters[4096];
    lseek(f, *gelezen, SEEK_SET);
    ssize_t n;
    while (!gehoord && (n = read(f, monsters, sizeof monsters)) >= 2) {
        const int aantal = (int)(n / 2);
        for (int i = 0; i < aantal && !gehoord; ++i) {
            if (!*stilteBekend) {
                *stilte = monsters[i];
                *stilteBekend = 1;
            }
            gehoord = abs(monsters[i] - *stilte) > 64;
        }
        *gelezen += aantal * 2;
    }
    close(f);
    return gehoord;
}

int main(int argc, char* argv[])
{
    const char* geluid = NULL;
    double grens = 5000;
    int a = 1;
    for (; a + 1 < argc && argv[a][0] == '-'; a += 2) {
        if (strcmp(argv[a], "-g") == 0)
            geluid = argv[a + 1];
        else if (strcmp(argv[a], "-t") == 0)
            grens = atof(argv[a + 1]);
        else
            break;
    }
    if (a >= argc) {
        fprintf(stderr, "gebruik: %s [-g geluidsbestand] [-t ms] programma [argumenten...]\n",
                argv[0]);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "geen X-scherm\n");
        return 1;
    }
    xcb_damage_query_version_reply_t* versie =
        xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL);
    if (!versie) {
        fprintf(stderr, "het X-scherm kent DAMAGE niet\n");
        return 1;
    }
    free(versie);
    const uint8_t damageBasis = xcb_get_extension_data(c, &xcb_damage_id)->first_event;
    xcb_screen_t* scherm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t masker = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, scherm->root, XCB_CW_EVENT_MASK, &masker);
    xcb_flush(c);
    if (geluid)
        unlink(geluid);

    const double start = Nu();
    const pid_t kind = fork();
    if (kind == 0) {
        /* The program must not hold our output open: whoever reads it waits for its end. */
        setpgid(0, 0);
        const int niets = open("/dev/null", O_RDWR);
        dup2(niets, STDIN_FILENO);
        dup2(niets, STDOUT_FILENO);
        dup2(niets, STDERR_FILENO);
        execvp(argv[a], argv + a);
        _exit(127);
    }

    double gemapt = -1, geschilderd = -1, gehoord = -1;
    /* The program's windows now mapped on the root: a program may show a first window and
     * then another one (SDL's full screen), so a picture in any of them counts. */
    xcb_window_t zichtbaar[32];
    int aantalZichtbaar = 0;
    long gelezen = 0;
    int stilte = 0, stilteBekend = 0;
    struct pollfd wacht = {xcb_get_file_descriptor(c), POLLIN, 0};
    while (Nu() - start < grens && (geschilderd < 0 || (geluid && gehoord < 0))) {
        poll(&wacht, 1, 1);
        xcb_generic_event_t* g;
        int nieuwBeeld = 0;
        while ((g = xcb_poll_for_event(c))) {
            const int soort = g->response_type & ~0x80;
            if (soort == XCB_CREATE_NOTIFY) {
                Bewaak(c, ((const xcb_create_notify_event_t*)g)->window);
            } else if (soort == XCB_MAP_NOTIFY &&
                       ((const xcb_map_notify_event_t*)g)->event == scherm->root) {
                const xcb_window_t venster = ((const xcb_map_notify_event_t*)g)->window;
                if (gemapt < 0)
                    gemapt = Nu() - start;
                if (aantalZichtbaar < 32)
                    zichtbaar[aantalZichtbaar++] = venster;
                /* Windows made inside it before we watched it are watched now. */
                BewaakBinnen(c, venster);
                nieuwBeeld = 1;
            } else if (soort == XCB_UNMAP_NOTIFY &&
                       ((const xcb_unmap_notify_event_t*)g)->event == scherm->root) {
                const xcb_window_t venster = ((const xcb_unmap_notify_event_t*)g)->window;
                for (int i = 0; i < aantalZichtbaar; ++i)
                    if (zichtbaar[i] == venster)
                        zichtbaar[i--] = zichtbaar[--aantalZichtbaar];
            } else if (soort == damageBasis + XCB_DAMAGE_NOTIFY) {
                xcb_damage_subtract(c, ((const xcb_damage_notify_event_t*)g)->damage, XCB_NONE,
                                    XCB_NONE);
                xcb_flush(c);
                nieuwBeeld = 1;
            }
            free(g);
        }
        if (xcb_connection_has_error(c))
            break;
        for (int i = 0; nieuwBeeld && geschilderd < 0 && i < aantalZichtbaar; ++i)
            if (Beschilderd(c, zichtbaar[i]))
                geschilderd = Nu() - start;
        if (geluid && gehoord < 0 && Hoorbaar(geluid, &gelezen, &stilte, &stilteBekend))
            gehoord = Nu() - start;
    }
    xcb_disconnect(c);
    printf("%.1f\n%.1f\n%.1f\n%d\n", gemapt, geschilderd, gehoord, (int)kind);
    return 0;
}
