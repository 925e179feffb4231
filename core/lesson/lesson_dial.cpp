// The learning path's dial. Every point comes from the dial tables, moved along its radius with
// integer arithmetic where the highlight needs another radius: no trigonometry at paint time.
#include "core/lesson/lesson_dial.h"

#include <math.h>

#include "core/display/display.h"

namespace {

// The band round a hand: this many design units past its tip and tail, and wider at its sides.
const int BAND_PAST_ENDS = 16;
const int BAND_WIDER = 22;
// The numerals a quarter smaller than the talking clock's: the minutes fit inside them then.
const int FONT_SCALE_PERCENT = 75;
// The minutes inside the numerals, at this radius (design units).
const int MINUTES_RADIUS = 118;
// The arrow: an arc at ARROW_RADIUS from ARROW_FROM to ARROW_TO degrees with a pen ARROW_PEN wide
// (design units), in ARROW_STEP degree steps, then a head to ARROW_TIP degrees, ARROW_HEAD either
// side of the arc where it starts.
const int ARROW_RADIUS = 120;
const int ARROW_FROM = 10;
const int ARROW_TO = 120;
const int ARROW_STEP = 10;
const int ARROW_TIP = 150;
const int ARROW_HEAD = 32;
const int ARROW_PEN = 16;
const int ARROW_POINTS = (ARROW_TO - ARROW_FROM) / ARROW_STEP + 1;
const int ARROW_HEAD_CORNERS = 3;

// A table's point at i, whose radius is from, moved along its radius to radius to.
template <typename Table>
DialPoint Along(const Table& table, int i, int from, int to, int w, int h) {
    return DialToClient(DIAL_CENTRE + (table.x[i] - DIAL_CENTRE) * to / from,
                        DIAL_CENTRE + (table.y[i] - DIAL_CENTRE) * to / from, w, h);
}

int HourDegree(LessonTime hands) {
    return hands.hour * 30 + hands.minute / 2;
}

int MinuteDegree(LessonTime hands) {
    return hands.minute * 6;
}

void PaintHandBand(const Painter& painter, const DialHandTable& tip, const DialHandTable& left,
                   const DialHandTable& tail, const DialHandTable& right, int tipRadius,
                   int sideRadius, int tailRadius, int degree, int w, int h) {
    const DialPoint band[DIAL_HAND_CORNERS] = {
        Along(tip, degree, tipRadius, tipRadius + BAND_PAST_ENDS, w, h),
        Along(left, degree, sideRadius, sideRadius + BAND_WIDER, w, h),
        Along(tail, degree, tailRadius, tailRadius + BAND_PAST_ENDS, w, h),
        Along(right, degree, sideRadius, sideRadius + BAND_WIDER, w, h),
    };
    painter.polygon(band, DIAL_HAND_CORNERS, LESSON_HIGHLIGHT_COLOUR, LESSON_HIGHLIGHT_COLOUR);
}

void PaintHourBand(const Painter& painter, LessonTime hands, int w, int h) {
    const DialTables& t = dialTables;
    PaintHandBand(painter, t.hourTip, t.hourLeft, t.hourTail, t.hourRight, DIAL_HOUR_TIP_RADIUS,
                  DIAL_HOUR_SIDE_RADIUS, DIAL_HOUR_TAIL_RADIUS, HourDegree(hands), w, h);
}

void PaintMinuteBand(const Painter& painter, LessonTime hands, int w, int h) {
    const DialTables& t = dialTables;
    PaintHandBand(painter, t.minuteTip, t.minuteLeft, t.minuteTail, t.minuteRight,
                  DIAL_MINUTE_TIP_RADIUS, DIAL_MINUTE_SIDE_RADIUS, DIAL_MINUTE_TAIL_RADIUS,
                  MinuteDegree(hands), w, h);
}

// Inside each numeral, the minutes it stands for, on yellow cells.
void PaintNumerals(const Painter& painter, int w, int h) {
    const FontSize font = LessonDialFont(w, h);
    DialNumeral minutes[DIAL_NUMERALS];
    for (int n = 0; n < DIAL_NUMERALS; n++)
        minutes[n] = CentredNumeral(
            5 * n,
            Along(dialTables.numeralAnchor, 5 * n, DIAL_NUMERAL_RADIUS, MINUTES_RADIUS, w, h),
            font.width, font.height);
    painter.numerals(minutes, DIAL_NUMERALS, LESSON_HIGHLIGHT_INK, LESSON_HIGHLIGHT_COLOUR);
}

// An arc round the centre from near twelve, and its head pointing on, clockwise.
void PaintDirection(const Painter& painter, int w, int h) {
    const DialHandTable& circle = dialTables.hourTip;
    const int r = DIAL_HOUR_TIP_RADIUS;
    DialPoint arc[ARROW_POINTS];
    for (int k = 0; k < ARROW_POINTS; k++)
        arc[k] = Along(circle, ARROW_FROM + k * ARROW_STEP, r, ARROW_RADIUS, w, h);
    const int pen = DialFrameOf(w, h).side * ARROW_PEN / DIAL_UNITS;
    painter.polyline(arc, ARROW_POINTS, pen, LESSON_HIGHLIGHT_COLOUR);
    const DialPoint head[ARROW_HEAD_CORNERS] = {
        Along(circle, ARROW_TO, r, ARROW_RADIUS - ARROW_HEAD, w, h),
        Along(circle, ARROW_TIP, r, ARROW_RADIUS, w, h),
        Along(circle, ARROW_TO, r, ARROW_RADIUS + ARROW_HEAD, w, h),
    };
    painter.polygon(head, ARROW_HEAD_CORNERS, LESSON_HIGHLIGHT_COLOUR, LESSON_HIGHLIGHT_COLOUR);
}

// Whether a press at (dx, dy) pixels from the centre lies along the hand whose tip (at radius
// tipRadius) is the table's point at degree: within reach of its line, from the centre to reach
// past its tip. unit: pixels a design unit.
bool AlongHand(const DialHandTable& tip, int tipRadius, int degree, int dx, int dy, double reach,
               double unit) {
    const double ux = static_cast<double>(tip.x[degree] - DIAL_CENTRE) / tipRadius;
    const double uy = static_cast<double>(tip.y[degree] - DIAL_CENTRE) / tipRadius;
    const double along = dx * ux + dy * uy;
    const double across = fabs(dx * uy - dy * ux);
    return along >= 0 && along <= tipRadius * unit + reach && across <= reach;
}

} // namespace

