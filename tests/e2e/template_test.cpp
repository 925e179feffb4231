// The main window as its template builds it: class, caption, styles, the 38 controls in
// creation order, the menu, the icon and the dial's cursor; and the About template.
#include <doctest/doctest.h>

#include "res/resource.h"
#include "tests/e2e/harness.h"

namespace {

// One child the main window must have; the walk below compares it against each child in turn. For
// buttons the low four bits of style are the button type and must match exactly; any higher bits
// need only be set.
struct ExpectedControl {
    int id;
    const char* className;
    const char* text; // UTF-8
    DWORD style;      // bits that must be set, beyond WS_CHILD | WS_VISIBLE
};

// BS_PUSHBUTTON is zero, so for a button this asks for type 0 in the low nibble plus the tab-stop
// bit.
const DWORD PUSH = BS_PUSHBUTTON | WS_TABSTOP;

// The template's order is the creation order and the dialog's tab order.
const ExpectedControl CONTROLS[] = {
    {IDC_QUIT, "Button", u8"おわり", PUSH},
    {IDC_DIALFRAME, "Static", "", SS_ETCHEDFRAME | SS_SUNKEN},
    {IDC_DIAL, "horlocls", "", 0},
    {IDC_READOUT, "Static", "", SS_CENTER | WS_GROUP},
    {IDC_MINUTE_UP, "Button", u8"▲", PUSH},
    {IDC_MINUTE_DOWN, "Button", u8"▼", PUSH},
    {IDC_HOUR_UP, "Button", u8"▲", PUSH},
    {IDC_HOUR_DOWN, "Button", u8"▼", PUSH},
    {IDC_HOUR_1, "Button", "1", PUSH},
    {IDC_HOUR_2, "Button", "2", PUSH},
    {IDC_HOUR_3, "Button", "3", PUSH},
    {IDC_HOUR_4, "Button", "4", PUSH},
    {IDC_HOUR_5, "Button", "5", PUSH},
    {IDC_HOUR_6, "Button", "6", PUSH},
    {IDC_HOUR_7, "Button", "7", PUSH},
    {IDC_HOUR_8, "Button", "8", PUSH},
    {IDC_HOUR_9, "Button", "9", PUSH},
    {IDC_HOUR_10, "Button", "10", PUSH},
    {IDC_HOUR_11, "Button", "11", PUSH},
    {IDC_HOUR_12, "Button", "12", PUSH},
    {IDC_HOUR_GROUP, "Button", u8"じ", BS_GROUPBOX},
    {IDC_MIN_00, "Button", "0", PUSH},
    {IDC_MIN_05, "Button", "5", PUSH},
    {IDC_MIN_10, "Button", "10", PUSH},
    {IDC_MIN_15, "Button", "15", PUSH},
    {IDC_MIN_20, "Button", "20", PUSH},
    {IDC_MIN_25, "Button", "25", PUSH},
    {IDC_MIN_30, "Button", "30", PUSH},
    {IDC_MIN_35, "Button", "35", PUSH},
    {IDC_MIN_40, "Button", "40", PUSH},
    {IDC_MIN_45, "Button", "45", PUSH},
    {IDC_MIN_50, "Button", "50", PUSH},
    {IDC_MIN_55, "Button", "55", PUSH},
    {IDC_MINUTE_GROUP, "Button", u8"ふん", BS_GROUPBOX},
    {IDC_QUESTION, "Button", u8"もんだい", PUSH},
    {IDC_NOW, "Button", u8"いまのじかん", PUSH},
    {IDC_SPEAK, "Button", u8"よみあげ", PUSH},
    {IDC_STOP, "Button", u8"やめる", PUSH},
};

// The buffer is zeroed, so a failed call yields an empty name. Names longer than 63 characters are
// cut.
std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// One expected pop-up item, in menu order; for a separator the text is ignored.
struct ExpectedItem {
    int id; // 0 for a separator
    const char* text;
};

// The item count must equal `count` exactly, so the caller's `count` must match its array's
// length. Items are read by position (TRUE), and each one must be unchecked at start.
void CheckPopup(HMENU popup, const ExpectedItem* items, int count) {
    REQUIRE(GetMenuItemCount(popup) == count);
    for (int i = 0; i < count; ++i) {
        CAPTURE(i);
        MENUITEMINFOW info = {};
        wchar_t text[64] = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_STATE;
        info.dwTypeData = text;
        info.cch = 64;
        REQUIRE(GetMenuItemInfoW(popup, i, TRUE, &info));
        // For a separator only the type flag is checked; its id, text and state are skipped.
        if (items[i].id == 0) {
            CHECK((info.fType & MFT_SEPARATOR) != 0);
            continue;
        }
        CHECK(static_cast<int>(info.wID) == items[i].id);
        CHECK(Utf8(text) == items[i].text);
        CHECK((info.fState & MFS_CHECKED) == 0);
        // The help item is greyed at start when its file is missing, as here (its own test).
        if (items[i].id != IDM_HELP)
            CHECK((info.fState & MFS_GRAYED) == 0);
    }
}

} // namespace

