// The web front end's C side, compiled into the standalone WebAssembly module horlo.wasm: the
// core's effects as functions the page imports (module "horlo"), and the entry points the page
// calls (the exports, all named horlo_...). The page carries the effects out with a canvas, the
// DOM, Web Audio and its storage, and reports input through the exports; it holds no rule of the
// clock. Texts cross as UTF-8, NUL-terminated, at addresses in the module's memory.
//
// The dial is drawn by the core with the page's drawing functions, one import for each primitive
// of a Painter (core/display/draw.h, web/painter_imports.h). The layout crosses as one array of
// 32-bit integers, laid out as its export tells, valid until the next call.
#include "core/front_end.h"
#include "core/shell/program.h"
#include "core/clock/clock.h"
#include "core/display/display.h"
#include "core/display/layout.h"
#include "core/input/input.h"
#include "core/page/page_layout.h"
#include "core/page/page_rules.h"
#include "core/settings/settings.h"
#include "core/settings/settings_values.h"

#if defined(__wasm__)
#define HORLO_IMPORT(name) __attribute__((import_module("horlo"), import_name(name)))
#else
#define HORLO_IMPORT(name)
#endif

// The dial's drawing functions, imported from the module "horlo": webPainter.
#define PAINTER_IMPORT HORLO_IMPORT
#include "web/painter_imports.h"

// The effects the page carries out; each is documented in core/front_end.h.
extern "C" {
HORLO_IMPORT("readLocalTime") void ImportReadLocalTime(int* fields); // year .. millisecond
HORLO_IMPORT("startTimer") int ImportStartTimer(int intervalMs);
HORLO_IMPORT("stopTimer") void ImportStopTimer();
HORLO_IMPORT("reportTimerFailure") void ImportReportTimerFailure();
HORLO_IMPORT("setReadout") void ImportSetReadout(const char* text);
HORLO_IMPORT("setTitle") void ImportSetTitle(const char* text, const char* heading);
HORLO_IMPORT("repaintDial") void ImportRepaintDial(int how); // a DialRepaint
HORLO_IMPORT("showPanel") void ImportShowPanel(int shown);
HORLO_IMPORT("checkMenuItem") void ImportCheckMenuItem(int id, int checked);
HORLO_IMPORT("windowWidth") int ImportWindowWidth();
HORLO_IMPORT("setWindowWidth") void ImportSetWindowWidth(int width);
HORLO_IMPORT("placeWindow") void ImportPlaceWindow(int place);              // a WindowPlace
HORLO_IMPORT("playClip") void ImportPlayClip(int clip, int wait, int mark); // a QuizMark
// A stored setting's text, as much as fits, written at buffer with a terminator; answers its
// whole length in bytes, or -1 when nothing is stored.
HORLO_IMPORT("readSetting") int ImportReadSetting(const char* key, char* buffer, int size);
HORLO_IMPORT("writeSetting") void ImportWriteSetting(const char* key, int value);
HORLO_IMPORT("restoreDefaultFont") void ImportRestoreDefaultFont();
HORLO_IMPORT("readOwnSettings") void ImportReadOwnSettings();
HORLO_IMPORT("finishOpening") void ImportFinishOpening();
HORLO_IMPORT("freeResources") void ImportFreeResources();
HORLO_IMPORT("writeOwnSettings") void ImportWriteOwnSettings();
// The box as left, top, right, bottom; held 0 lets the pointer go.
HORLO_IMPORT("confinePointer") void ImportConfinePointer(int held, int l, int t, int r, int b);
HORLO_IMPORT("movePointer") void ImportMovePointer(int x, int y);
HORLO_IMPORT("showAbout") void ImportShowAbout();
HORLO_IMPORT("confirmQuit") void ImportConfirmQuit();
HORLO_IMPORT("pickFont") void ImportPickFont();
HORLO_IMPORT("showHelp") void ImportShowHelp();
HORLO_IMPORT("runSibling") void ImportRunSibling();
}

