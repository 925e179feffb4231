// The minute-hand drag: what a press on the dial does, and how the hand follows the pointer
// tick by tick while the button is held. No window needed.
#pragma once

#include "core/clock/clock_state.h"
#include "core/input/drag_rules.h"
#include "res/resource.h"

// The command that the dial's secondary press (a right click) sends: the talking clock switched.
inline constexpr int DIAL_SECONDARY_COMMAND = IDM_TALKING_MODE;

// What a left press on the dial led to.
enum DialPressResult {
    DIAL_PRESS_IGNORED, // a question is open
    DIAL_PRESS_SPOKEN,  // talking-clock mode: the time was spoken
    DIAL_PRESS_DRAG,    // a drag begins: the front end holds the pointer until the release
};

// The dial during a drag: its client size and where its top-left corner lies on the screen,
// which stay put while the button is held, and the tick points around the minute shown.
struct DragSession {
    int dialWidth, dialHeight;
    int screenLeft, screenTop;
    DragPoints points;
};

// drag.cpp
DialPressResult PressDial(ClockState& s);
// The dial's secondary press: its command carried out.
void PressDialSecondary(ClockState& s);
// The drag has begun (real-time following has stopped): find the ticks around the minute,
// hold the pointer between the neighbouring ones and put it on the hand.
void GrabMinuteHand(const ClockState& s, DragSession& drag);
// The tick points around the minute shown, and the pointer held in the box around them.
void UpdateDragPoints(const ClockState& s, DragSession& drag);
// One pointer move, in screen pixels: at most one minute forward or back.
void FollowPointer(ClockState& s, DragSession& drag, PixelPoint pointer);
// The button is up: the pointer goes free. The clock keeps the time the drag reached.
void EndDrag();
// One move of a pointer that the program cannot hold, (dx, dy) pixels from the centre of a dial
// whose shorter side is dialSide: the hand steps a minute at a time, the short way round, until
// it points where the pointer does, each step shown at once.
void FollowPointerDirection(ClockState& s, int dx, int dy, int dialSide);
