// What the core asks of a front end. The rules of the program (what each command and event
// does, in which order, with which clips and texts) live in the core; a front end carries out
// these effects with its own means (the window system, or a web page) and reports input by
// calling the core's operations. The core never calls anything of a front end but these.
// No window needed.
#pragma once

#include "core/clock/clock_state.h"
#include "core/input/drag_rules.h"

// How soon the dial shows a change.
enum DialRepaint {
    DIAL_REPAINT_LATER, // at the next paint
    DIAL_REPAINT_NOW,   // before going on: a clip that holds the program follows
    DIAL_DRAW_DIRECT,   // straight onto the screen: a drag holds the program's input loop
};

// Where the window goes.
enum WindowPlace {
    WINDOW_SAVED_PLACE,   // the placement read from the settings, at the first tick
    WINDOW_DEFAULT_PLACE, // the default placement, stored and taken when defaults return
};

struct FrontEnd {
    // The local time now.
    void (*readLocalTime)(LocalTime* now);

    // Timer 1. Setting it replaces a running one; the answer is 0 when it cannot be set.
    int (*startTimer)(int intervalMs);
    void (*stopTimer)();
    // Timer 1 could not be set: tell the user, then close the program.
    void (*reportTimerFailure)();

    // Texts: the digital readout and the window title.
    void (*setReadout)(const char* text);
    void (*setTitle)(const char* text);

    // The dial shows the state's time (or the question's) again.
    void (*repaintDial)(DialRepaint how);

    // The panel of buttons, ids 300 to 335, shown or hidden.
    void (*showPanel)(bool shown);
    // The check mark of a menu command.
    void (*checkMenuItem)(int id, bool checked);

    // The window's outer width, and a new one at the same place and height.
    int (*windowWidth)();
    void (*setWindowWidth)(int width);
    void (*placeWindow)(WindowPlace place);

    // A clip of the program's own; wait: play it to its end before going on. Starting a clip
    // cuts off one that is still playing.
    void (*playClip)(int clip, bool wait);

    // Settings: one integer key read (fallback when nothing is stored; a stored text read by
    // StoredSettingInt's rule) or written; the font description back to its defaults, written.
    int (*readSetting)(const char* key, int fallback);
    void (*writeSetting)(const char* key, int value);
    void (*restoreDefaultFont)();

    // The front end's own part of opening and closing, each at its point in the clock's: its
    // own settings read before the clock's (the font, the window's placement); then, after the
    // clock's, what it offers and makes (menu items, the first fonts). At close, its drawing
    // resources freed before the clock's settings are written, and its own written after them.
    void (*readOwnSettings)();
    void (*finishOpening)();
    void (*freeResources)();
    void (*writeOwnSettings)();

    // The pointer during a drag: held inside box (null lets it go), moved onto point.
    void (*confinePointer)(const ClipBox* box);
    void (*movePointer)(PixelPoint point);

    // The shell's own boxes and programs, each modal where it has a box.
    void (*showAbout)();
    void (*confirmQuit)(); // asks, then closes the program when the answer is yes
    void (*pickFont)();    // the font dialog; the choice written and the window laid out again
    void (*showHelp)();
    void (*runSibling)(); // starts the family's sibling program and, when it starts, closes
};

// The front end in use: set once by the front end, before the first operation of the core.
extern FrontEnd frontEnd;
