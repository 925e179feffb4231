#include "core/display/dial_tables.h"

#include <cmath>

DialTables dialTables;

int ScaledSin(int r, double angle) {
    return static_cast<int>(r * std::sin(angle));
}

int ScaledCos(int r, double angle) {
    return static_cast<int>(r * std::cos(angle));
}

static void SetPoint(DialHandTable& table, int i, int radius, double angle) {
    table.x[i] = DIAL_CENTRE + ScaledCos(radius, angle);
    table.y[i] = DIAL_CENTRE - ScaledSin(radius, angle);
}

static void SetPoint(DialTickTable& table, int j, int radius, double angle) {
    table.x[j] = DIAL_CENTRE + ScaledCos(radius, angle);
    table.y[j] = DIAL_CENTRE - ScaledSin(radius, angle);
}

void BuildDialTables() {
    DialTables& t = dialTables;
    for (int i = 0; i < DIAL_POSITIONS; i++) {
        // Counting down from 450 rather than 90 keeps every angle positive; with the shortened
        // pi a whole turn is not exactly 2 pi, so the start value shows in the tables.
        double phi = static_cast<double>(450 - i) * DIAL_DEGREE;
        // The offsets are added to the already rounded phi, not folded into one product.
        double tail = phi + DIAL_PI;
        double left = phi + DIAL_QUARTER_TURN;
        double right = phi + DIAL_THREE_QUARTER_TURN;
        SetPoint(t.hourTip, i, DIAL_HOUR_TIP_RADIUS, phi);
        SetPoint(t.hourLeft, i, DIAL_HOUR_SIDE_RADIUS, left);
        SetPoint(t.hourTail, i, DIAL_HOUR_TAIL_RADIUS, tail);
        SetPoint(t.hourRight, i, DIAL_HOUR_SIDE_RADIUS, right);
        SetPoint(t.minuteTip, i, DIAL_MINUTE_TIP_RADIUS, phi);
        SetPoint(t.minuteLeft, i, DIAL_MINUTE_SIDE_RADIUS, left);
        SetPoint(t.minuteTail, i, DIAL_MINUTE_TAIL_RADIUS, tail);
        SetPoint(t.minuteRight, i, DIAL_MINUTE_SIDE_RADIUS, right);
        SetPoint(t.secondTip, i, 220, phi);
        SetPoint(t.secondTail, i, 60, tail);
    }
    // The same angle arithmetic as the hand tables at degree 6j, so that the tick marks meet
    // the hand tips exactly.
    for (int j = 0; j < DIAL_TICKS; j++) {
        double phi = static_cast<double>(450 - 6 * j) * DIAL_DEGREE;
        SetPoint(t.tickOuter, j, 220, phi);
        SetPoint(t.tickInner, j, 200, phi);
        SetPoint(t.numeralAnchor, j, DIAL_NUMERAL_RADIUS, phi);
    }
}

DialFrame DialFrameOf(int w, int h) {
    DialFrame f;
    f.side = w < h ? w : h;
    f.xOff = (w - f.side) / 2;
    f.yOff = (h - f.side) / 2;
    return f;
}

DialPoint DialToClient(int x, int y, int w, int h) {
    DialFrame f = DialFrameOf(w, h);
    DialPoint p;
    p.x = f.xOff + x * f.side / DIAL_UNITS;
    p.y = f.yOff + y * f.side / DIAL_UNITS;
    return p;
}

DialPoint DialCentre(int w, int h) {
    return DialToClient(DIAL_CENTRE, DIAL_CENTRE, w, h);
}
