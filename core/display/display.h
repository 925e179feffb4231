// The digital readout, the date title and the dial's picture: what the display shows, as texts
// and as points, colours and widths in the dial's pixels. A front end draws the picture with its
// own means; the same numbers give the same picture everywhere. No window needed.
#pragma once

#include "core/clock/clock_state.h"
#include "core/display/dial_tables.h"
#include "core/display/draw.h"

// readout.cpp
void RefreshReadout(ClockState& s);
// The dial in words: "とけい 3時30分", or during a question only that one is open.
const int DIAL_WORDS_SIZE = 64;
void DescribeDialInWords(const ClockState& s, char (&text)[DIAL_WORDS_SIZE]);

// dial_paint.cpp

inline constexpr DialColour DIAL_GROUND_COLOUR = {255, 255, 255}; // the face and its margins
inline constexpr DialColour DIAL_TICK_COLOUR = {192, 192, 192};   // ticks and spokes
inline constexpr DialColour DIAL_NUMERAL_COLOUR = {0, 0, 0};      // on opaque white cells
inline constexpr DialColour DIAL_HOUR_COLOUR = {255, 0, 0};
inline constexpr DialColour DIAL_MINUTE_COLOUR = {0, 0, 255};
inline constexpr DialColour DIAL_SECOND_COLOUR = {0, 0, 0};

const int DIAL_SPOKES = 6;
const int DIAL_NUMERALS = 12;

// What does not move: drawn once for each size of the dial. A pen width of 0 is the thinnest
// line, one pixel whatever the size.
struct DialFace {
    int width, height; // the dial's client area; the ground fills all of it
    int tickPenWidth;
    DialLine ticks[DIAL_TICKS]; // outer end to inner end, clockwise from 12
    int spokePenWidth;
    DialLine spokes[DIAL_SPOKES];        // diameters 12-6, 1-7, .. 5-11, drawn before the numerals
    DialNumeral numerals[DIAL_NUMERALS]; // 12, 1 .. 11, each covering the spoke beneath it
};

// A hand's kite in drawing order: tip, left corner, tail, right corner. Filled and outlined
// (one-pixel outline) in its colour.
const int DIAL_HAND_CORNERS = 4;
// The second hand: a line from the tip through the pivot to the end of the tail.
const int DIAL_SECOND_HAND_POINTS = 3;

// What moves: drawn over the face at every paint, hour hand first, the minute hand over it,
// then the second hand while the clock follows the local time.
struct DialHands {
    DialPoint hourHand[DIAL_HAND_CORNERS];
    DialPoint minuteHand[DIAL_HAND_CORNERS];
    bool hasSecondHand;
    DialPoint secondHand[DIAL_SECOND_HAND_POINTS];
    int secondPenWidth;
};

// The face of a w x h dial whose numerals are drawn in a labelWidth x labelHeight font.
void DescribeDialFace(int w, int h, int labelWidth, int labelHeight, DialFace* face);

// The hour hand at hourDegree and the minute hand at minuteDegree (whole degrees clockwise from
// 12, 0 to 359) on a w x h dial; no second hand.
void DescribeHandsAt(int hourDegree, int minuteDegree, int w, int h, DialHands* hands);

// value (0 to 99) as a numeral centred on anchor in a labelWidth x labelHeight font.
DialNumeral CentredNumeral(int value, DialPoint anchor, int labelWidth, int labelHeight);

// The hands of a w x h dial for the time shown: the question's during a quiz, else the clock's.
void DescribeDialHands(const ClockState& s, int w, int h, DialHands* hands);

// The face drawn onto the surface the painter keeps for a w x h dial: the ground everywhere,
// also beside the face when the dial is not square, the ticks, the spokes, the numerals.
void DrawDialFace(const Painter& painter, int w, int h, int labelWidth, int labelHeight);
// A paint of a w x h dial: the kept face copied, the hour hand, the minute hand over it, the
// second hand while following, and the picture shown.
void PaintDialPicture(const Painter& painter, const ClockState& s, int w, int h);
