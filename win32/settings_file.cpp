// The settings file "nur.ini", shared with the family's programs. Named without a directory,
// it lives in the Windows directory. Each key is read and written by itself.
#include "win32/settings_file.h"

#include <string.h>

#include "win32/app.h"
#include "win32/display.h"
#include "res/resource.h"
#include "core/settings/settings.h"
#include "core/settings/settings_values.h"
#include "core/shell/texts.h"

static const char SECTION[] = "Horlo";
static const char HELP_FILE[] = "horlo.hlp";

// The font every run starts from, and the one restoring defaults goes back to.
static const char DEFAULT_FONT_FACE[] = "ＭＳ ゴシック";
static const int DEFAULT_FONT_WEIGHT = FW_NORMAL;
static const int DEFAULT_FONT_COLOUR = RGB(255, 0, 0);
static const int DEFAULT_FONT_ITALIC = 0;
static const int DEFAULT_FONT_CHARSET = SHIFTJIS_CHARSET;

// Screen fonts, opened on chosenFont, with effects (underline, strike-out, colour), fixed pitch.
static const DWORD FONT_DIALOG_FLAGS =
    CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_FIXEDPITCHONLY;

static const int FACE_READ_SIZE = 256;

int ReadIntSetting(const char* key, int fallback) {
    return static_cast<int>(GetPrivateProfileIntA(SECTION, key, fallback, SETTINGS_FILE));
}

// Every write of the file goes through here, so that a failed one (a read-only file, a full
// disk, a folder where the file should be) is told at the close.
static void WriteSettingText(const char* key, const char* text) {
    if (!WritePrivateProfileStringA(SECTION, key, text, SETTINGS_FILE))
        app.settingsNotSaved = true;
}

void WriteIntSetting(const char* key, int value) {
    char text[16];
    wsprintfA(text, "%d", value);
    WriteSettingText(key, text);
}

// The work areas of every screen (the screens without their task bars).
struct WorkAreas {
    static const int MAX = 16;
    ScreenRect areas[MAX];
    int count;
};

static BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    WorkAreas* found = reinterpret_cast<WorkAreas*>(list);
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (GetMonitorInfoA(monitor, &info)) {
        const RECT& work = info.rcWork;
        found->areas[found->count++] = ScreenRect{work.left, work.top, work.right, work.bottom};
    }
    return found->count < WorkAreas::MAX;
}

