// Dragging the minute hand round the dial.
#pragma once

#include <windows.h>

void DragMinuteHand(HWND dial);
