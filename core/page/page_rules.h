// Rules the page follows and the Windows program does not: a tablet shows no title bar, a
// browser may be swiped away without warning, and a child taps far faster than a mouse clicks.
// No window needed.
#pragma once

#include "core/clock/clock_state.h"

// What becomes of a press (a command's id, or IDC_DIAL for a press on the dial) that arrives
// while a clip played to its end holds the program, answering the press `answering`.
enum HeldPress {
    HELD_PRESS_DROPPED, // a repeat of the press being answered
    HELD_PRESS_WAITS,   // waits for the clips' end; it replaces a press already waiting, so at
                        // most the latest waits
    HELD_PRESS_CUTS_IN, // やめる, おわり and the menu: the clips still to come are cut, a waiting
                        // press is dropped, and it is handled at once
};
HeldPress JudgeHeldPress(int answering, int id);

// The words the page shows above the dial for a window title the core sets: the question and
// the quiz's level during a question, the date in the talking clock, nothing for the plain
// title. Lines are separated by '\n'.
constexpr int PAGE_HEADING_SIZE = 96;
void PageHeadingForTitle(const char* title, char (&heading)[PAGE_HEADING_SIZE]);

// The mark shown while a clip sounds: the quiz's right and wrong cues are seen as well as heard.
enum QuizMark { QUIZ_MARK_NONE, QUIZ_MARK_RIGHT, QUIZ_MARK_WRONG };
QuizMark MarkOfClip(int clip);
// The words shown with a mark: "せいかい！", "おしいね！", or none.
const char* MarkWords(QuizMark mark);

// The page is swiped away without notice: a setting is written as soon as it changes.
void WriteSettingsAtOnce(ClockState& s);
// Another tab changed the stored mode or level: read again through the front end, and followed
// as if this tab's menu had been used.
void FollowStoredSettings(ClockState& s);
