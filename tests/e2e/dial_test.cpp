// The dial as the user sees it: face, hands and second hand read back from the screen, and the
// drawing surfaces that every layout and paint must give back.
#include <doctest/doctest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/display/dial_tables.h"
#include "win32/display.h"
#include "res/resource.h"
#include "tests/e2e/harness.h"

namespace {

const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF GREY = RGB(192, 192, 192);
const COLORREF RED = RGB(255, 0, 0);
const COLORREF BLUE = RGB(0, 0, 255);
const COLORREF BLACK = RGB(0, 0, 0);

SIZE DialSize() {
    RECT client;
    GetClientRect(app.dialWindow, &client);
    SIZE size = {client.right, client.bottom};
    return size;
}

// The dial's client area as it stands on the screen, read through the screen's own surface.
// Pixels off the screen read as CLR_INVALID.
struct DialPicture {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;

    COLORREF At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return CLR_INVALID;
        return pixels[y * width + x];
    }
    COLORREF At(POINT p) const { return At(p.x, p.y); }
    // Whether the colour is at p or one of its eight neighbours: a line's exact pixels depend
    // on the rasteriser, its place does not.
    bool Near(POINT p, COLORREF colour) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (At(p.x + dx, p.y + dy) == colour)
                    return true;
        return false;
    }
    // How many pixels of the colour lie in column x from y - reach to y + reach: the width of a
    // line that crosses the column.
    int CountInColumn(int x, int y, int reach, COLORREF colour) const {
        int count = 0;
        for (int row = y - reach; row <= y + reach; ++row)
            if (At(x, row) == colour)
                ++count;
        return count;
    }
};

// The w x h pixels of source from (x, y), as colours, row by row.
std::vector<COLORREF> CopyPixels(HDC source, int x, int y, int w, int h) {
    HDC memory = CreateCompatibleDC(source);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = NULL;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, source, x, y, SRCCOPY);
    GdiFlush();
    std::vector<COLORREF> pixels(static_cast<size_t>(w) * h);
    const DWORD* row = static_cast<const DWORD*>(bits);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = RGB((row[i] >> 16) & 0xFF, (row[i] >> 8) & 0xFF, row[i] & 0xFF);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return pixels;
}

