// The settings file "nur.ini", shared with the family's programs. Named without a directory,
// it lives in the Windows directory.
#include "settings/settings.h"

#include "app/app.h"
#include "clock/clock.h"

static const char SETTINGS_FILE[] = "nur.ini";
static const char SECTION[] = "Horlo";

void WriteIntSetting(const char* key, int value) {
    char text[16];
    wsprintfA(text, "%d", value);
    WritePrivateProfileStringA(SECTION, key, text, SETTINGS_FILE);
}

void LoadSettings() {
    GetObjectA(GetStockObject(SYSTEM_FONT), sizeof app.chosenFont, &app.chosenFont);
    lstrcpyA(app.chosenFont.lfFaceName, "ＭＳ ゴシック");
    app.chosenFont.lfWeight = FW_NORMAL;
    app.chosenFont.lfItalic = 0;
    app.chosenFont.lfCharSet = SHIFTJIS_CHARSET;
    SetRect(&app.savedRect, 0, 0, 560, 420);
    app.talkingMode = 0;
    app.easyLevel = 0;
}

// The rectangle to reopen at. A minimised window is reported at an off-screen icon position and
// a maximised one covers the screen: for those, keep the normal (restored) rectangle.
static void NormalWindowRect(HWND window, RECT* rect) {
    GetWindowRect(window, rect);
    if (!IsIconic(window) && !IsZoomed(window))
        return;
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(window, &placement))
        return;
    // The normal position is in work-area coordinates; move it back to the screen's.
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromRect(&placement.rcNormalPosition, MONITOR_DEFAULTTONEAREST),
                    &monitor);
    *rect = placement.rcNormalPosition;
    OffsetRect(rect, monitor.rcWork.left - monitor.rcMonitor.left,
               monitor.rcWork.top - monitor.rcMonitor.top);
}

void SaveSettings() {
    WriteIntSetting("Mode", app.talkingMode);
    WriteIntSetting("Level", app.easyLevel);
    NormalWindowRect(app.mainWindow, &app.savedRect);
    WriteIntSetting("WinPosL", app.savedRect.left);
    WriteIntSetting("WinPosR", app.savedRect.right);
    WriteIntSetting("WinPosT", app.savedRect.top);
    WriteIntSetting("WinPosB", app.savedRect.bottom);
}

void PickFont() {
    LeaveQuiz();
}

void RestoreDefaults() {}
