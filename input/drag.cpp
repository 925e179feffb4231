// Dragging the minute hand round the dial, tick by tick.
#include "app/app.h"
#include "clock/clock.h"
#include "input/input.h"

void DragMinuteHand(HWND) {
    StopFollowing();
}
