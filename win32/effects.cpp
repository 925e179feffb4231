// The core's effects, carried out by the window system: timer 1 of the main window, texts of
// the readout and the title, the dial's paints, the panel, the window's place, the menu's check
// marks, clips from the program's resources, the settings file and the pointer.
#include "win32/app.h"
#include "core/front_end.h"
#include "win32/display.h"
#include "win32/input.h"
#include "res/resource.h"
#include "win32/settings_file.h"

#include <mmsystem.h>

static void ReadLocalTime(LocalTime* now) {
    SYSTEMTIME time;
    platform.getLocalTime(&time);
    *now = LocalTime{time.wYear,   time.wMonth,  time.wDay,         time.wHour,
                     time.wMinute, time.wSecond, time.wMilliseconds};
}

static int StartTimer(int intervalMs) {
    return static_cast<int>(
        platform.setTimer(app.mainWindow, TIMER_ID, static_cast<UINT>(intervalMs), NULL));
}

static void StopTimer() {
    KillTimer(app.mainWindow, TIMER_ID);
}

static void ReportFailure() {
    ReportTimerFailure(app.mainWindow);
}

static void SetReadout(const char* text) {
    SetDlgItemTextA(app.mainWindow, IDC_READOUT, text);
}

static void SetTitle(const char* text) {
    SetWindowTextA(app.mainWindow, text);
}

// The dial's class has no background brush and the paint covers the whole dial: it is never
// erased first.
static void RepaintDial(DialRepaint how) {
    if (how == DIAL_DRAW_DIRECT) {
        HDC dc = GetDC(app.dialWindow);
        PaintDial(app.dialWindow, dc);
        ReleaseDC(app.dialWindow, dc);
        return;
    }
    InvalidateRect(app.dialWindow, NULL, FALSE);
    if (how == DIAL_REPAINT_NOW)
        UpdateWindow(app.dialWindow);
}

static void ShowPanelControls(bool shown) {
    ShowPanel(shown ? SW_SHOWNORMAL : SW_HIDE);
}

static void CheckMenuCommand(int id, bool checked) {
    CheckMenuItem(app.mainMenu, static_cast<UINT>(id),
                  MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

static int WindowWidth() {
    RECT frame;
    GetWindowRect(app.mainWindow, &frame);
    return frame.right - frame.left;
}

static void SetWindowWidth(int width) {
    RECT frame;
    GetWindowRect(app.mainWindow, &frame);
    MoveWindow(app.mainWindow, frame.left, frame.top, width, frame.bottom - frame.top, TRUE);
}

// Every size change lays the window out through its size message. A move that keeps the size
// sends none, so the window is laid out here: the first tick's move to a placement of the size
// the window was created with, restoring defaults in a window of the default size.
static void PlaceWindow(WindowPlace place) {
    if (place == WINDOW_DEFAULT_PLACE)
        RestoreDefaultPlacement();
    RECT before;
    GetWindowRect(app.mainWindow, &before);
    const RECT& to = app.savedRect;
    const int width = to.right - to.left, height = to.bottom - to.top;
    MoveWindow(app.mainWindow, to.left, to.top, width, height, TRUE);
    if (before.right - before.left == width && before.bottom - before.top == height)
        SendMessageA(app.mainWindow, WM_LAYOUT, 0, 0);
}

static void PlayClip(int clip, bool wait) {
    DWORD flags = SND_RESOURCE | (wait ? SND_SYNC : SND_ASYNC);
    platform.playSound(MAKEINTRESOURCEA(clip), app.appInstance, flags);
    // A look at the queue, taking nothing from it, tells the system that the program still
    // answers: several waited-for clips in a row would otherwise get the window marked as hung.
    // Input waits in the queue and is handled afterwards, in order.
    if (wait) {
        MSG message;
        PeekMessageA(&message, NULL, 0, 0, PM_NOREMOVE);
    }
}

// The drawing resources go before the settings are written.
static void FreeResources() {
    DeleteFonts();
    if (app.faceDC)
        FreeDialSurfaces();
}

void UseWindowsFrontEnd() {
    frontEnd = FrontEnd{
        .readLocalTime = ReadLocalTime,
        .startTimer = StartTimer,
        .stopTimer = StopTimer,
        .reportTimerFailure = ReportFailure,
        .setReadout = SetReadout,
        .setTitle = SetTitle,
        .repaintDial = RepaintDial,
        .showPanel = ShowPanelControls,
        .checkMenuItem = CheckMenuCommand,
        .windowWidth = WindowWidth,
        .setWindowWidth = SetWindowWidth,
        .placeWindow = PlaceWindow,
        .playClip = PlayClip,
        .readSetting = ReadIntSetting,
        .writeSetting = WriteIntSetting,
        .restoreDefaultFont = RestoreDefaultFont,
        .readOwnSettings = ReadWindowSettings,
        .finishOpening = FinishOpening,
        .freeResources = FreeResources,
        .writeOwnSettings = WritePlacementSetting,
        .confinePointer = ConfineDragPointer,
        .movePointer = MoveDragPointer,
        .showAbout = ShowAbout,
        .confirmQuit = ConfirmQuit,
        .pickFont = PickFont,
        .showHelp = ShowHelpContents,
        .runSibling = RunSibling,
    };
}
