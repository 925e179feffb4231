// Drawing the dial: the face once per layout, the hands at every paint.
//
// The face (white ground, ticks, spokes, numerals) does not move, so it is drawn into faceDC
// when the window is laid out. A paint copies it into backDC, draws the hands there and copies
// the finished picture to the dial in one block, so the dial never flickers. Every point comes
// from the dial tables, scaled to the dial's client area with integer arithmetic only.
#include "app/app.h"
#include "display/dial_tables.h"
#include "display/display_win.h"
#include "res/resource.h"

static const COLORREF TICK_COLOUR = RGB(192, 192, 192); // ticks and spokes
static const COLORREF HOUR_COLOUR = RGB(255, 0, 0);
static const COLORREF MINUTE_COLOUR = RGB(0, 0, 255);
static const COLORREF SECOND_COLOUR = RGB(0, 0, 0);

// A tick pen is side / TICK_PEN_DIVISOR wide: one pixel (width 0) on a small dial.
static const int TICK_PEN_DIVISOR = 90;

// The second hand steps one degree per tick of the follow timer, six per second.
static const int SECOND_STEP_MS = static_cast<int>(FOLLOW_INTERVAL_MS);

// The spokes join the inner ends of opposite hour ticks: 12-6, 1-7, .., 5-11.
static const int HALF_TURN_TICKS = DIAL_TICKS / 2;

static POINT ToClient(const DialHandTable& table, int i, int w, int h) {
    DialPoint p = DialToClient(table.x[i], table.y[i], w, h);
    POINT client = {p.x, p.y};
    return client;
}

static POINT ToClient(const DialTickTable& table, int j, int w, int h) {
    DialPoint p = DialToClient(table.x[j], table.y[j], w, h);
    POINT client = {p.x, p.y};
    return client;
}

static void Line(HDC dc, POINT from, POINT to) {
    MoveToEx(dc, from.x, from.y, NULL);
    LineTo(dc, to.x, to.y);
}

// The second hand is one pixel on a dial under 200 pixels, two up to 399, three from 400.
static int SecondHandWidth(int side) {
    return side >= 400 ? 3 : side / 200 + 1;
}

static void DeleteBitmap(HBITMAP& bitmap) {
    DeleteObject(bitmap);
    bitmap = NULL;
}

static void DeleteSurface(HDC& surface) {
    DeleteDC(surface);
    surface = NULL;
}

void FreeDialSurfaces() {
    if (!app.faceDC)
        return;
    SelectObject(app.faceDC, app.faceInitialBitmap);
    DeleteBitmap(app.faceBitmap);
    SelectObject(app.backDC, app.backInitialBitmap);
    DeleteBitmap(app.backBitmap);
    DeleteSurface(app.faceDC);
    DeleteSurface(app.backDC);
}

// Sixty ticks of equal length; the hours are marked by their numerals, not by longer ticks.
static void DrawTicks(HDC face, int w, int h) {
    HPEN pen = CreatePen(PS_SOLID, DialFrameOf(w, h).side / TICK_PEN_DIVISOR, TICK_COLOUR);
    HPEN previous = static_cast<HPEN>(SelectObject(face, pen));
    for (int j = 0; j < DIAL_TICKS; j++)
        Line(face, ToClient(dialTables.tickOuter, j, w, h),
             ToClient(dialTables.tickInner, j, w, h));
    SelectObject(face, previous);
    DeleteObject(pen);
}

// Six thin diameters; the numerals' white cells cover them where they pass.
static void DrawSpokes(HDC face, int w, int h) {
    HPEN pen = CreatePen(PS_SOLID, 0, TICK_COLOUR);
    HPEN previous = static_cast<HPEN>(SelectObject(face, pen));
    for (int k = 0; k < HALF_TURN_TICKS; k += 5)
        Line(face, ToClient(dialTables.tickInner, k, w, h),
             ToClient(dialTables.tickInner, k + HALF_TURN_TICKS, w, h));
    SelectObject(face, previous);
    DeleteObject(pen);
}

// "12", "1" .. "11" centred on their anchors, using the size the label font was made with:
// a two-digit number is two cells wide, a one-digit number one.
static void DrawNumerals(HDC face, int w, int h) {
    HFONT previous = static_cast<HFONT>(SelectObject(face, app.labelFont));
    for (int n = 0; n < 12; n++) {
        char text[4];
        int length = wsprintfA(text, "%d", n == 0 ? 12 : n);
        POINT anchor = ToClient(dialTables.numeralAnchor, 5 * n, w, h);
        int halfWidth = length == 2 ? app.labelWidth : app.labelWidth / 2;
        TextOutA(face, anchor.x - halfWidth, anchor.y - app.labelHeight / 2, text, length);
    }
    SelectObject(face, previous);
}

