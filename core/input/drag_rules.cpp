/*
 * Works out the geometry of dragging the minute hand: the screen points of the current tick and
 * its two neighbours, the box the pointer is held in, and the axis on which passing a tick is
 * judged. The drag code recomputes the points after each minute stepped, so these answers always
 * refer to the hand's present minute. MinuteTowardPointer and MinuteStepsToward serve the other
 * kind of drag, which turns a direction from the dial's centre into a number of whole-minute
 * steps.
 */
#include "core/input/drag_rules.h"

#include <math.h>

#include "core/display/dial_tables.h"

namespace {

int Min(int a, int b) {
    return a < b ? a : b;
}
int Max(int a, int b) {
    return a > b ? a : b;
}
int Abs(int a) {
    return a < 0 ? -a : a;
}

int OnAxis(PixelPoint p, DragAxis axis) {
    return axis == DRAG_AXIS_X ? p.x : p.y;
}

// Strictly beyond target, seen from origin. A target on the origin's pixel counts as
// lying behind it, so the pointer has to go below or left of it.
bool Beyond(int origin, int target, int pointer) {
    // For example, origin 100 and target 90 give d = -10, so a pointer at 89 (q = -11) is beyond
    // it, while one at 90 is not.
    int d = target - origin;
    int q = pointer - origin;
    return d > 0 ? q > d : q < d;
}

} // namespace

PixelPoint TickPoint(int k, int w, int h, const int tipX[360], const int tipY[360], int screenLeft,
                     int screenTop) {
    // Minute k reads entry 6k of the tip tables, so k must lie from 0 to 59 to stay within the 360
    // entries.
    DialPoint p = DialToClient(tipX[6 * k], tipY[6 * k], w, h);
    return PixelPoint{screenLeft + p.x, screenTop + p.y};
}

DragPoints DragPointsFor(int minute, int w, int h, const int tipX[360], const int tipY[360],
                         int screenLeft, int screenTop) {
    // The neighbours wrap round the dial: minute 0 has 59 before it and 1 after it, and minute 59
    // has 0 after it.
    int before = minute - 1;
    if (before < 0)
        before = 59;
    int after = minute + 1;
    if (after > 59)
        after = 0;
    DragPoints points;
    points.current = TickPoint(minute, w, h, tipX, tipY, screenLeft, screenTop);
    points.previous = TickPoint(before, w, h, tipX, tipY, screenLeft, screenTop);
    points.next = TickPoint(after, w, h, tipX, tipY, screenLeft, screenTop);
    return points;
}

ClipBox ConfinementBox(const DragPoints& points) {
    const PixelPoint& a = points.previous;
    const PixelPoint& b = points.next;
    return ClipBox{Min(a.x, b.x) - DRAG_CLIP_MARGIN, Min(a.y, b.y) - DRAG_CLIP_MARGIN,
                   Max(a.x, b.x) + DRAG_CLIP_MARGIN, Max(a.y, b.y) + DRAG_CLIP_MARGIN};
}

DragAxis DragAxisFor(const DragPoints& points) {
    int dx = points.next.x - points.current.x;
    int dy = points.next.y - points.current.y;
    // The axis is the one on which the next tick moves further; a tie such as dx = 5, dy = -5
    // takes y.
    return Abs(dy) < Abs(dx) ? DRAG_AXIS_X : DRAG_AXIS_Y;
}

bool PassesNextTick(const DragPoints& points, DragAxis axis, PixelPoint pointer) {
    return Beyond(OnAxis(points.current, axis), OnAxis(points.next, axis), OnAxis(pointer, axis));
}

bool PassesPreviousTick(const DragPoints& points, DragAxis axis, PixelPoint pointer) {
    return Beyond(OnAxis(points.current, axis), OnAxis(points.previous, axis),
                  OnAxis(pointer, axis));
}

int MinuteTowardPointer(int dx, int dy, int dialSide) {
    // The squares are formed in long long so that large offsets cannot overflow int. A pointer on
    // or inside the dead circle answers -1.
    const long long dead = dialSide / DRAG_DEAD_RADIUS_DIVISOR;
    if (static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy <= dead * dead)
        return -1;
    // Clockwise from 12 o'clock, in minutes: 0 up, 15 to the right, 30 down.
    const double minutes = atan2(static_cast<double>(dx), static_cast<double>(-dy)) * 30 / DIAL_PI;
    const int nearest = static_cast<int>(floor(minutes + 0.5));
    return (nearest % 60 + 60) % 60;
}

int MinuteStepsToward(int minute, int target) {
    // Exactly 30 steps forward. For example, minute 5 with target 50 gives forward 45, so -15
    // steps back.
    int forward = ((target - minute) % 60 + 60) % 60;
    return forward > 30 ? forward - 60 : forward;
}

PixelPoint PointerFromMessageParam(long param) {
    unsigned long bits = static_cast<unsigned long>(param);
    // The low 16 bits are x and the high 16 are y. Each goes through short, so 0xFFFF comes back
    // as -1 for a point left of or above the origin.
    return PixelPoint{static_cast<short>(bits & 0xFFFF), static_cast<short>((bits >> 16) & 0xFFFF)};
}
