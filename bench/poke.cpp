// Sends one action to a running horlo.exe, for the cost benchmarks and the README's pictures:
// "now" (follow the local time), "press" and "release" (a left button press and release on the
// dial, which holds a drag of the minute hand in between), "command ID", "close". Not part of
// the program.
#include <windows.h>

#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    HWND window = NULL;
    for (int tries = 0; tries < 100 && !window; ++tries) {
        window = FindWindowA("horlo", NULL);
        if (!window)
            Sleep(100);
    }
    if (!window)
        return 1;
    HWND dial = FindWindowExA(window, NULL, "horlocls", NULL);
    const char* action = argv[1];
    if (strcmp(action, "now") == 0)
        PostMessageA(window, WM_COMMAND, 308, 0);
    else if (strcmp(action, "press") == 0)
        PostMessageA(dial, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    else if (strcmp(action, "release") == 0)
        PostMessageA(dial, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
    else if (strcmp(action, "command") == 0 && argc > 2)
        PostMessageA(window, WM_COMMAND, atoi(argv[2]), 0);
    else if (strcmp(action, "close") == 0)
        PostMessageA(window, WM_CLOSE, 0, 0);
    else
        return 2;
    return 0;
}