FontSize LessonDialFont(int w, int h) {
    return TalkingLabelFont(w * FONT_SCALE_PERCENT / 100, h * FONT_SCALE_PERCENT / 100);
}

void DrawLessonDialFace(const Painter& painter, int w, int h) {
    const FontSize font = LessonDialFont(w, h);
    DrawDialFace(painter, w, h, font.width, font.height);
}

void PaintLessonDial(const Painter& painter, LessonTime hands, DialHighlight highlight, int w,
                     int h) {
    DialHands kites;
    DescribeHandsAt(HourDegree(hands), MinuteDegree(hands), w, h, &kites);
    if (!painter.copyFace())
        return; // no face kept yet: nothing to show
    switch (highlight) {
        case HIGHLIGHT_BOTH_HANDS:
            PaintHourBand(painter, hands, w, h);
            PaintMinuteBand(painter, hands, w, h);
            break;
        case HIGHLIGHT_HOUR_HAND: PaintHourBand(painter, hands, w, h); break;
        case HIGHLIGHT_MINUTE_HAND: PaintMinuteBand(painter, hands, w, h); break;
        case HIGHLIGHT_NUMERALS: PaintNumerals(painter, w, h); break;
        case HIGHLIGHT_DIRECTION: PaintDirection(painter, w, h); break;
        case HIGHLIGHT_NONE: break;
    }
    painter.polygon(kites.hourHand, DIAL_HAND_CORNERS, DIAL_HOUR_COLOUR, DIAL_HOUR_COLOUR);
    painter.polygon(kites.minuteHand, DIAL_HAND_CORNERS, DIAL_MINUTE_COLOUR, DIAL_MINUTE_COLOUR);
    painter.showDial();
}

LessonHand HandAtPointer(LessonTime hands, int dx, int dy, int dialSide) {
    const double unit = static_cast<double>(dialSide) / DIAL_UNITS;
    const double reach = dialSide / 2.0 * LESSON_HAND_REACH_PERCENT / 100;
    const DialTables& t = dialTables;
    const bool hour =
        AlongHand(t.hourTip, DIAL_HOUR_TIP_RADIUS, HourDegree(hands), dx, dy, reach, unit);
    const bool minute =
        AlongHand(t.minuteTip, DIAL_MINUTE_TIP_RADIUS, MinuteDegree(hands), dx, dy, reach, unit);
    if (hour != minute)
        return hour ? HAND_HOUR : HAND_MINUTE;
    // Both (the hands overlap, or the press is at the centre) or neither: by the distance from the
    // centre, compared squared, in hundredths of the radius (dialSide / 2).
    const long long distance = 200LL * 200LL * (1LL * dx * dx + 1LL * dy * dy);
    const long long grab = 1LL * LESSON_HOUR_GRAB_PERCENT * dialSide;
    return distance < grab * grab ? HAND_HOUR : HAND_MINUTE;
}
