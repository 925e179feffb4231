// The minute-hand drag's decisions without any window: where the tick points lie on the
// screen, the box that holds the pointer, and when the pointer has passed a tick.
// No window needed.
//
// One mouse move during a drag, as the window code applies it:
//
//     DragAxis axis = DragAxisFor(points);          // chosen once, before any step
//     if (PassesNextTick(points, axis, pointer)) {
//         StepMinuteForward(hour, minute);
//         ...paint, refresh the readout, points = DragPointsFor(minute, ...), confine...
//     }
//     if (PassesPreviousTick(points, axis, pointer)) {  // with the refreshed points
//         StepMinuteBack(hour, minute);
//         ...the same refresh...
//     }
//
// After a forward step the refreshed previous tick is the one that was current, so the
// backward test of the same move fails: one move steps the hand by at most one minute.
#pragma once

const int DRAG_CLIP_MARGIN = 3; // pixels the box reaches beyond the neighbouring ticks

struct PixelPoint {
    int x;
    int y;
};

// Tick points in screen pixels around the minute shown.
struct DragPoints {
    PixelPoint current;  // minute
    PixelPoint previous; // minute - 1, 59 before 0
    PixelPoint next;     // minute + 1, 0 after 59
};

struct ClipBox {
    int left;
    int top;
    int right;
    int bottom;
};

enum DragAxis { DRAG_AXIS_X, DRAG_AXIS_Y };

// Tick point of minute k (0 to 59) in screen pixels: the minute-tip design point at degree
// index 6k, mapped by DialToClient to a w x h client area whose top-left corner lies at
// (screenLeft, screenTop) on the screen. tipX and tipY are the dial's minute-tip table.
PixelPoint TickPoint(int k, int w, int h, const int tipX[360], const int tipY[360], int screenLeft,
                     int screenTop);

// The three tick points around minute (0 to 59), wrapping 0 <-> 59.
DragPoints DragPointsFor(int minute, int w, int h, const int tipX[360], const int tipY[360],
                         int screenLeft, int screenTop);

// The box spanned by the previous and next ticks, grown by DRAG_CLIP_MARGIN on every side.
// The pointer can pass a neighbouring tick by no more than the margin.
ClipBox ConfinementBox(const DragPoints& points);

// The axis the ticks are compared on: x when the way to the next tick is mostly sideways
// (|dy| < |dx|), otherwise y; equal lengths choose y.
DragAxis DragAxisFor(const DragPoints& points);

// The pointer lies strictly beyond the next tick, seen from the current one, on axis.
bool PassesNextTick(const DragPoints& points, DragAxis axis, PixelPoint pointer);

// The pointer lies strictly beyond the previous tick, seen from the current one, on axis.
bool PassesPreviousTick(const DragPoints& points, DragAxis axis, PixelPoint pointer);

// A pointer the program cannot hold (a finger, a pen, a browser's mouse) is followed by its
// direction from the dial's centre instead.
//
// The minute (0 to 59) whose tick lies nearest the direction of (dx, dy) pixels from the
// centre, y downward, clockwise from 12; -1 within DRAG_DEAD_RADIUS_DIVISOR-th of the dial's side
// from the centre, where a small move would swing the direction wildly.
const int DRAG_DEAD_RADIUS_DIVISOR = 12;
int MinuteTowardPointer(int dx, int dy, int dialSide);

// The steps from minute to target the short way round the dial: positive forward, negative
// back, 30 (half a turn) forward.
int MinuteStepsToward(int minute, int target);

// The pointer position of a mouse message's parameter, in the client coordinates of the
// window: x in the low 16 bits, y in the high 16 bits, each signed (left of or above the
// window, once the mouse is captured, gives negative values).
PixelPoint PointerFromMessageParam(long param);
