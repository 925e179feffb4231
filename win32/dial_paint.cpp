// The dial's drawing primitives with the window system, double-buffered.
//
// The face does not move, so it is drawn into faceDC when the window is laid out. A paint copies
// it into backDC, draws the hands there and copies the finished picture to the dial in one block.
// What is drawn, where, in which colour and in which order is the core's (DrawDialFace,
// PaintDialPicture).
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

// Where the primitives draw: faceDC while the face is drawn, backDC during a paint, whose
// finished picture goes to paintTarget.
static HDC drawingOn = NULL;
static HDC paintTarget = NULL;
static int paintWidth = 0, paintHeight = 0;

static void GdiFillRect(int x, int y, int width, int height, const DialColour& colour) {
    RECT rect = {x, y, x + width, y + height};
    // White is the stock brush, which is never made or deleted.
    if (colour == DialColour{255, 255, 255}) {
        FillRect(drawingOn, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        return;
    }
    HBRUSH brush = CreateSolidBrush(ColourOf(colour));
    FillRect(drawingOn, &rect, brush);
    DeleteObject(brush);
}

static void GdiLines(const DialLine* lines, int count, int penWidth, const DialColour& colour) {
    HPEN pen = CreatePen(PS_SOLID, penWidth, ColourOf(colour));
    HPEN previous = static_cast<HPEN>(SelectObject(drawingOn, pen));
    for (int i = 0; i < count; i++)
        Line(drawingOn, lines[i]);
    SelectObject(drawingOn, previous);
    DeleteObject(pen);
}

static void GdiPolyline(const DialPoint* points, int count, int penWidth,
                        const DialColour& colour) {
    HPEN pen = CreatePen(PS_SOLID, penWidth, ColourOf(colour));
    HPEN previous = static_cast<HPEN>(SelectObject(drawingOn, pen));
    MoveToEx(drawingOn, points[0].x, points[0].y, NULL);
    for (int i = 1; i < count; i++)
        LineTo(drawingOn, points[i].x, points[i].y);
    SelectObject(drawingOn, previous);
    DeleteObject(pen);
}

// With a brush and a pen made for this polygon only.
static void GdiPolygon(const DialPoint* corners, int count, const DialColour& fill,
                       const DialColour& outline) {
    const int MAX_CORNERS = 8;
    POINT polygon[MAX_CORNERS];
    count = count < MAX_CORNERS ? count : MAX_CORNERS;
    for (int i = 0; i < count; i++)
        polygon[i] = POINT{corners[i].x, corners[i].y};
    HBRUSH brush = CreateSolidBrush(ColourOf(fill));
    HBRUSH previousBrush = static_cast<HBRUSH>(SelectObject(drawingOn, brush));
    HPEN pen = CreatePen(PS_SOLID, 0, ColourOf(outline));
    HPEN previousPen = static_cast<HPEN>(SelectObject(drawingOn, pen));
    Polygon(drawingOn, polygon, count);
    SelectObject(drawingOn, previousPen);
    DeleteObject(pen);
    SelectObject(drawingOn, previousBrush);
    DeleteObject(brush);
}

// In the label font. A fresh surface draws text black on opaque white cells: other colours
// are set only when asked for.
static void GdiNumerals(const DialNumeral* numerals, int count, const DialColour& ink,
                        const DialColour& cell) {
    HFONT previous = static_cast<HFONT>(SelectObject(drawingOn, app.labelFont));
    if (ink != DialColour{0, 0, 0})
        SetTextColor(drawingOn, ColourOf(ink));
    if (cell != DialColour{255, 255, 255})
        SetBkColor(drawingOn, ColourOf(cell));
    for (int n = 0; n < count; n++)
        TextOutA(drawingOn, numerals[n].topLeft.x, numerals[n].topLeft.y, numerals[n].text,
                 numerals[n].length);
    SelectObject(drawingOn, previous);
}

static bool GdiCopyFace() {
    if (!app.faceDC)
        return false;
    drawingOn = app.backDC;
    BitBlt(app.backDC, 0, 0, paintWidth, paintHeight, app.faceDC, 0, 0, SRCCOPY);
    return true;
}

// The back buffer to the screen in one block, so the dial never flickers.
static void GdiShowDial() {
    BitBlt(paintTarget, 0, 0, paintWidth, paintHeight, app.backDC, 0, 0, SRCCOPY);
}

static const Painter gdiPainter = {
    .fillRect = GdiFillRect,
    .lines = GdiLines,
    .polyline = GdiPolyline,
    .polygon = GdiPolygon,
    .numerals = GdiNumerals,
    .copyFace = GdiCopyFace,
    .showDial = GdiShowDial,
};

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

    drawingOn = app.faceDC;
    DrawDialFace(gdiPainter, w, h, app.labelWidth, app.labelHeight);
    ReleaseDC(dial, screen);

    // The main window does not clip its children: this repaints the dial and the controls.
    InvalidateRect(mainWindow, NULL, FALSE);
}

void PaintDial(HWND dial, HDC target) {
    RECT client = {};
    GetClientRect(dial, &client);
    paintTarget = target;
    paintWidth = client.right;
    paintHeight = client.bottom;
    PaintDialPicture(gdiPainter, app, client.right, client.bottom);
}
