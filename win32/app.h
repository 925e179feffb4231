// The application-wide state record and the operations of the application shell.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include "core/clock/clock_state.h"

// The one timer of the program: first the start-up delay, then real-time following.
constexpr UINT_PTR TIMER_ID = 1;

// The layout request that every size change of the main window sends to itself. It is in the
// program's own range: numbers from WM_USER on belong to the dialog manager (DM_GETDEFID).
constexpr UINT WM_LAYOUT = WM_APP;

// The application-wide record: the clock state of the core, and the Windows front end's
// window handles, drawing surfaces, fonts and settings.
struct AppState : ClockState {
    HINSTANCE appInstance;
    HWND mainWindow;
    HWND dialWindow;
    HMENU mainMenu;

    // The pre-drawn dial face and the back buffer the hands are drawn into.
    HDC faceDC, backDC;
    HBITMAP faceBitmap, backBitmap;
    HBITMAP faceInitialBitmap, backInitialBitmap;

    HFONT labelFont;   // panel buttons and dial numerals
    HFONT readoutFont; // the digital readout
    int labelHeight, labelWidth;
    LOGFONTA chosenFont;  // the face chosen by the user; sizes are set by the layout
    CHOOSEFONTA fontPick; // the font dialog's record, kept for the whole run

    RECT savedRect;        // window placement, screen pixels
    bool settingsNotSaved; // a write of the settings file failed and the user is not told yet
    char helpPath[MAX_PATH];
    char familyDir[MAX_PATH];
};

extern AppState app;

// The few platform calls that tests replace: the clock reading, the timer (to make it fail) and
// clip playback (to record what is played).
struct PlatformCalls {
    void(WINAPI* getLocalTime)(LPSYSTEMTIME);
    UINT_PTR(WINAPI* setTimer)(HWND, UINT_PTR, UINT, TIMERPROC);
    BOOL(WINAPI* playSound)(LPCSTR, HMODULE, DWORD);
};

extern PlatformCalls platform;

// effects.cpp
// Makes the core's effects the window system's: set before the core's first operation.
void UseWindowsFrontEnd();

// main_window.cpp
void RegisterWindowClasses(HINSTANCE instance);
HWND CreateMainWindow(HINSTANCE instance);
int RunMessageLoop();
LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK DialWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void ReportTimerFailure(HWND window);
void ShowPanel(int showCommand); // ids 300 to 335; 307 has no control

// shell.cpp
void ShowAbout();
INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void ConfirmQuit();
void ShowHelpContents();
void OfferHelp();
void OfferSibling();
void RunSibling();