// What the window system makes of a window of the placement's size: its client area, and the
// band of frame, caption and menu bar above it (the menu bar wraps on a narrow window).
static WindowFit FitOf(int left, int right, int top, int bottom) {
    WindowFit fit = {0, 0, 0};
    if (!PlacementHasUsableSize(left, top, right, bottom))
        return fit;
    RECT client = {0, 0, right - left, bottom - top};
    SendMessageA(app.mainWindow, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
    fit.clientWidth = client.right - client.left;
    fit.clientHeight = client.bottom - client.top;
    fit.captionBand = client.top;
    return fit;
}

// A stored placement is used exactly as it is, negative edges included, when its window shows
// the clock and the mouse can reach its caption and menu; a hand-edited file, a removed monitor
// or a screen of another size can hold one that does not.
static void UseSavedPlacement(int left, int right, int top, int bottom) {
    WorkAreas work = {};
    EnumDisplayMonitors(NULL, NULL, AddWorkArea, reinterpret_cast<LPARAM>(&work));
    const ScreenRect place =
        ChooseWindowPlacement(ScreenRect{left, top, right, bottom}, FitOf(left, right, top, bottom),
                              work.areas, work.count);
    SetRect(&app.savedRect, place.left, place.top, place.right, place.bottom);
}

// helpPath is the current directory, "\" and the help file's name, and the directory with its
// "\" is recorded as ExeDir. A directory that cannot be read leaves both out; one too long for
// the help path still gets its ExeDir when that fits, and helpPath stays empty.
static void FindHelpFile() {
    char directory[MAX_PATH];
    DWORD length = GetCurrentDirectoryA(MAX_PATH, directory);
    app.helpPath[0] = '\0';
    if (length == 0 || length >= MAX_PATH)
        return;
    char exeDir[MAX_PATH];
    if (JoinPath(exeDir, sizeof exeDir, directory, ""))
        WriteSettingText("ExeDir", exeDir);
    JoinPath(app.helpPath, sizeof app.helpPath, directory, HELP_FILE);
}

static void PrepareFontDialog(int colour) {
    app.fontPick = CHOOSEFONTA{};
    app.fontPick.lStructSize = sizeof app.fontPick;
    app.fontPick.hwndOwner = app.mainWindow;
    app.fontPick.lpLogFont = &app.chosenFont;
    app.fontPick.Flags = FONT_DIALOG_FLAGS;
    app.fontPick.rgbColors = static_cast<COLORREF>(colour);
}

static int fontColour; // read with the font, given to the font dialog once the fonts exist

void ReadWindowSettings() {
    // Read in full and cut here: a platform's own cut may fall inside a double-byte character.
    char face[FACE_READ_SIZE];
    GetPrivateProfileStringA(SECTION, "Fontname", DEFAULT_FONT_FACE, face, sizeof face,
                             SETTINGS_FILE);
    CutShiftJisText(face, LF_FACESIZE - 1);
    if (!face[0])
        lstrcpyA(face, DEFAULT_FONT_FACE);
    int weight = ReadIntSetting("Fontweight", DEFAULT_FONT_WEIGHT);
    if (!FontWeightIsUsable(weight))
        weight = DEFAULT_FONT_WEIGHT;
    fontColour = ReadIntSetting("Fontcolor", DEFAULT_FONT_COLOUR);
    int italic = ReadIntSetting("Fontitalic", DEFAULT_FONT_ITALIC);
    int charset = ReadIntSetting("Fontchar", DEFAULT_FONT_CHARSET);

    // One statement each, so the keys are read in this order.
    int left = ReadIntSetting("WinPosL", DEFAULT_WIN_LEFT);
    int right = ReadIntSetting("WinPosR", DEFAULT_WIN_RIGHT);
    int top = ReadIntSetting("WinPosT", DEFAULT_WIN_TOP);
    int bottom = ReadIntSetting("WinPosB", DEFAULT_WIN_BOTTOM);
    UseSavedPlacement(left, right, top, bottom);

    GetObjectA(GetStockObject(SYSTEM_FONT), sizeof app.chosenFont, &app.chosenFont);
    memcpy(app.chosenFont.lfFaceName, face, strlen(face) + 1); // cut to fit above
    app.chosenFont.lfWeight = weight;
    app.chosenFont.lfItalic = static_cast<BYTE>(italic);
    app.chosenFont.lfCharSet = static_cast<BYTE>(charset);
}

void FinishOpening() {
    FindHelpFile();
    OfferSibling();
    OfferHelp();
    CreateInitialFonts(); // from chosenFont as it stands, before the font dialog record
    PrepareFontDialog(fontColour);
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

static void WritePlacement() {
    WriteIntSetting("WinPosL", app.savedRect.left);
    WriteIntSetting("WinPosR", app.savedRect.right);
    WriteIntSetting("WinPosT", app.savedRect.top);
    WriteIntSetting("WinPosB", app.savedRect.bottom);
}

void WritePlacementSetting() {
    NormalWindowRect(app.mainWindow, &app.savedRect);
    WritePlacement();
}

void TellSettingsNotSaved() {
    if (!app.settingsNotSaved)
        return;
    app.settingsNotSaved = false;
    char text[128];
    wsprintfA(text, SETTINGS_NOT_SAVED_FORMAT, SETTINGS_FILE);
    MessageBoxA(app.mainWindow, text, SETTINGS_NOT_SAVED_CAPTION, MB_ICONEXCLAMATION | MB_OK);
}

static void WriteFontSettings() {
    WriteSettingText("Fontname", app.chosenFont.lfFaceName);
    WriteIntSetting("Fontweight", app.chosenFont.lfWeight);
    WriteIntSetting("Fontcolor", static_cast<int>(app.fontPick.rgbColors));
    WriteIntSetting("Fontitalic", app.chosenFont.lfItalic);
    WriteIntSetting("Fontchar", app.chosenFont.lfCharSet);
}

void PickFont() {
    // Cancelling keeps chosenFont and the colour, which are written back all the same. Some
    // platforms' dialogs touch the record even when cancelled, so it is put back by hand.
    LOGFONTA before = app.chosenFont;
    COLORREF colourBefore = app.fontPick.rgbColors;
    if (!ChooseFontA(&app.fontPick)) {
        app.chosenFont = before;
        app.fontPick.rgbColors = colourBefore;
    }
    WriteFontSettings();
    SendMessageA(app.mainWindow, WM_LAYOUT, 0, 0);
}

void RestoreDefaultFont() {
    lstrcpyA(app.chosenFont.lfFaceName, DEFAULT_FONT_FACE);
    WriteSettingText("Fontname", DEFAULT_FONT_FACE);
    app.chosenFont.lfWeight = DEFAULT_FONT_WEIGHT;
    WriteIntSetting("Fontweight", DEFAULT_FONT_WEIGHT);
    app.fontPick.rgbColors = DEFAULT_FONT_COLOUR;
    WriteIntSetting("Fontcolor", DEFAULT_FONT_COLOUR);
    app.chosenFont.lfItalic = DEFAULT_FONT_ITALIC;
    WriteIntSetting("Fontitalic", DEFAULT_FONT_ITALIC);
    app.chosenFont.lfCharSet = DEFAULT_FONT_CHARSET;
    WriteIntSetting("Fontchar", DEFAULT_FONT_CHARSET);
}

void RestoreDefaultPlacement() {
    SetRect(&app.savedRect, DEFAULT_WIN_LEFT, DEFAULT_WIN_TOP, DEFAULT_WIN_RIGHT,
            DEFAULT_WIN_BOTTOM);
    WritePlacement();
}
