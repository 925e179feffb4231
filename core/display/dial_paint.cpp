// The dial's picture. Every point comes from the dial tables, scaled to the dial's client area
// with integer arithmetic only.
#include "core/display/display.h"

// A tick pen is side / TICK_PEN_DIVISOR wide: the thinnest line on a small dial.
static const int TICK_PEN_DIVISOR = 90;

// The second hand steps one degree per tick of the follow timer, six per second.
static const int SECOND_STEP_MS = FOLLOW_INTERVAL_MS;

// The spokes join the inner ends of opposite hour ticks.
static const int HALF_TURN_TICKS = DIAL_TICKS / 2;

static DialPoint ToClient(const DialHandTable& table, int i, int w, int h) {
    return DialToClient(table.x[i], table.y[i], w, h);
}

static DialPoint ToClient(const DialTickTable& table, int j, int w, int h) {
    return DialToClient(table.x[j], table.y[j], w, h);
}

// The second hand is one pixel on a dial under 200 pixels, two up to 399, three from 400.
static int SecondPenWidth(int side) {
    return side >= 400 ? 3 : side / 200 + 1;
}

DialNumeral CentredNumeral(int value, DialPoint anchor, int labelWidth, int labelHeight) {
    DialNumeral numeral = {};
    // Written digit by digit: no formatted printing in the modules that draw a dial.
    if (value >= 10)
        numeral.text[numeral.length++] = static_cast<char>('0' + value / 10 % 10);
    numeral.text[numeral.length++] = static_cast<char>('0' + value % 10);
    // A two-digit number is two cells wide, a one-digit number one.
    const int halfWidth = numeral.length == 2 ? labelWidth : labelWidth / 2;
    numeral.topLeft = DialPoint{anchor.x - halfWidth, anchor.y - labelHeight / 2};
    return numeral;
}

// "12", "1" .. "11" centred on their anchors.
static void DescribeNumerals(int w, int h, int labelWidth, int labelHeight, DialFace* face) {
    for (int n = 0; n < DIAL_NUMERALS; n++)
        face->numerals[n] =
            CentredNumeral(n == 0 ? 12 : n, ToClient(dialTables.numeralAnchor, 5 * n, w, h),
                           labelWidth, labelHeight);
}

void DescribeDialFace(int w, int h, int labelWidth, int labelHeight, DialFace* face) {
    face->width = w;
    face->height = h;
    // Sixty ticks of equal length; the hours are marked by their numerals, not longer ticks.
    face->tickPenWidth = DialFrameOf(w, h).side / TICK_PEN_DIVISOR;
    for (int j = 0; j < DIAL_TICKS; j++)
        face->ticks[j] = DialLine{ToClient(dialTables.tickOuter, j, w, h),
                                  ToClient(dialTables.tickInner, j, w, h)};
    face->spokePenWidth = 0;
    for (int k = 0; k < DIAL_SPOKES; k++)
        face->spokes[k] = DialLine{ToClient(dialTables.tickInner, 5 * k, w, h),
                                   ToClient(dialTables.tickInner, 5 * k + HALF_TURN_TICKS, w, h)};
    DescribeNumerals(w, h, labelWidth, labelHeight, face);
}

static void HandCorners(const DialHandTable& tip, const DialHandTable& left,
                        const DialHandTable& tail, const DialHandTable& right, int i, int w, int h,
                        DialPoint corners[DIAL_HAND_CORNERS]) {
    corners[0] = ToClient(tip, i, w, h);
    corners[1] = ToClient(left, i, w, h);
    corners[2] = ToClient(tail, i, w, h);
    corners[3] = ToClient(right, i, w, h);
}

void DescribeHandsAt(int hourDegree, int minuteDegree, int w, int h, DialHands* hands) {
    const DialTables& t = dialTables;
    HandCorners(t.hourTip, t.hourLeft, t.hourTail, t.hourRight, hourDegree, w, h, hands->hourHand);
    HandCorners(t.minuteTip, t.minuteLeft, t.minuteTail, t.minuteRight, minuteDegree, w, h,
                hands->minuteHand);
    hands->hasSecondHand = false;
}

void DescribeDialHands(const ClockState& s, int w, int h, DialHands* hands) {
    // A question shows its own time; the clock's time waits behind it. Not following, the clock
    // holds no seconds (StopTimer clears them): the minute hand stands on its minute.
    const int shownHour = s.quizActive ? s.quizHour : s.hour;
    const int shownMinute = s.quizActive ? s.quizMinute : s.minute;

    // Degree indices: the hour hand moves half a degree a minute, the minute hand a degree
    // every ten seconds, the second hand a degree every 167 ms (the follow timer's period).
    DescribeHandsAt(shownHour * 30 + shownMinute / 2, shownMinute * 6 + s.second / 10, w, h, hands);
    const DialTables& t = dialTables;
    hands->hasSecondHand = s.followTimer != 0;
    const int si = s.second * 6 + s.millisecond / SECOND_STEP_MS;
    hands->secondHand[0] = ToClient(t.secondTip, si, w, h);
    hands->secondHand[1] = DialCentre(w, h);
    hands->secondHand[2] = ToClient(t.secondTail, si, w, h);
    hands->secondPenWidth = SecondPenWidth(DialFrameOf(w, h).side);
}

void DrawDialFace(const Painter& painter, int w, int h, int labelWidth, int labelHeight) {
    DialFace face;
    DescribeDialFace(w, h, labelWidth, labelHeight, &face);
    painter.fillRect(0, 0, w, h, DIAL_GROUND_COLOUR);
    painter.lines(face.ticks, DIAL_TICKS, face.tickPenWidth, DIAL_TICK_COLOUR);
    painter.lines(face.spokes, DIAL_SPOKES, face.spokePenWidth, DIAL_TICK_COLOUR);
    painter.numerals(face.numerals, DIAL_NUMERALS, DIAL_NUMERAL_COLOUR, DIAL_GROUND_COLOUR);
}

void PaintDialPicture(const Painter& painter, const ClockState& s, int w, int h) {
    DialHands hands;
    DescribeDialHands(s, w, h, &hands);
    if (!painter.copyFace())
        return; // before the first layout or after closing: nothing to show
    painter.polygon(hands.hourHand, DIAL_HAND_CORNERS, DIAL_HOUR_COLOUR, DIAL_HOUR_COLOUR);
    painter.polygon(hands.minuteHand, DIAL_HAND_CORNERS, DIAL_MINUTE_COLOUR, DIAL_MINUTE_COLOUR);
    if (hands.hasSecondHand)
        painter.polyline(hands.secondHand, DIAL_SECOND_HAND_POINTS, hands.secondPenWidth,
                         DIAL_SECOND_COLOUR);
    painter.showDial();
}
