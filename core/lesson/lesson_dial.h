// The learning path's dial: the clock's face (core/display), the hands at a lesson's time and the
// part of the dial a hint names, highlighted under the hands, painted with the front end's Painter
// like the clock's dial (which hand a press takes is in lesson.h). No window needed.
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
