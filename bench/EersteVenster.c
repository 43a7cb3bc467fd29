/* Starts a program and prints how many milliseconds pass until its first window is
 * mapped on the X display. Run it without a window manager, so the program's own
 * window is mapped straight onto the root window.
 *   EersteVenster <program> [args...]
 */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double Nu(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

int main(int argc, char* argv[])
{
    if (argc < 2) {
        fprintf(stderr, "gebruik: %s programma [argumenten...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* verbinding = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(verbinding)) {
        fprintf(stderr, "geen X-scherm\n");
        return 1;
    }
    xcb_screen_t* scherm = xcb_setup_roots_iterator(xcb_get_setup(verbinding)).data;
    const uint32_t masker = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(verbinding, scherm->root, XCB_CW_EVENT_MASK, &masker);
    xcb_flush(verbinding);

    const double start = Nu();
    const pid_t kind = fork();
    if (kind == 0) {
        /* The program must not hold our output open: whoever reads it waits for its end. */
        const int niets = open("/dev/null", O_WRONLY);
        dup2(niets, STDOUT_FILENO);
        dup2(niets, STDERR_FILENO);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    xcb_generic_event_t* gebeurtenis;
    while ((gebeurtenis = xcb_wait_for_event(verbinding))) {
        const int soort = gebeurtenis->response_type & ~0x80;
        free(gebeurtenis);
        if (soort == XCB_MAP_NOTIFY) {
            printf("%.1f\n", Nu() - start);
            fflush(stdout);
            break;
        }
    }
    xcb_disconnect(verbinding);
    printf("%d\n", (int)kind);
    return 0;
}
