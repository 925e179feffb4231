// The learning path's dial: the clock's face (core/display), the hands at a lesson's time and the
// part of the dial a hint names, highlighted under the hands; and which hand a press takes hold
// of. Painted with the front end's Painter like the clock's dial. No window needed.
#pragma once

#include "core/display/draw.h"
#include "core/display/layout.h"
#include "core/lesson/lesson.h"

// The highlight: a warm yellow band under a hand, the minutes the numerals stand for in a dark ink
// on yellow cells, a yellow arrow.
inline constexpr DialColour LESSON_HIGHLIGHT_COLOUR = {255, 212, 59};
inline constexpr DialColour LESSON_HIGHLIGHT_INK = {92, 61, 0};

// The numerals' font on a w x h lesson dial: the talking clock's (the dial has no buttons beside
// it to match) on a dial three quarters the size, so that the minutes fit inside the numerals.
FontSize LessonDialFont(int w, int h);

// The face of a w x h lesson dial, drawn onto the surface the painter keeps: the clock's face with
// its numerals in LessonDialFont.
void DrawLessonDialFace(const Painter& painter, int w, int h);

// A paint of a w x h lesson dial: the kept face copied, the highlight, the hour hand at hands (its
// angle taking in the minutes, as the clock's does), the minute hand over it, and the picture
// shown. The highlight lies under the hands so that they stay whole:
//   HIGHLIGHT_HOUR_HAND, HIGHLIGHT_MINUTE_HAND, HIGHLIGHT_BOTH_HANDS: a band round the hand's kite;
//   HIGHLIGHT_NUMERALS: inside each numeral, on a yellow cell, the minutes the minute hand counts
//     there (5, 10 .. 55, and 0 at twelve);
//   HIGHLIGHT_DIRECTION: an arrow round the centre, clockwise, the way the hands travel.
void PaintLessonDial(const Painter& painter, LessonTime hands, DialHighlight highlight, int w,
                     int h);

// The hand a press at (dx, dy) from the centre of a dial showing hands takes hold of: the one whose
// line it lies along, no further than LESSON_HAND_REACH_PERCENT of the radius across the line,
// between the centre and that much past the tip; where both hands or neither are that near, the
// short hour hand near the centre (within LESSON_HOUR_GRAB_PERCENT of the radius) and the long
// minute hand further out. Reads the dial tables (BuildDialTables).
enum LessonHand { HAND_MINUTE, HAND_HOUR };
const int LESSON_HAND_REACH_PERCENT = 15;
const int LESSON_HOUR_GRAB_PERCENT = 55;
LessonHand HandAtPointer(LessonTime hands, int dx, int dy, int dialSide);
