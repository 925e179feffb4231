// Presses buttons of a running horlo.exe from outside, for the sound test:
//   press_buttons ID...   waits until the window has shown its first time, then clicks the
//                         buttons with these control ids, in order, without waiting for them
//   press_buttons close   closes the window from its close box
// The clicks are posted, so the program handles them in order, one clip after another.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "res/resource.h"

static const int WAIT_MS = 30000;
static const int STEP_MS = 50;

// The program's main window, once its first tick has set the readout.
static HWND FindReadyWindow() {
    for (int waited = 0; waited < WAIT_MS; waited += STEP_MS) {
        HWND window = FindWindowA("horlo", NULL);
        char readout[16] = {};
        if (window && IsWindowVisible(window) &&
            GetWindowTextA(GetDlgItem(window, IDC_READOUT), readout, sizeof readout) > 0)
            return window;
        Sleep(STEP_MS);
    }
    return NULL;
}

int main(int argc, char** argv) {
    HWND window = FindReadyWindow();
    if (!window) {
        fprintf(stderr, "press_buttons: no horlo window showed a time within %d s\n",
                WAIT_MS / 1000);
        return 1;
    }
    if (argc == 2 && strcmp(argv[1], "close") == 0)
        return PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0) ? 0 : 1;
    for (int i = 1; i < argc; ++i) {
        HWND button = GetDlgItem(window, atoi(argv[i]));
        if (!button || !PostMessageA(button, BM_CLICK, 0, 0)) {
            fprintf(stderr, "press_buttons: cannot click button %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
