// Placing the controls from the window size, and the fonts sized to them.
#include "win32/app.h"
#include "win32/display.h"
#include "core/display/layout.h"
#include "res/resource.h"

void CreateInitialFonts() {
    // chosenFont still holds the system font's height and width here; the first layout
    // replaces both fonts with ones sized to the window.
    app.readoutFont = CreateFontIndirectA(&app.chosenFont);
    app.labelFont = CreateFontIndirectA(&app.chosenFont);
}

// A deleted font is marked as gone at once, so nothing later uses or deletes it again.
static void DeleteFont(HFONT& font) {
    if (font) {
        DeleteObject(font);
        font = NULL;
    }
}

void DeleteFonts() {
    DeleteFont(app.labelFont);
    DeleteFont(app.readoutFont);
}

// The chosen face at the given cell size; the size stays in chosenFont.
static HFONT CreateChosenFont(FontSize size) {
    app.chosenFont.lfHeight = size.height;
    app.chosenFont.lfWidth = size.width;
    return CreateFontIndirectA(&app.chosenFont);
}

static void PlaceControls(const WindowLayout& layout) {
    for (int i = 0; i < layout.count; ++i) {
        const ControlPlace& place = layout.places[i];
        HWND control = GetDlgItem(app.mainWindow, place.id);
        if (control)
            MoveWindow(control, place.x, place.y, place.width, place.height, TRUE);
    }
}

// Group boxes are transparent inside, so the frame one drew at its old place would stay on
// screen inside its new one: the window is erased behind the controls. The erase itself keeps
// off the dial (EraseMainBackground), which covers its own area and would flicker.
static void EraseBehindControls() {
    InvalidateRect(app.mainWindow, NULL, TRUE);
}

// The main window's background, behind every control but the dial. The window does not clip its
// children, so a plain erase of a region that reaches under the dial (as the moves of the
// controls around it make) would fill the dial's pixels until its next paint.
void EraseMainBackground(HWND window, HDC target) {
    RECT client;
    GetClientRect(window, &client);
    int saved = SaveDC(target);
    if (app.dialWindow && IsWindowVisible(app.dialWindow)) {
        RECT dial;
        GetWindowRect(app.dialWindow, &dial);
        MapWindowPoints(NULL, window, reinterpret_cast<POINT*>(&dial), 2);
        ExcludeClipRect(target, dial.left, dial.top, dial.right, dial.bottom);
    }
    FillRect(target, &client, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    RestoreDC(target, saved);
}

void LayoutWindow() {
    RECT client;
    GetClientRect(app.mainWindow, &client);
    if (client.right == 0 || client.bottom == 0)
        return; // minimised: controls, fonts and face stay as they are
    // The size message that arrives while the window is created comes before its controls;
    // the first tick lays the window out once they exist.
    if (!GetDlgItem(app.mainWindow, IDC_DIAL))
        return;

    const LayoutArrangement arrangement = WindowArrangement(app.talkingMode);
    const bool talking = arrangement == LAYOUT_TALKING;
    WindowLayout layout;
    ComputeLayout(client.right, client.bottom, arrangement, &layout);
    PlaceControls(layout);
    EraseBehindControls();

    const LayoutFonts fonts = FontsForLayout(&layout, arrangement);
    DeleteFont(app.labelFont);
    app.labelHeight = fonts.label.height;
    app.labelWidth = fonts.label.width;
    app.labelFont = CreateChosenFont(fonts.label);
    if (!talking) {
        // The talking clock's hidden panel gets its font again when it returns.
        for (int id = IDC_PANEL_FIRST; id <= IDC_PANEL_LAST; ++id) {
            HWND control = GetDlgItem(app.mainWindow, id);
            if (control)
                SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(app.labelFont), FALSE);
        }
    }

    DeleteFont(app.readoutFont);
    app.readoutFont = CreateChosenFont(fonts.readout);
    SendDlgItemMessageA(app.mainWindow, IDC_READOUT, WM_SETFONT,
                        reinterpret_cast<WPARAM>(app.readoutFont), FALSE);

    BuildDialFace(app.mainWindow);
}
