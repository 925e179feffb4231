// The drawing primitives the dial is painted with. The core decides what is drawn, where, in
// which colour and in which order (dial_paint.cpp); a front end fills a Painter with its own
// means of drawing (the window system's, a canvas's) and does nothing else with the picture.
// No window needed.
//
// The face is drawn once for each size of the dial onto a surface the front end keeps; each
// paint starts from a copy of it, draws the hands over it and shows the result in one go.
#pragma once

#include "core/display/dial_tables.h"

struct DialColour {
    int red, green, blue; // 0 to 255
};

constexpr bool operator==(const DialColour& a, const DialColour& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

constexpr bool operator!=(const DialColour& a, const DialColour& b) {
    return !(a == b);
}

struct DialLine {
    DialPoint from, to;
};

// A numeral in the label font, whose cell is labelWidth x labelHeight pixels.
struct DialNumeral {
    char text[3]; // "12", "1" .. "11"
    int length;   // bytes of text
    DialPoint topLeft;
};

// Filled by each front end by member name: one left out fails the build. Pen widths are in
// pixels; 0 is the thinnest line, one pixel whatever the size.
struct Painter {
    // The rectangle from (x, y), width x height pixels, filled.
    void (*fillRect)(int x, int y, int width, int height, const DialColour& colour);
    // The lines, each from its own start to its end, with one pen.
    void (*lines)(const DialLine* lines, int count, int penWidth, const DialColour& colour);
    // One line through the points in order, with one pen.
    void (*polyline)(const DialPoint* points, int count, int penWidth, const DialColour& colour);
    // The polygon through the points, filled and outlined with a one-pixel pen.
    void (*polygon)(const DialPoint* corners, int count, const DialColour& fill,
                    const DialColour& outline);
    // The numerals in the label font, each in ink on its opaque cells, from its top-left corner.
    void (*numerals)(const DialNumeral* numerals, int count, const DialColour& ink,
                     const DialColour& cell);
    // A paint starts from the kept face; false when there is none yet (nothing is drawn then).
    bool (*copyFace)();
    // The finished picture shown on the dial.
    void (*showDial)();
};