static void WebReadLocalTime(LocalTime* now) {
    int fields[7] = {};
    ImportReadLocalTime(fields);
    *now = LocalTime{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
}

static void WebRepaintDial(DialRepaint how) {
    ImportRepaintDial(how);
}

static void WebShowPanel(bool shown) {
    ImportShowPanel(shown);
}

static void WebCheckMenuItem(int id, bool checked) {
    ImportCheckMenuItem(id, checked);
}

static void WebPlaceWindow(WindowPlace place) {
    ImportPlaceWindow(place);
}

static void WebPlayClip(int clip, bool wait) {
    ImportPlayClip(clip, wait, MarkOfClip(clip));
}

// No title bar on a tablet: the title's words are also shown on the page.
static void WebSetTitle(const char* text) {
    char heading[PAGE_HEADING_SIZE];
    PageHeadingForTitle(text, heading);
    ImportSetTitle(text, heading);
}

// Every effect crosses to the page, even those a browser has no place for (the font dialog, the
// help file, the family's programs, a pointer that a program may hold or move): the page leaves
// them undone, and the module's imports stay the interface itself, member for member.
static void WebConfinePointer(const ClipBox* box) {
    if (box)
        ImportConfinePointer(1, box->left, box->top, box->right, box->bottom);
    else
        ImportConfinePointer(0, 0, 0, 0, 0);
}

static void WebMovePointer(PixelPoint point) {
    ImportMovePointer(point.x, point.y);
}

// Where the page writes a text for the core to read: a stored setting's value.
static const int TEXT_BUFFER_SIZE = 64;
static char textBuffer[TEXT_BUFFER_SIZE];

// A stored text of length bytes (negative: nothing stored) in the text buffer, read by the
// settings' one rule. A text longer than the buffer holds keeps its first bytes, which are all
// that rule reads.
static int StoredSettingInBuffer(int length, int fallback) {
    if (length < 0)
        return fallback;
    textBuffer[length < TEXT_BUFFER_SIZE ? length : TEXT_BUFFER_SIZE - 1] = '\0';
    return StoredSettingInt(textBuffer, fallback);
}

static int WebReadSetting(const char* key, int fallback) {
    return StoredSettingInBuffer(ImportReadSetting(key, textBuffer, TEXT_BUFFER_SIZE), fallback);
}

static ClockState state;

static void UseWebFrontEnd() {
    frontEnd = FrontEnd{
        .readLocalTime = WebReadLocalTime,
        .startTimer = ImportStartTimer,
        .stopTimer = ImportStopTimer,
        .reportTimerFailure = ImportReportTimerFailure,
        .setReadout = ImportSetReadout,
        .setTitle = WebSetTitle,
        .repaintDial = WebRepaintDial,
        .showPanel = WebShowPanel,
        .checkMenuItem = WebCheckMenuItem,
        .windowWidth = ImportWindowWidth,
        .setWindowWidth = ImportSetWindowWidth,
        .placeWindow = WebPlaceWindow,
        .playClip = WebPlayClip,
        .readSetting = WebReadSetting,
        .writeSetting = ImportWriteSetting,
        .restoreDefaultFont = ImportRestoreDefaultFont,
        .readOwnSettings = ImportReadOwnSettings,
        .finishOpening = ImportFinishOpening,
        .freeResources = ImportFreeResources,
        .writeOwnSettings = ImportWriteOwnSettings,
        .confinePointer = WebConfinePointer,
        .movePointer = WebMovePointer,
        .showAbout = ImportShowAbout,
        .confirmQuit = ImportConfirmQuit,
        .pickFont = ImportPickFont,
        .showHelp = ImportShowHelp,
        .runSibling = ImportRunSibling,
    };
}

// The layout, for the page to read.
static const int LAYOUT_NUMBERS = 2 + 5 * LAYOUT_MAX_PLACES + 4 + 6 + 2;
static int numbers[LAYOUT_NUMBERS];

extern "C" {

// Room for a text of up to 63 bytes and its terminator, written by the page.
char* horlo_text_buffer() {
    return textBuffer;
}

// A stored text of length bytes, written in the text buffer as readSetting writes it, read as
// every stored setting is: for those who check that a text means the same everywhere.
int horlo_stored_setting(int length, int fallback) {
    return StoredSettingInBuffer(length, fallback);
}

// The page has opened: calendarSeconds since 1970 stir the questions; the settings are read
// through readSetting. Timer 1 then runs as the start-up delay, and its first tick is the
// deferred start-up.
void horlo_open(int calendarSeconds) {
    UseWebFrontEnd();
    state = ClockState{};
    OpenClock(state, calendarSeconds);
}

void horlo_timer_tick() {
    TimerTick(state);
}

// A button, a menu item or a right click (IDM_TALKING_MODE); 0 for an id without a handler.
int horlo_command(int id) {
    return DispatchCommand(state, id);
}

// A press (a command's id, or IDC_DIAL for the dial) arriving while a clip of the press
// `answering` holds the program: answers a HeldPress.
int horlo_held_press(int answering, int id) {
    return JudgeHeldPress(answering, id);
}

// The page may be swiped away without closing: from now on each setting is written as it changes.
void horlo_write_settings_at_once() {
    WriteSettingsAtOnce(state);
}

// The page is hidden, and may be discarded without closing: the settings written now.
void horlo_save_settings() {
    SaveClock(state);
}

// Another tab stored a new mode or level: read again through readSetting and followed.
void horlo_follow_settings() {
    FollowStoredSettings(state);
}

// The words of a quiz's mark (a QuizMark).
const char* horlo_mark_words(int mark) {
    return MarkWords(static_cast<QuizMark>(mark));
}

// A press on the dial: answers a DialPressResult; after DIAL_PRESS_DRAG, horlo_drag_toward for
// each move until the pointer is released.
int horlo_press_dial() {
    return PressDial(state);
}

// The pointer at (dx, dy) pixels from the dial's centre, the dial's shorter side dialSide.
void horlo_drag_toward(int dx, int dy, int dialSide) {
    FollowPointerDirection(state, dx, dy, dialSide);
}

// The dial's secondary press: a right click, or whatever the page takes for one.
void horlo_press_dial_secondary() {
    PressDialSecondary(state);
}

// The page is closing: following stops and the mode and level are written.
void horlo_close() {
    CloseClock(state);
}

// The face of a w x h dial whose numerals are drawn in a labelWidth x labelHeight font, drawn
// with the page's drawing functions for the page to keep.
void horlo_draw_face(int w, int h, int labelWidth, int labelHeight) {
    DrawDialFace(webPainter, w, h, labelWidth, labelHeight);
}

// A paint of a w x h dial for the time shown now, with the page's drawing functions.
void horlo_paint_dial(int w, int h) {
    PaintDialPicture(webPainter, state, w, h);
}

// The layout of a W x H page in the arrangement its shape and the mode call for: the
// arrangement (a LayoutArrangement), the count of places, then each place as id, x, y, width,
// height; then the label font's height and width and the readout font's height and width; the
// heading's x, y, width, height and font height; the page's height (more than H where it must
// scroll); the dial's numerals' font height and width.
const int* horlo_layout(int W, int H) {
    static PageLayout page;
    ComputePageLayout(W, H, state.talkingMode, &page);
    const WindowLayout& layout = page.controls;
    int* at = numbers;
    *at++ = page.arrangement;
    *at++ = layout.count;
    for (int k = 0; k < layout.count; k++) {
        const ControlPlace& place = layout.places[k];
        *at++ = place.id;
        *at++ = place.x;
        *at++ = place.y;
        *at++ = place.width;
        *at++ = place.height;
    }
    *at++ = page.fonts.label.height;
    *at++ = page.fonts.label.width;
    *at++ = page.fonts.readout.height;
    *at++ = page.fonts.readout.width;
    *at++ = page.heading.x;
    *at++ = page.heading.y;
    *at++ = page.heading.width;
    *at++ = page.heading.height;
    *at++ = page.headingFont.height;
    *at++ = page.height;
    *at++ = page.fonts.numerals.height;
    *at++ = page.fonts.numerals.width;
    return numbers;
}

// The dial in words, for its text alternative.
const char* horlo_dial_words() {
    static char words[DIAL_WORDS_SIZE];
    DescribeDialInWords(state, words);
    return words;
}
}
