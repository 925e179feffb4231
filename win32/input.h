// Dragging the minute hand with the mouse.
#pragma once

#include <windows.h>

#include "core/input/drag_rules.h"

// Runs the whole drag, from the left press on the dial to the release of the button.
void DragMinuteHand(HWND dial);
// The pointer during a drag by mouse: held in the box (null lets it go), moved onto a point.
// A pen or a finger does not follow the pointer, so a drag they began leaves it alone.
void ConfineDragPointer(const ClipBox* box);
void MoveDragPointer(PixelPoint point);
