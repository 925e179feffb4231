// Dragging the minute hand with the mouse.
#pragma once

#include <windows.h>

// Runs the whole drag, from the left press on the dial to the release of the button.
void DragMinuteHand(HWND dial);
