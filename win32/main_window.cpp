// The main window and the dial control: creation, the deferred start-up, the message loop and
// closing. Each message is handed to the operation that owns its meaning.
#include "win32/app.h"

#include <imm.h>
#include <time.h>

#include "core/shell/program.h"
#include "core/shell/texts.h"
#include "win32/display.h"
#include "core/input/input.h"
#include "win32/input.h"
#include "res/resource.h"
#include "win32/settings_file.h"

static const char MAIN_CLASS[] = "horlo";
static const char DIAL_CLASS[] = "horlocls";

// Asked of a window under a pen or finger before the system turns gestures on for it.
#ifndef WM_TABLET_QUERYSYSTEMGESTURESTATUS
#define WM_TABLET_QUERYSYSTEMGESTURESTATUS 0x02CC
#endif
#ifndef TABLET_DISABLE_PRESSANDHOLD
#define TABLET_DISABLE_PRESSANDHOLD 0x00000001
#endif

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
    HWND window = CreateDialogParamA(instance, "HORLO", NULL, NULL, 0);
    if (window) {
        // No text is typed anywhere: an input method switched on would take Space from the
        // buttons.
        ImmAssociateContext(window, NULL);
        ImmAssociateContextEx(window, NULL, IACE_CHILDREN);
    }
    return window;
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
    UseWindowsFrontEnd();
    app.mainWindow = window;
    app.faceDC = NULL;
    app.backDC = NULL;
    app.mainMenu = GetMenu(window);

    OpenClock(app, static_cast<int>(time(NULL)));
}

static void OnClose() {
    CloseClock(app);
    TellSettingsNotSaved(); // before the quit message, which would end the box's loop at once
    // The window is not destroyed: it goes away with the process once the loop has ended.
    PostQuitMessage(app.exitCode);
}

static bool IsPushButton(HWND control) {
    LRESULT code = SendMessageA(control, WM_GETDLGCODE, 0, 0);
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// The default-button border goes to the push button that gets the focus, and leaves the others.
static void MoveDefaultBorder(HWND window, HWND to) {
    if (!IsPushButton(to))
        return;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (child != to && (SendMessageA(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
            SendMessageA(child, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
    SendMessageA(to, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

// Enter: the dialog manager asks for the default button and presses it. That is the focused
// button, so Enter presses what Space would.
static LRESULT DefaultButton(HWND window) {
    HWND focus = GetFocus();
    if (!focus || !IsChild(window, focus) || !IsPushButton(focus))
        return 0;
    return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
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
    if (next) {
        MoveDefaultBorder(window, next);
        SetFocus(next);
    }
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: OnCreate(window); return 0;
        case WM_SIZE: SendMessageA(window, WM_LAYOUT, wParam, lParam); return 0;
        case WM_CLOSE: OnClose(); return 0;
        case WM_ENDSESSION:
            // The session ends without a close: the settings are kept now or never.
            if (wParam)
                SaveClock(app);
            return 0;
        case WM_COMMAND:
            if (DispatchCommand(app, LOWORD(wParam)))
                return 0;
            break;
        case WM_TIMER: TimerTick(app); return 0; // the timer's id is not examined
        case WM_LAYOUT: LayoutWindow(); return 0;
        case WM_ERASEBKGND: EraseMainBackground(window, reinterpret_cast<HDC>(wParam)); return 1;
        case WM_NEXTDLGCTL: OnNextDialogControl(window, wParam, lParam); return 0;
        case DM_GETDEFID: return DefaultButton(window);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

static void OnDialPress(HWND dial) {
    if (PressDial(app) == DIAL_PRESS_DRAG)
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
            SendMessageA(app.mainWindow, WM_COMMAND, DIAL_SECONDARY_COMMAND, 0);
            return 0;
        case WM_TABLET_QUERYSYSTEMGESTURESTATUS:
            // A finger or pen resting on the dial holds the hand; it must not become a right
            // click that switches the mode.
            return TABLET_DISABLE_PRESSANDHOLD;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
