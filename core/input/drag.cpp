// Dragging the minute hand round the dial, tick by tick. Where the ticks lie and when the
// pointer has passed one are decided by drag_rules; this file runs the drag.
#include "core/input/input.h"

#include "core/front_end.h"
#include "core/clock/clock.h"
#include "core/clock/clock_steps.h"
#include "core/display/dial_tables.h"
#include "core/display/display.h"
#include "core/shell/program.h"

// A left press on the dial: nothing during a question, the time spoken in talking-clock mode,
// otherwise a drag of the minute hand, which stops following the local time.
void PressDialSecondary(ClockState& s) {
    DispatchCommand(s, DIAL_SECONDARY_COMMAND);
}

DialPressResult PressDial(ClockState& s) {
    if (s.quizActive)
        return DIAL_PRESS_IGNORED;
    if (s.talkingMode) {
        SpeakTime(s.hour, s.minute);
        return DIAL_PRESS_SPOKEN;
    }
    StopFollowing(s);
    return DIAL_PRESS_DRAG;
}

void UpdateDragPoints(const ClockState& s, DragSession& drag) {
    drag.points = DragPointsFor(s.minute, drag.dialWidth, drag.dialHeight, dialTables.minuteTip.x,
                                dialTables.minuteTip.y, drag.screenLeft, drag.screenTop);
    ClipBox box = ConfinementBox(drag.points);
    frontEnd.confinePointer(&box);
}

void GrabMinuteHand(const ClockState& s, DragSession& drag) {
    UpdateDragPoints(s, drag);
    // The hand is grabbed where it is, wherever on the dial the button went down.
    frontEnd.movePointer(drag.points.current);
}

// The hand has moved by a minute: show it at once, without waiting for a paint.
static void ShowStep(ClockState& s, DragSession& drag) {
    frontEnd.repaintDial(DIAL_DRAW_DIRECT);
    RefreshReadout(s);
    UpdateDragPoints(s, drag);
}

// Forward past the next tick, then back past the previous one, both judged on the axis chosen
// before either step. A forward step makes the old tick the previous one, so one move steps the
// hand by a minute at most.
void FollowPointer(ClockState& s, DragSession& drag, PixelPoint pointer) {
    DragAxis axis = DragAxisFor(drag.points);
    if (PassesNextTick(drag.points, axis, pointer)) {
        StepMinuteForward(s.hour, s.minute);
        ShowStep(s, drag);
    }
    if (PassesPreviousTick(drag.points, axis, pointer)) {
        StepMinuteBack(s.hour, s.minute);
        ShowStep(s, drag);
    }
}

void FollowPointerDirection(ClockState& s, int dx, int dy, int dialSide) {
    const int target = MinuteTowardPointer(dx, dy, dialSide);
    if (target < 0)
        return;
    for (int steps = MinuteStepsToward(s.minute, target); steps != 0;) {
        if (steps > 0) {
            StepMinuteForward(s.hour, s.minute);
            --steps;
        } else {
            StepMinuteBack(s.hour, s.minute);
            ++steps;
        }
        frontEnd.repaintDial(DIAL_DRAW_DIRECT);
        RefreshReadout(s);
    }
}

void EndDrag() {
    frontEnd.confinePointer(nullptr);
}
