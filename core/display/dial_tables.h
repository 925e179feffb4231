// Dial geometry, computed once at start-up so that painting and dragging need no
// trigonometry. All points live in a square design space of DIAL_UNITS by DIAL_UNITS
// with its centre at (DIAL_CENTRE, DIAL_CENTRE); x grows to the right, y downward.
// DialToClient scales a design point to the dial's client area. No window needed.
#pragma once

const int DIAL_UNITS = 480;
const int DIAL_CENTRE = 240;
const int DIAL_POSITIONS = 360; // hand tables: one entry per whole degree, clockwise from 12
const int DIAL_TICKS = 60;      // face tables: one entry per minute mark, clockwise from 12

// pi cut after ten decimals. The tables depend on this exact value: with full-precision pi
// some points at multiples of 30 degrees truncate to the neighbouring unit.
const double DIAL_PI = 3.1415926535;
const double DIAL_DEGREE = DIAL_PI / 180;
const double DIAL_QUARTER_TURN = 1.57079632675;       // DIAL_PI / 2
const double DIAL_THREE_QUARTER_TURN = 4.71238898025; // 3 * DIAL_PI / 2, as a literal

// The radii of the tables that the hands' kites and the numerals are drawn from.
const int DIAL_HOUR_TIP_RADIUS = 150;
const int DIAL_HOUR_SIDE_RADIUS = 14;
const int DIAL_HOUR_TAIL_RADIUS = 30;
const int DIAL_MINUTE_TIP_RADIUS = 200;
const int DIAL_MINUTE_SIDE_RADIUS = 10;
const int DIAL_MINUTE_TAIL_RADIUS = 40;
const int DIAL_NUMERAL_RADIUS = 170;

struct DialHandTable {
    int x[DIAL_POSITIONS];
    int y[DIAL_POSITIONS];
};

struct DialTickTable {
    int x[DIAL_TICKS];
    int y[DIAL_TICKS];
};

// Hand tables are indexed by the hand's angle in whole degrees (0 = 12 o'clock,
// 90 = 3 o'clock); "left" and "right" are as seen from the centre looking along the hand.
// Tick tables are indexed by minute position 0 to 59.
struct DialTables {
    DialHandTable hourTip;     // DIAL_HOUR_TIP_RADIUS
    DialHandTable hourLeft;    // DIAL_HOUR_SIDE_RADIUS, a quarter turn on
    DialHandTable hourTail;    // DIAL_HOUR_TAIL_RADIUS, opposite the hand
    DialHandTable hourRight;   // DIAL_HOUR_SIDE_RADIUS, three quarter turns on
    DialHandTable minuteTip;   // DIAL_MINUTE_TIP_RADIUS
    DialHandTable minuteLeft;  // DIAL_MINUTE_SIDE_RADIUS
    DialHandTable minuteTail;  // DIAL_MINUTE_TAIL_RADIUS
    DialHandTable minuteRight; // DIAL_MINUTE_SIDE_RADIUS
    DialHandTable secondTip;   // radius 220
    DialHandTable secondTail;  // radius 60
    DialTickTable tickOuter;   // radius 220
    DialTickTable tickInner;   // radius 200; also the ends of the spokes
    DialTickTable
        numeralAnchor; // DIAL_NUMERAL_RADIUS; centres of the numerals at ticks 0, 5, .., 55
};

// Zero until BuildDialTables runs; read-only afterwards.
extern DialTables dialTables;

// Fills every table of dialTables. Called once, before the first layout or paint.
void BuildDialTables();

// r * sin(angle) and r * cos(angle), angle in radians, truncated toward zero (-13.7 -> -13).
int ScaledSin(int r, double angle);
int ScaledCos(int r, double angle);

struct DialPoint {
    int x, y;
};

// The largest square that fits a client area w x h, centred along the longer side.
struct DialFrame {
    int side, xOff, yOff;
};

DialFrame DialFrameOf(int w, int h);

// Maps design point (x, y) to a pixel of a client area w x h (w, h >= 0):
// offset + value * side / DIAL_UNITS, product first, truncating division.
DialPoint DialToClient(int x, int y, int w, int h);

// The pixel the design centre maps to; the pivot of the hands.
DialPoint DialCentre(int w, int h);
