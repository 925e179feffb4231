// The main window and the dial control: creation, the deferred start-up, the message loop and
// closing. Each message is handed to the operation that owns its meaning.
#include "app/app.h"

#include <time.h>

#include "app/texts.h"
#include "clock/clock.h"
#include "clock/random.h"
#include "display/dial_tables.h"
#include "display/display.h"
#include "input/input.h"
#include "res/resource.h"
#include "settings/settings.h"

static const char MAIN_CLASS[] = "horlo";
static const char DIAL_CLASS[] = "horlocls";

void RegisterWindowClasses(HINSTANCE instance) {
    WNDCLASSA mainClass = {};
    mainClass.lpfnWndProc = MainWindowProc;
    mainClass.cbWndExtra = DLGWINDOWEXTRA; // the main window is built from a dialog template
    mainClass.hInstance = instance;
    mainClass.hIcon = LoadIconA(instance, "horlo");
    mainClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    mainClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    mainClass.lpszMenuName = "horlo";
    mainClass.lpszClassName = MAIN_CLASS;
    RegisterClassA(&mainClass);

    WNDCLASSA dialClass = {};
    dialClass.style = CS_DBLCLKS;
    dialClass.lpfnWndProc = DialWindowProc;
    dialClass.hInstance = instance;
    dialClass.hCursor = LoadCursorA(instance, "TE1");
    dialClass.hbrBackground = NULL; // the dial's paint covers its whole client area
    dialClass.lpszClassName = DIAL_CLASS;
    RegisterClassA(&dialClass);
}

HWND CreateMainWindow(HINSTANCE instance) {
    return CreateDialogParamA(instance, "HORLO", NULL, NULL, 0);
}

int RunMessageLoop() {
    MSG message = {};
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        // The dialog manager gives the panel its keyboard interface: Tab, Space, arrows.
        if (IsDialogMessageA(app.mainWindow, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

void ReportTimerFailure(HWND window) {
    MessageBoxA(window, TIMER_FAILURE_TEXT, TIMER_FAILURE_CAPTION, MB_ICONEXCLAMATION | MB_OK);
    SendMessageA(window, WM_CLOSE, 0, 0);
}

void ShowPanel(int showCommand) {
    for (int id = IDC_PANEL_FIRST; id <= IDC_PANEL_LAST; ++id) {
        HWND control = GetDlgItem(app.mainWindow, id);
        if (control)
            ShowWindow(control, showCommand);
    }
}

static void OnCreate(HWND window) {
    app.mainWindow = window;
    app.startupDone = 0;
    app.followTimer = 0;
    app.quizActive = 0;
    app.faceDC = NULL;
    app.backDC = NULL;
    app.mainMenu = GetMenu(window);

    BuildDialTables();
    StirRandom(static_cast<int>(time(NULL)));
    PlayClip(WAVE_STARTUP, false);
    LoadSettings(); // makes the first fonts too

    app.followTimer = static_cast<int>(platform.setTimer(window, TIMER_ID, STARTUP_DELAY_MS, NULL));
    if (!app.followTimer)
        ReportTimerFailure(window);
}

// The deferred start-up: the window and its controls exist and have been shown.
static void OnFirstTick(HWND window) {
    KillTimer(window, TIMER_ID);
    app.followTimer = 0;
    app.startupDone = 1;

    if (app.talkingMode == 1)
        ShowPanel(SW_HIDE);

    const RECT& place = app.savedRect;
    MoveWindow(window, place.left, place.top, place.right - place.left, place.bottom - place.top,
               TRUE);
    // A move that changes no size sends no size message, and the one sent during creation came
    // before the controls: lay the window out here if nothing has yet.
    if (!app.faceDC)
        LayoutWindow();

    if (app.talkingMode == 1) {
        // The date title shows today from its first appearance.
        SYSTEMTIME now;
        platform.getLocalTime(&now);
        app.year = now.wYear;
        app.month = now.wMonth;
        app.day = now.wDay;
    }
    RefreshReadout(window);
    if (app.talkingMode == 1)
        StartFollowing();
}

static void OnClose(HWND window) {
    LeaveQuiz();
    if (app.followTimer) {
        KillTimer(window, TIMER_ID);
        app.followTimer = 0;
    }
    DeleteFonts();
    if (app.faceDC)
        FreeDialSurfaces();
    SaveSettings();
    // The window is not destroyed: it goes away with the process once the loop has ended.
    PostQuitMessage(0);
}

// The dialog manager moves the focus for Tab and Shift+Tab by asking the window to do it, which
// the plain default procedure would ignore: the panel's keyboard interface needs it done here.
static void OnNextDialogControl(HWND window, WPARAM wParam, LPARAM lParam) {
    HWND next;
    if (LOWORD(lParam)) {
        next = reinterpret_cast<HWND>(wParam);
    } else {
        HWND focus = GetFocus();
        next = GetNextDlgTabItem(window, focus == window ? NULL : focus, wParam != 0);
    }
    if (next)
        SetFocus(next);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: OnCreate(window); return 0;
        case WM_SIZE: SendMessageA(window, WM_LAYOUT, wParam, lParam); return 0;
        case WM_CLOSE: OnClose(window); return 0;
        case WM_COMMAND:
            if (DispatchCommand(LOWORD(wParam)))
                return 0;
            break;
        case WM_TIMER:
            if (!app.startupDone)
                OnFirstTick(window);
            else
                UpdateFromLocalTime();
            return 0;
        case WM_LAYOUT: LayoutWindow(); return 0;
        case WM_ERASEBKGND: EraseMainBackground(window, reinterpret_cast<HDC>(wParam)); return 1;
        case WM_NEXTDLGCTL: OnNextDialogControl(window, wParam, lParam); return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A left press on the dial: nothing during a question, the time spoken in talking-clock mode,
// otherwise a drag of the minute hand.
static void OnDialPress(HWND dial) {
    if (app.quizActive)
        return;
    if (app.talkingMode)
        SpeakTime(app.hour, app.minute);
    else
        DragMinuteHand(dial);
}

static void OnDialPaint(HWND dial) {
    PAINTSTRUCT paint;
    HDC target = BeginPaint(dial, &paint);
    PaintDial(dial, target);
    EndPaint(dial, &paint);
}

LRESULT CALLBACK DialWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: app.dialWindow = window; return 0;
        case WM_PAINT: OnDialPaint(window); return 0;
        case WM_LBUTTONDOWN: OnDialPress(window); return 0;
        case WM_RBUTTONDOWN:
            SendMessageA(app.mainWindow, WM_COMMAND, IDM_TALKING_MODE, 0);
            return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