TEST_CASE("the main window is built from its template with all 38 controls in order") {
    HWND window = OpenMainWindow();

    CHECK(ClassOf(window) == "horlo");
    CHECK(TitleText() == u8"ムニムニ！（ほるろ）");
    const DWORD style = GetWindowLongA(window, GWL_STYLE);
    const DWORD wanted = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                         WS_MAXIMIZEBOX | WS_VISIBLE;
    CHECK((style & wanted) == wanted);
    CHECK(GetWindow(window, GW_OWNER) == NULL);

    int index = 0;
    // GW_CHILD then GW_HWNDNEXT walks the children in z-order, which is compared position by
    // position with the template order in CONTROLS.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        CAPTURE(index);
        // Stops the test before CONTROLS is read past its end if the window has more than 38
        // children.
        REQUIRE(index < 38);
        const ExpectedControl& expected = CONTROLS[index];
        CHECK(GetDlgCtrlID(child) == expected.id);
        CHECK(ClassOf(child) == expected.className);
        // The readout is filled at start with the clock's initial time, so its text is not the
        // template's empty string.
        CHECK(TextOf(child) == (expected.id == IDC_READOUT ? "12:00" : expected.text));
        const DWORD childStyle = GetWindowLongA(child, GWL_STYLE);
        CHECK((childStyle & (WS_CHILD | WS_VISIBLE)) == (WS_CHILD | WS_VISIBLE));
        // The ~0xF mask drops the type nibble. For example, the frame static's SS_ETCHEDFRAME |
        // SS_SUNKEN leaves only SS_SUNKEN and the 0x10 bit to check. The readout's SS_CENTER (1)
        // is masked away, which leaves WS_GROUP.
        if (expected.style & ~0xFu)
            CHECK((childStyle & (expected.style & ~0xFu)) == (expected.style & ~0xFu));
        // Only buttons get the exact nibble check, for example 0 for a push button and BS_GROUPBOX
        // (7) for a group box. Statics' low bits go unchecked.
        if (ClassOf(child) == "Button")
            CHECK((childStyle & 0xF) == (expected.style & 0xF)); // the button type
        ++index;
    }
    CHECK(index == 38);
    CHECK(GetDlgItem(window, 307) == NULL);
    CloseMainWindow();
}

TEST_CASE("the menu holds the file, settings and help pop-ups") {
    OpenMainWindow();
    HMENU menu = app.mainMenu;
    REQUIRE(menu != NULL);
    REQUIRE(GetMenu(app.mainWindow) == menu);
    // Exactly three top-level entries; their titles are read by position below.
    REQUIRE(GetMenuItemCount(menu) == 3);

    const ExpectedItem file[] = {{IDM_QUIT, u8"おわり"}};
    const ExpectedItem settings[] = {{IDM_RESET, u8"初期設定に戻す"},
                                     {0, ""},
                                     {IDM_FONT, u8"フォント..."},
                                     {IDM_EASY, u8"やさしいもんだい"},
                                     {IDM_TALKING_MODE, u8"しゃべる時計モード"}};
    const ExpectedItem help[] = {{IDM_HELP, u8"目次"}, {0, ""}, {IDM_ABOUT, u8"バージョン情報..."}};
    const char* titles[] = {u8"ファイル", u8"せってい", u8"ヘルプ"};
    for (int i = 0; i < 3; ++i) {
        wchar_t title[32] = {};
        GetMenuStringW(menu, i, title, 32, MF_BYPOSITION);
        CHECK(Utf8(title) == titles[i]);
    }
    CheckPopup(GetSubMenu(menu, 0), file, 1);
    CheckPopup(GetSubMenu(menu, 1), settings, 5);
    CheckPopup(GetSubMenu(menu, 2), help, 3);
    CloseMainWindow();
}

