// A Painter (core/display/draw.h) made of the page's drawing functions, one import for each
// primitive, for each module that draws a dial (horlo.wasm, lesson.wasm): the includer defines
// PAINTER_IMPORT(name) to import name from its own module. Points cross as x, y pairs of 32-bit
// integers and colours as 0xRRGGBB, at addresses valid during the call.
#pragma once

#include "core/display/display.h"

extern "C" {
// The rectangle from (x, y), width x height, filled.
PAINTER_IMPORT("fillRect") void ImportFillRect(int x, int y, int width, int height, int colour);
// count lines with one pen, each its start point and then its end point.
PAINTER_IMPORT("lines") void ImportLines(const int* points, int count, int penWidth, int colour);
// One line through count points.
PAINTER_IMPORT("polyline")
void ImportPolyline(const int* points, int count, int penWidth, int colour);
// The polygon through count points, filled and outlined with a one-pixel pen.
PAINTER_IMPORT("polygon") void ImportPolygon(const int* points, int count, int fill, int outline);
// count numerals in the label font, each as its value, left, top: ink on opaque cells.
PAINTER_IMPORT("numerals") void ImportNumerals(const int* numerals, int count, int ink, int cell);
// A paint starts from the face drawn last; 0 when there is none.
PAINTER_IMPORT("copyFace") int ImportCopyFace();
// The finished picture shown.
PAINTER_IMPORT("showDial") void ImportShowDial();
}

static int Rgb(const DialColour& colour) {
    return colour.red << 16 | colour.green << 8 | colour.blue;
}

static const int* Pairs(const DialPoint* points) {
    static_assert(sizeof(DialPoint) == 2 * sizeof(int) && sizeof(DialLine) == 2 * sizeof(DialPoint),
                  "points and lines are x, y pairs");
    return &points->x;
}

static void WebFillRect(int x, int y, int width, int height, const DialColour& colour) {
    ImportFillRect(x, y, width, height, Rgb(colour));
}

static void WebLines(const DialLine* lines, int count, int penWidth, const DialColour& colour) {
    ImportLines(Pairs(&lines->from), count, penWidth, Rgb(colour));
}

static void WebPolyline(const DialPoint* points, int count, int penWidth,
                        const DialColour& colour) {
    ImportPolyline(Pairs(points), count, penWidth, Rgb(colour));
}

static void WebPolygon(const DialPoint* corners, int count, const DialColour& fill,
                       const DialColour& outline) {
    ImportPolygon(Pairs(corners), count, Rgb(fill), Rgb(outline));
}

static void WebNumerals(const DialNumeral* numerals, int count, const DialColour& ink,
                        const DialColour& cell) {
    int values[3 * DIAL_NUMERALS];
    count = count < DIAL_NUMERALS ? count : DIAL_NUMERALS;
    for (int n = 0; n < count; n++) {
        int value = 0;
        for (int i = 0; i < numerals[n].length; i++)
            value = value * 10 + (numerals[n].text[i] - '0');
        values[3 * n] = value;
        values[3 * n + 1] = numerals[n].topLeft.x;
        values[3 * n + 2] = numerals[n].topLeft.y;
    }
    ImportNumerals(values, count, Rgb(ink), Rgb(cell));
}

static bool WebCopyFace() {
    return ImportCopyFace() != 0;
}

static const Painter webPainter = {
    .fillRect = WebFillRect,
    .lines = WebLines,
    .polyline = WebPolyline,
    .polygon = WebPolygon,
    .numerals = WebNumerals,
    .copyFace = WebCopyFace,
    .showDial = ImportShowDial,
};
