// Dragging the minute hand round the dial.
#pragma once

#include <windows.h>

// Runs the whole drag, from the left press on the dial to the release of the button.
void DragMinuteHand(HWND dial);
// The tick points around the minute shown, and the pointer held in the box around them.
void UpdateDragPoints(HWND dial);