void BuildDialFace(HWND mainWindow) {
    FreeDialSurfaces();

    HWND dial = GetDlgItem(mainWindow, IDC_DIAL);
    HDC screen = GetDC(dial);
    app.faceDC = CreateCompatibleDC(screen);
    app.backDC = CreateCompatibleDC(screen);
    RECT client = {};
    GetClientRect(dial, &client);
    const int w = client.right, h = client.bottom;
    app.faceBitmap = CreateCompatibleBitmap(screen, w, h);
    app.backBitmap = CreateCompatibleBitmap(screen, w, h);
    app.faceInitialBitmap = static_cast<HBITMAP>(SelectObject(app.faceDC, app.faceBitmap));
    app.backInitialBitmap = static_cast<HBITMAP>(SelectObject(app.backDC, app.backBitmap));

    // White everywhere, also beside the face when the dial is not square.
    FillRect(app.faceDC, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawTicks(app.faceDC, w, h);
    DrawSpokes(app.faceDC, w, h);
    DrawNumerals(app.faceDC, w, h);
    ReleaseDC(dial, screen);

    // The main window does not clip its children: this repaints the dial and the controls.
    InvalidateRect(mainWindow, NULL, FALSE);
}

// A hand's kite in drawing order: tip, left corner, tail, right corner.
static void HandCorners(const DialHandTable& tip, const DialHandTable& left,
                        const DialHandTable& tail, const DialHandTable& right, int i, int w, int h,
                        POINT corners[4]) {
    corners[0] = ToClient(tip, i, w, h);
    corners[1] = ToClient(left, i, w, h);
    corners[2] = ToClient(tail, i, w, h);
    corners[3] = ToClient(right, i, w, h);
}

// Filled and outlined in one colour, with a brush and a pen made for this hand only.
static void DrawHand(HDC dc, const POINT corners[4], COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    HBRUSH previousBrush = static_cast<HBRUSH>(SelectObject(dc, brush));
    HPEN pen = CreatePen(PS_SOLID, 0, colour);
    HPEN previousPen = static_cast<HPEN>(SelectObject(dc, pen));
    Polygon(dc, corners, 4);
    SelectObject(dc, previousPen);
    DeleteObject(pen);
    SelectObject(dc, previousBrush);
    DeleteObject(brush);
}

// From the tip through the pivot to the end of the tail.
static void DrawSecondHand(HDC dc, int i, int w, int h) {
    HPEN pen = CreatePen(PS_SOLID, SecondHandWidth(DialFrameOf(w, h).side), SECOND_COLOUR);
    HPEN previous = static_cast<HPEN>(SelectObject(dc, pen));
    POINT tip = ToClient(dialTables.secondTip, i, w, h);
    POINT tail = ToClient(dialTables.secondTail, i, w, h);
    DialPoint centre = DialCentre(w, h);
    MoveToEx(dc, tip.x, tip.y, NULL);
    LineTo(dc, centre.x, centre.y);
    LineTo(dc, tail.x, tail.y);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

void PaintDial(HWND dial, HDC target) {
    // A question shows its own time; the clock's time waits behind it.
    const int shownHour = app.quizActive ? app.quizHour : app.hour;
    const int shownMinute = app.quizActive ? app.quizMinute : app.minute;
    // Not following the local time: the minute hand stands exactly on its minute.
    if (!app.followTimer) {
        app.second = 0;
        app.millisecond = 0;
    }
    if (!app.faceDC)
        return; // before the first layout or after closing: nothing to show

    RECT client = {};
    GetClientRect(dial, &client);
    const int w = client.right, h = client.bottom;
    BitBlt(app.backDC, 0, 0, w, h, app.faceDC, 0, 0, SRCCOPY);

    // Degree indices: the hour hand moves half a degree a minute, the minute hand a degree
    // every ten seconds, the second hand a degree every 167 ms (the follow timer's period).
    POINT hourHand[4], minuteHand[4];
    HandCorners(dialTables.hourTip, dialTables.hourLeft, dialTables.hourTail, dialTables.hourRight,
                shownHour * 30 + shownMinute / 2, w, h, hourHand);
    HandCorners(dialTables.minuteTip, dialTables.minuteLeft, dialTables.minuteTail,
                dialTables.minuteRight, shownMinute * 6 + app.second / 10, w, h, minuteHand);
    DrawHand(app.backDC, hourHand, HOUR_COLOUR);
    DrawHand(app.backDC, minuteHand, MINUTE_COLOUR); // over the hour hand
    if (app.followTimer)
        DrawSecondHand(app.backDC, app.second * 6 + app.millisecond / SECOND_STEP_MS, w, h);

    BitBlt(target, 0, 0, w, h, app.backDC, 0, 0, SRCCOPY);
}