TEST_CASE("the window classes carry the icon and the dial's hand cursor") {
    OpenMainWindow();
    // GetIconInfo creates bitmaps that the caller owns. The DeleteObject calls that follow keep
    // this test from leaving GDI objects behind.
    HICON icon = reinterpret_cast<HICON>(GetClassLongPtrA(app.mainWindow, GCLP_HICON));
    REQUIRE(icon != NULL);
    ICONINFO info = {};
    REQUIRE(GetIconInfo(icon, &info));
    BITMAP mask = {};
    GetObjectA(info.hbmMask, sizeof mask, &mask);
    // The mask's width is the icon's width; only its height doubles for a monochrome icon.
    CHECK(mask.bmWidth == 32);
    DeleteObject(info.hbmMask);
    // hbmColor is NULL for a monochrome icon or cursor, so it is deleted only when present.
    if (info.hbmColor)
        DeleteObject(info.hbmColor);

    HCURSOR dialCursor = reinterpret_cast<HCURSOR>(GetClassLongPtrA(app.dialWindow, GCLP_HCURSOR));
    // LoadCursorA returns the same handle for an already loaded resource, so equality shows that
    // the class cursor is resource "TE1".
    CHECK(dialCursor == LoadCursorA(app.appInstance, "TE1"));
    CHECK(dialCursor != NULL);
    CHECK((GetClassLongA(app.dialWindow, GCL_STYLE) & CS_DBLCLKS) != 0);
    // With no class brush, default erasing leaves the dial's background unpainted.
    CHECK(GetClassLongPtrA(app.dialWindow, GCLP_HBRBACKGROUND) == 0);

    ICONINFO grip = {};
    // The grip cursor is loaded here only to check its hotspot; the dial class itself carries
    // "TE1".
    REQUIRE(GetIconInfo(LoadCursorA(app.appInstance, "TE2"), &grip));
    CHECK(grip.xHotspot == 7);
    CHECK(grip.yHotspot == 7);
    DeleteObject(grip.hbmMask);
    if (grip.hbmColor)
        DeleteObject(grip.hbmColor);
    ICONINFO open = {};
    REQUIRE(GetIconInfo(dialCursor, &open));
    CHECK(open.xHotspot == 16);
    CHECK(open.yHotspot == 9);
    DeleteObject(open.hbmMask);
    if (open.hbmColor)
        DeleteObject(open.hbmColor);
    CloseMainWindow();
}

// Created modeless and without an owner, so the template can be inspected without a message loop
// blocking. It must be destroyed by hand.
TEST_CASE("the About template holds its caption, button, icon and two texts") {
    HWND about = CreateDialogParamA(GetModuleHandleA(NULL), "ABOUT", NULL, AboutDialogProc, 0);
    REQUIRE(about != NULL);
    CHECK(TextOf(about) == u8"ムニムニ！ （ほるろ）の バージョン情報");
    const DWORD style = GetWindowLongA(about, GWL_STYLE);
    CHECK((style & (DS_MODALFRAME | WS_CAPTION | WS_SYSMENU)) ==
          (DS_MODALFRAME | WS_CAPTION | WS_SYSMENU));
    HWND ok = GetDlgItem(about, IDOK);
    REQUIRE(ok != NULL);
    CHECK(TextOf(ok) == "OK");
    CHECK((GetWindowLongA(ok, GWL_STYLE) & 0xF) == BS_DEFPUSHBUTTON);
    std::vector<std::string> texts;
    int icons = 0;
    for (HWND child = GetWindow(about, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // An SS_ICON static counts as the icon. Every other child except OK is a text, collected
        // in z-order.
        if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && child != ok)
            ++icons;
        else if (child != ok)
            texts.push_back(TextOf(child));
    }
    CHECK(icons == 1);
    REQUIRE(texts.size() == 2);
    CHECK(texts[0] == u8"ムニムニ！ （ほるろ）");
    CHECK(texts[1] == "Version 1.10");
    // OK ends the dialog through its procedure: the modeless copy here just checks the answer.
    CHECK(AboutDialogProc(about, WM_COMMAND, IDOK, 0) == TRUE);
    DestroyWindow(about);
}