DialPicture CaptureDial() {
    // Everything pending first, then the dial afresh: the sunken frame around the dial
    // overlaps the dial's outermost pixels, and whichever paints last shows there.
    RedrawWindow(app.mainWindow, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RedrawWindow(app.dialWindow, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    Pump(60); // let the window system put the painted surface on the screen
    DialPicture picture;
    SIZE size = DialSize();
    picture.width = size.cx;
    picture.height = size.cy;
    picture.pixels.assign(size.cx * size.cy, CLR_INVALID);

    POINT origin = {0, 0};
    ClientToScreen(app.dialWindow, &origin);
    // A source reaching off the screen fails entirely: read only the part that is on it.
    RECT onScreen = {origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
    RECT screenRect = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    IntersectRect(&onScreen, &onScreen, &screenRect);
    const int w = onScreen.right - onScreen.left, h = onScreen.bottom - onScreen.top;
    REQUIRE(w > 0);
    REQUIRE(h > 0);

    HDC screen = GetDC(NULL);
    const std::vector<COLORREF> read = CopyPixels(screen, onScreen.left, onScreen.top, w, h);
    ReleaseDC(NULL, screen);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.pixels[(y + onScreen.top - origin.y) * size.cx + x + onScreen.left - origin.x] =
                read[y * w + x];
    return picture;
}

// The dial is drawn whole: mostly white ground, black ticks and numerals, both hands.
void CheckDialDrawn() {
    DialPicture dial = CaptureDial();
    int white = 0, black = 0, red = 0, blue = 0;
    for (COLORREF p : dial.pixels) {
        white += p == WHITE;
        black += p == BLACK;
        red += p == RED;
        blue += p == BLUE;
    }
    CHECK(white > static_cast<int>(dial.pixels.size()) / 2);
    CHECK(black > 100);
    CHECK(red > 50);
    CHECK(blue > 50);
}

POINT Pt(int x, int y) {
    POINT p = {x, y};
    return p;
}

// A point on a hand's axis, computed afresh rather than from the dial tables: `radius` design
// units from the centre at `degree` (clockwise from twelve), scaled as the dial scales.
POINT OnAxis(int degree, int radius, SIZE dial) {
    const double angle = degree * 3.14159265358979 / 180;
    int x = DIAL_CENTRE + static_cast<int>(std::lround(radius * std::sin(angle)));
    int y = DIAL_CENTRE - static_cast<int>(std::lround(radius * std::cos(angle)));
    DialPoint p = DialToClient(x, y, dial.cx, dial.cy);
    return Pt(p.x, p.y);
}

// The text extent of a numeral in the label font, as the face draws it.
SIZE NumeralExtent(const char* text) {
    HDC screen = GetDC(NULL);
    HGDIOBJ previous = SelectObject(screen, app.labelFont);
    SIZE extent = {};
    GetTextExtentPoint32A(screen, text, lstrlenA(text), &extent);
    SelectObject(screen, previous);
    ReleaseDC(NULL, screen);
    return extent;
}

// The numeral's cell, drawn opaque white at its top-left corner: all of its black pixels are
// inside the cell, there are some, none of the spokes shows through, and around the cell, as
// far as a misplaced numeral could land, nothing is black.
void CheckNumeral(const DialPicture& dial, const char* text, int left, int top) {
    CAPTURE(text);
    SIZE extent = NumeralExtent(text);
    RECT cell = {left, top, left + extent.cx, top + extent.cy};
    int inside = 0, outside = 0, grey = 0;
    const int reach = app.labelWidth;
    for (int y = cell.top - reach; y < cell.bottom + reach; ++y)
        for (int x = cell.left - reach; x < cell.right + reach; ++x) {
            POINT p = Pt(x, y);
            bool inCell = PtInRect(&cell, p) != 0;
            if (dial.At(p) == BLACK)
                ++(inCell ? inside : outside);
            if (inCell && dial.At(p) == GREY)
                ++grey;
        }
    CHECK(inside > 10);
    CHECK(outside == 0);
    CHECK(grey == 0);
}

// A main window with a 276 x 236 dial (the 560 x 360 client area of the first layout).
void OpenStandardDial() {
    OpenMainWindow();
    SetClientSize(560, 360);
}

} // namespace

TEST_CASE("the 276 x 236 dial at 3:30: ticks, numerals and both hands where they belong") {
    OpenStandardDial();
    SIZE size = DialSize();
    REQUIRE(size.cx == 276);
    REQUIRE(size.cy == 236);
    CHECK(app.labelHeight == 24);
    CHECK(app.labelWidth == 12);
    Command(IDC_HOUR_3);
    Command(IDC_MIN_30);
    REQUIRE(app.hour == 3);
    REQUIRE(app.minute == 30);
    DialPicture dial = CaptureDial();

    // Side 236, centre (138, 118). The twelve o'clock tick runs from (138, 9) to (138, 19),
    // 2 pixels wide, and the face is white beside and above it.
    for (int y = 10; y <= 18; ++y) {
        CAPTURE(y);
        CHECK(dial.At(138, y) == GREY);
    }
    CHECK(dial.At(135, 14) == WHITE);
    CHECK(dial.At(141, 14) == WHITE);
    CHECK(dial.At(138, 6) == WHITE);
    CHECK(dial.At(0, 0) == WHITE);
    CHECK(dial.At(275, 235) == WHITE);

    // The hour hand: (208, 136), (139, 111), (124, 114), (136, 124).
    const POINT hourInside[] = {{128, 115}, {150, 120}, {170, 126}, {190, 131}};
    const POINT hourOutside[] = {{170, 120}, {170, 132}, {212, 137}, {121, 114}};
    // The minute hand: (138, 216), (142, 118), (138, 98), (133, 118).
    const POINT minuteInside[] = {{138, 108}, {138, 160}, {137, 190}};
    const POINT minuteOutside[] = {{131, 160}, {145, 160}, {134, 101}};
    for (POINT p : hourInside) {
        CAPTURE(p.x);
        CAPTURE(p.y);
        CHECK(dial.At(p) == RED);
    }
    for (POINT p : minuteInside) {
        CAPTURE(p.x);
        CAPTURE(p.y);
        CHECK(dial.At(p) == BLUE);
    }
    for (POINT p : hourOutside) {
        CAPTURE(p.x);
        CAPTURE(p.y);
        CHECK(dial.At(p) == WHITE);
    }
    for (POINT p : minuteOutside) {
        CAPTURE(p.x);
        CAPTURE(p.y);
        CHECK(dial.At(p) == WHITE);
    }
    // Where they cross the minute hand is on top.
    CHECK(dial.At(140, 118) == BLUE);
    // The three o'clock spoke, one pixel, passes just clear of the hour hand's edge.
    CHECK(dial.At(170, 118) == GREY);
    CHECK(dial.At(170, 117) == WHITE);

    CheckNumeral(dial, "12", 126, 22);
    CheckNumeral(dial, "1", 173, 33);
    CheckNumeral(dial, "3", 215, 106);
    CloseMainWindow();
}

TEST_CASE("the second hand shows while the clock follows the local time, and only then") {
    OpenStandardDial();
    SIZE size = DialSize();
    SetFakeNow(2026, 12, 6, 10, 15, 42, 500);
    Command(IDC_NOW);
    REQUIRE(app.followTimer != 0);
    // The next tick of the follow timer reads the milliseconds too.
    REQUIRE(PumpUntil([] { return app.millisecond == 500; }, 2000));
    REQUIRE(app.hour == 10);
    REQUIRE(app.second == 42);

    // Minute hand at degree 15 * 6 + 42 / 10 = 94, second hand at 42 * 6 + 500 / 167 = 254.
    const POINT secondHand[] = {OnAxis(254, 210, size), OnAxis(254, 120, size),
                                OnAxis(254, 60, size), OnAxis(74, 50, size)};
    DialPicture following = CaptureDial();
    for (POINT p : secondHand) {
        CAPTURE(p.x);
        CAPTURE(p.y);
        CHECK(following.Near(p, BLACK));
    }
    CHECK(following.At(OnAxis(94, 170, size)) == BLUE);
    CHECK(following.At(OnAxis(90, 170, size)) != BLUE);

    // Stopped: seconds and milliseconds are dropped, the minute hand stands on its minute
    // (degree 90) and the second hand is gone.
    Command(IDC_STOP);
    REQUIRE(app.followTimer == 0);
    DialPicture stopped = CaptureDial();
    CHECK(app.second == 0);
    CHECK(app.millisecond == 0);
    for (POINT p : secondHand) {
        CAPTURE(p.x);
        CAPTURE(p.y);
        CHECK_FALSE(stopped.Near(p, BLACK));
    }
    CHECK(stopped.At(OnAxis(90, 170, size)) == BLUE);
    CHECK(stopped.At(OnAxis(94, 170, size)) != BLUE);
    CloseMainWindow();
}

TEST_CASE("the second hand is 1, 2 or 3 pixels wide by the dial's side") {
    struct Case {
        int clientW, clientH, side, width;
    };
    // The dial is W / 2 - 4 wide and 2H / 3 - 4 high.
    const Case cases[] = {{406, 320, 199, 1},
                          {408, 320, 200, 2},
                          {806, 620, 399, 2},
                          {808, 620, 400, 3},
                          {1208, 906, 600, 3}}; // never wider than 3
    OpenStandardDial();
    // Six o'clock and fifteen seconds: the second hand points straight to three.
    SetFakeNow(2026, 12, 6, 6, 0, 15, 0);
    Command(IDC_NOW);
    for (const Case& c : cases) {
        CAPTURE(c.side);
        SetClientSize(c.clientW, c.clientH);
        SIZE size = DialSize();
        REQUIRE(DialFrameOf(size.cx, size.cy).side == c.side);
        DialPicture dial = CaptureDial();
        // Count the black pixels across the hand, half-way between the centre and the tip.
        POINT across = OnAxis(90, 120, size);
        CHECK(dial.CountInColumn(across.x, across.y, 8, BLACK) == c.width);
    }
    CloseMainWindow();
}

TEST_CASE("the face is the largest centred square, with white beside it and ticks by its side") {
    struct Case {
        int clientW, clientH;
        int dialW, dialH, tickWidth;
    };
    const Case cases[] = {
        {608, 306, 300, 200, 2},  // wider than high: 50 white columns on each side
        {1200, 320, 596, 209, 2}, // much wider
        {420, 900, 206, 596, 2},  // much higher
        {700, 450, 346, 296, 3},  {180, 140, 86, 89, 1}, // under 90 pixels: the thinnest line
    };
    OpenStandardDial();
    for (const Case& c : cases) {
        CAPTURE(c.clientW);
        CAPTURE(c.clientH);
        SetClientSize(c.clientW, c.clientH);
        SIZE size = DialSize();
        REQUIRE(size.cx == c.dialW);
        REQUIRE(size.cy == c.dialH);
        DialFrame frame = DialFrameOf(size.cx, size.cy);
        DialPicture dial = CaptureDial();

        // Everything outside the square is white.
        RECT square = {frame.xOff, frame.yOff, frame.xOff + frame.side, frame.yOff + frame.side};
        int notWhite = 0;
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                if (!PtInRect(&square, Pt(x, y)) && dial.At(x, y) != WHITE)
                    ++notWhite;
        CHECK(notWhite == 0);

        // The face is centred in the square. Sideways, what is drawn keeps equal distances
        // from the square's edges (to a pixel, for the tick pen), the ticks at 3 and 9 reaching
        // 220 of its 240 half-units. Up and down, the ticks at 3 and 9 lie on its middle line.
        // (The ticks at 12 and 6 can hide under their numerals: in a tall window the label
        // font, sized to the buttons, is much higher than wide.)
        int left = size.cx, right = -1;
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                if (dial.At(x, y) != WHITE) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                }
        CHECK(std::abs((left - square.left) - (square.right - right)) <= 1);
        CHECK(std::abs(left - square.left - frame.side * 20 / 480) <= 2);
        CHECK(dial.Near(OnAxis(90, 210, size), GREY));
        CHECK(dial.Near(OnAxis(270, 210, size), GREY));

        // Across the three o'clock tick, side / 90 pixels of grey (one for width 0).
        POINT tick = OnAxis(90, 210, size);
        CHECK(dial.CountInColumn(tick.x, tick.y, 2, GREY) == c.tickWidth);
    }
    CloseMainWindow();
}

TEST_CASE("during a question the dial shows the question's time, without a second hand") {
    OpenStandardDial();
    SIZE size = DialSize();
    Command(IDC_HOUR_3);
    Command(IDC_MIN_30);
    app.quizActive = 1;
    app.quizHour = 9;
    app.quizMinute = 5;
    DialPicture dial = CaptureDial();
    // 9:05: hour hand at degree 272, minute hand at 30. The clock's own 3:30 is not shown.
    CHECK(dial.At(OnAxis(272, 75, size)) == RED);
    CHECK(dial.At(OnAxis(30, 120, size)) == BLUE);
    CHECK(dial.At(OnAxis(105, 75, size)) == WHITE);
    CHECK(dial.At(OnAxis(180, 120, size)) != BLUE);
    CHECK(app.hour == 3);
    CHECK(app.minute == 30);
    app.quizActive = 0;
    CloseMainWindow();
}

TEST_CASE("released surfaces are gone: a paint draws nothing, a second release does nothing") {
    OpenStandardDial();
    REQUIRE(app.faceDC != NULL);
    FreeDialSurfaces();
    CHECK(app.faceDC == NULL);
    CHECK(app.backDC == NULL);
    CHECK(app.faceBitmap == NULL);
    CHECK(app.backBitmap == NULL);
    FreeDialSurfaces();

    // Painting into a surface of our own, filled beforehand: it stays as it was.
    HDC screen = GetDC(app.dialWindow);
    HDC target = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 276, 236);
    HGDIOBJ previous = SelectObject(target, bitmap);
    RECT all = {0, 0, 276, 236};
    HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
    FillRect(target, &all, green);
    PaintDial(app.dialWindow, target);
    CHECK(GetPixel(target, 138, 118) == RGB(0, 128, 0));
    CHECK(GetPixel(target, 138, 14) == RGB(0, 128, 0));
    DeleteObject(green);
    SelectObject(target, previous);
    DeleteObject(bitmap);
    DeleteDC(target);
    ReleaseDC(app.dialWindow, screen);

    // The next layout builds them again.
    SendMessageA(app.mainWindow, WM_LAYOUT, 0, 0);
    CHECK(app.faceDC != NULL);
    CHECK(app.backDC != NULL);
    CloseMainWindow();
}

