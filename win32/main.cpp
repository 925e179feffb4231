/*
 * Registers the window classes, opens and shows the main window, and returns the message loop's
 * exit code.
 */
#include "win32/app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR, int showCommand) {
    if (!previous)
        RegisterWindowClasses(instance);
    app.appInstance = instance;

    HWND window = CreateMainWindow(instance);
    // A main window that cannot be created ends the program at once, with exit code 0.
    if (!window)
        return 0;
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    return RunMessageLoop();
}
