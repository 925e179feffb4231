// Drawing the dial with the window system: the face once per layout, the hands at every paint.
//
// The face does not move, so it is drawn into faceDC when the window is laid out. A paint copies
// it into backDC, draws the hands there and copies the finished picture to the dial in one block,
// so the dial never flickers. What is drawn, where and in which colour is the core's picture of
// the dial.
#include "win32/app.h"
#include "core/display/display.h"
#include "win32/display.h"
#include "res/resource.h"

static COLORREF ColourOf(const DialColour& colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

static void Line(HDC dc, DialLine line) {
    MoveToEx(dc, line.from.x, line.from.y, NULL);
    LineTo(dc, line.to.x, line.to.y);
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

static void DrawLines(HDC face, const DialLine* lines, int count, int penWidth) {
    HPEN pen = CreatePen(PS_SOLID, penWidth, ColourOf(DIAL_TICK_COLOUR));
    HPEN previous = static_cast<HPEN>(SelectObject(face, pen));
    for (int i = 0; i < count; i++)
        Line(face, lines[i]);
    SelectObject(face, previous);
    DeleteObject(pen);
}

// In the label font, black on the fresh surface's opaque white cells.
static void DrawNumerals(HDC face, const DialNumeral* numerals) {
    HFONT previous = static_cast<HFONT>(SelectObject(face, app.labelFont));
    for (int n = 0; n < DIAL_NUMERALS; n++)
        TextOutA(face, numerals[n].topLeft.x, numerals[n].topLeft.y, numerals[n].text,
                 numerals[n].length);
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

    DialFace picture;
    DescribeDialFace(w, h, app.labelWidth, app.labelHeight, &picture);
    // White everywhere, also beside the face when the dial is not square.
    FillRect(app.faceDC, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawLines(app.faceDC, picture.ticks, DIAL_TICKS, picture.tickPenWidth);
    DrawLines(app.faceDC, picture.spokes, DIAL_SPOKES, picture.spokePenWidth);
    DrawNumerals(app.faceDC, picture.numerals);
    ReleaseDC(dial, screen);

    // The main window does not clip its children: this repaints the dial and the controls.
    InvalidateRect(mainWindow, NULL, FALSE);
}

// Filled and outlined in one colour, with a brush and a pen made for this hand only.
static void DrawHand(HDC dc, const DialPoint corners[DIAL_HAND_CORNERS], const DialColour& colour) {
    POINT polygon[DIAL_HAND_CORNERS];
    for (int i = 0; i < DIAL_HAND_CORNERS; i++)
        polygon[i] = POINT{corners[i].x, corners[i].y};
    HBRUSH brush = CreateSolidBrush(ColourOf(colour));
    HBRUSH previousBrush = static_cast<HBRUSH>(SelectObject(dc, brush));
    HPEN pen = CreatePen(PS_SOLID, 0, ColourOf(colour));
    HPEN previousPen = static_cast<HPEN>(SelectObject(dc, pen));
    Polygon(dc, polygon, DIAL_HAND_CORNERS);
    SelectObject(dc, previousPen);
    DeleteObject(pen);
    SelectObject(dc, previousBrush);
    DeleteObject(brush);
}

// From the tip through the pivot to the end of the tail.
static void DrawSecondHand(HDC dc, const DialHands& hands) {
    HPEN pen = CreatePen(PS_SOLID, hands.secondPenWidth, ColourOf(DIAL_SECOND_COLOUR));
    HPEN previous = static_cast<HPEN>(SelectObject(dc, pen));
    MoveToEx(dc, hands.secondHand[0].x, hands.secondHand[0].y, NULL);
    LineTo(dc, hands.secondHand[1].x, hands.secondHand[1].y);
    LineTo(dc, hands.secondHand[2].x, hands.secondHand[2].y);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

void PaintDial(HWND dial, HDC target) {
    RECT client = {};
    GetClientRect(dial, &client);
    const int w = client.right, h = client.bottom;
    DialHands hands;
    DescribeDialHands(app, w, h, &hands);
    if (!app.faceDC)
        return; // before the first layout or after closing: nothing to show

    BitBlt(app.backDC, 0, 0, w, h, app.faceDC, 0, 0, SRCCOPY);
    DrawHand(app.backDC, hands.hourHand, DIAL_HOUR_COLOUR);
    DrawHand(app.backDC, hands.minuteHand, DIAL_MINUTE_COLOUR); // over the hour hand
    if (hands.hasSecondHand)
        DrawSecondHand(app.backDC, hands);
    BitBlt(target, 0, 0, w, h, app.backDC, 0, 0, SRCCOPY);
}