TEST_CASE("a thousand layouts and paints leave the number of GDI objects as after the first") {
    CheckGdiCount();
    OpenStandardDial();
    Command(IDC_NOW); // following, so every paint makes the second hand's pen as well
    // The layout request itself, as every size change and the font command send it: each one
    // makes both fonts, both surfaces and the face anew.
    auto layoutAndPaint = [] {
        SendMessageA(app.mainWindow, WM_LAYOUT, 0, 0);
        RedrawWindow(app.dialWindow, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    };
    layoutAndPaint();
    Pump(50);
    const int first = GdiObjectCount();
    for (int i = 1; i < 1000; ++i)
        layoutAndPaint();
    Pump(50);
    CHECK(GdiObjectCount() == first);
    CloseMainWindow();
}

// The first tick's move to the saved placement is the only thing that lays the window out at
// start-up. When the saved placement is the rectangle the window was created at (as closing
// after a failed start saves it), that move changes nothing and sends no size message.
TEST_CASE("a saved placement equal to the created window's rectangle still gets a laid-out dial") {
    for (int mode = 0; mode <= 1; ++mode) {
        CAPTURE(mode);
        CreateFreshMainWindow();
        RECT created = WindowRect(app.mainWindow);
        DiscardMainWindow();
        char settings[256];
        wsprintfA(settings,
                  "[Horlo]\r\nWinPosL=%d\r\nWinPosR=%d\r\nWinPosT=%d\r\nWinPosB=%d\r\nMode=%d\r\n",
                  static_cast<int>(created.left), static_cast<int>(created.right),
                  static_cast<int>(created.top), static_cast<int>(created.bottom), mode);

        OpenMainWindow(settings);
        RECT placed = WindowRect(app.mainWindow);
        REQUIRE(EqualRect(&placed, &created));
        CHECK(app.faceDC != NULL);
        HWND readout = GetDlgItem(app.mainWindow, IDC_READOUT);
        CHECK(SendMessageA(readout, WM_GETFONT, 0, 0) ==
              reinterpret_cast<LRESULT>(app.readoutFont));
        if (mode == 0) {
            HWND button = GetDlgItem(app.mainWindow, IDC_HOUR_1);
            CHECK(SendMessageA(button, WM_GETFONT, 0, 0) ==
                  reinterpret_cast<LRESULT>(app.labelFont));
        }

        // The face is there: white ground, black ticks, and both hands at twelve.
        CheckDialDrawn();
        CHECK(CloseMainWindow() == 0);
    }
}

TEST_CASE("a stored placement that would not show the clock or reach its caption is mended") {
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const RECT standard = {0, 0, 560, 420};
    struct Case {
        const char* what;
        RECT stored, placed;
    };
    const Case cases[] = {
        {"1 x 1: no client area", {0, 0, 1, 1}, standard},
        {"100 x 40: the menu bar takes the client area", {0, 0, 100, 40}, standard},
        {"only a corner on the screen", {-540, -400, 20, 20}, {0, 0, 560, 420}},
        {"one pixel at the far corner",
         {work.right - 1, work.bottom - 1, work.right + 559, work.bottom + 419},
         {work.right - 560, work.bottom - 420, work.right, work.bottom}},
        {"the caption above the top", {-20, -10, 620, 470}, {0, 0, 640, 480}},
    };
    for (const Case& c : cases) {
        CAPTURE(std::string(c.what));
        char settings[256];
        wsprintfA(settings, "[Horlo]\r\nWinPosL=%d\r\nWinPosR=%d\r\nWinPosT=%d\r\nWinPosB=%d\r\n",
                  static_cast<int>(c.stored.left), static_cast<int>(c.stored.right),
                  static_cast<int>(c.stored.top), static_cast<int>(c.stored.bottom));
        OpenMainWindow(settings);
        RECT placed = WindowRect(app.mainWindow);
        CHECK(placed.left == c.placed.left);
        CHECK(placed.top == c.placed.top);
        CHECK(placed.right == c.placed.right);
        CHECK(placed.bottom == c.placed.bottom);

        // The caption and the menu bar above the client area lie in the work area.
        POINT clientTop = {0, 0};
        ClientToScreen(app.mainWindow, &clientTop);
        CHECK(placed.left >= work.left);
        CHECK(placed.right <= work.right);
        CHECK(placed.top >= work.top);
        CHECK(clientTop.y <= work.bottom);
        CHECK(clientTop.y > placed.top);

        // The dial is drawn: white ground, black ticks, both hands.
        CheckDialDrawn();

        CHECK(CloseMainWindow() == 0);
        CHECK(SavedPlacement() ==
              std::to_string(c.placed.left) + " " + std::to_string(c.placed.right) + " " +
                  std::to_string(c.placed.top) + " " + std::to_string(c.placed.bottom));
    }
}

namespace {

// Watches the main window's background erases: how many there were, and how many of them
// filled pixels of the dial, which its own paint covers. Each erase is shown a dial painted
// magenta and the dial is read back afterwards.
struct EraseWatch {
    int erases = 0;
    int overDial = 0;
};
EraseWatch eraseWatch;
WNDPROC mainProcBeforeWatch;
const COLORREF MAGENTA = RGB(255, 0, 255);

int DialPixelsNotMagenta(HDC dial, int w, int h) {
    int count = 0;
    for (COLORREF pixel : CopyPixels(dial, 0, 0, w, h))
        count += pixel != MAGENTA;
    return count;
}

LRESULT CALLBACK WatchErases(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_ERASEBKGND)
        return CallWindowProcA(mainProcBeforeWatch, window, message, wParam, lParam);
    ++eraseWatch.erases;
    RECT client;
    GetClientRect(app.dialWindow, &client);
    HDC dial = GetDC(app.dialWindow);
    HBRUSH magenta = CreateSolidBrush(MAGENTA);
    FillRect(dial, &client, magenta);
    DeleteObject(magenta);
    // Parts of the dial outside the main window's client area (while it shrinks) take no colour.
    const int outside = DialPixelsNotMagenta(dial, client.right, client.bottom);
    LRESULT result = CallWindowProcA(mainProcBeforeWatch, window, message, wParam, lParam);
    if (DialPixelsNotMagenta(dial, client.right, client.bottom) != outside)
        ++eraseWatch.overDial;
    ReleaseDC(app.dialWindow, dial);
    return result;
}

} // namespace

TEST_CASE("layouts erase the window behind the controls but never the dial's area") {
    OpenStandardDial();
    RedrawWindow(app.mainWindow, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    eraseWatch = EraseWatch{};
    mainProcBeforeWatch = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(app.mainWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchErases)));

    struct Step {
        const char* what;
        int w, h; // 0: a layout request at the same size, as the font command sends it
    };
    const Step steps[] = {
        {"layout request", 0, 0}, {"grow", 900, 700},   {"wide", 1000, 400},
        {"tall", 500, 800},       {"shrink", 560, 360}, {"layout request", 0, 0},
    };
    for (const Step& step : steps) {
        CAPTURE(step.what);
        CAPTURE(step.w);
        const int before = eraseWatch.erases;
        if (step.w)
            SetClientSize(step.w, step.h);
        else
            SendMessageA(app.mainWindow, WM_LAYOUT, 0, 0);
        RedrawWindow(app.mainWindow, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
        Pump(30);
        CHECK(eraseWatch.erases > before); // the old group-box frames are cleared
        CHECK(eraseWatch.overDial == 0);
    }
    SetWindowLongPtrA(app.mainWindow, GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(mainProcBeforeWatch));
    CloseMainWindow();
}
