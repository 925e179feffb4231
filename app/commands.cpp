// The command table: panel buttons, menu items and the dial's right click all arrive here.
#include "app/app.h"
#include "app/texts.h"
#include "clock/clock.h"
#include "res/resource.h"
#include "settings/settings.h"

bool DispatchCommand(int id) {
    if (id >= IDC_HOUR_1 && id <= IDC_HOUR_12) {
        PressHourButton(id);
        return true;
    }
    if (id >= IDC_MIN_00 && id <= IDC_MIN_55) {
        PressMinuteButton(id);
        return true;
    }
    switch (id) {
        case IDM_ABOUT: ShowAbout(); return true;
        case IDC_MINUTE_UP:
        case IDC_MINUTE_DOWN:
        case IDC_HOUR_UP:
        case IDC_HOUR_DOWN: StepTimeByArrow(id); return true;
        case IDC_SPEAK: ReadAloud(); return true;
        case IDC_NOW: ShowTimeNow(); return true;
        case IDC_QUESTION: AskQuestion(); return true;
        case IDC_QUIT:
        case IDM_QUIT: ConfirmQuit(); return true;
        case IDC_STOP: StopClock(); return true;
        case IDM_FONT: PickFont(); return true;
        case IDM_HELP: ShowHelpContents(); return true;
        case IDM_TALKING_MODE: ToggleTalkingMode(); return true;
        case IDM_EASY: ToggleEasyLevel(); return true;
        case IDM_RESET: RestoreDefaults(); return true;
        case IDM_RUN_NUR: RunSibling(); return true;
    }
    // The group boxes, id 307, IDCANCEL from the Escape key and any unknown id do nothing.
    return false;
}

void ShowAbout() {
    LeaveQuiz();
    DialogBoxParamA(app.appInstance, "ABOUT", app.mainWindow, AboutDialogProc, 0);
}

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}

void ConfirmQuit() {
    int answer = MessageBoxA(app.mainWindow, QUIT_QUESTION_TEXT, QUIT_QUESTION_CAPTION, MB_YESNO);
    if (answer != IDNO)
        SendMessageA(app.mainWindow, WM_CLOSE, 0, 0);
}

void ShowHelpContents() {
    WinHelpA(app.mainWindow, app.helpPath, HELP_FINDER, 0);
}

void OfferSibling() {}

void RunSibling() {}
