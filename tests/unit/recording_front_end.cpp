/*
 * Implements the recording front end: each FrontEnd callback is replaced by a function that
 * appends one short line to recording.effects, and the callbacks that answer return values kept in
 * recording. UseRecordingFrontEnd resets recording and installs the table; a test then drives the
 * core and calls TakeEffects to collect and clear what was asked for. Lines are appended in call
 * order, so tests check order as well as content.
 */
#include "tests/unit/recording_front_end.h"

#include <stdio.h>

#include "core/settings/settings_values.h"

// The one shared recording: every callback writes here, so tests drive one core at a time against
// it.
Recording recording;

static void Note(const std::string& effect) {
    recording.effects.push_back(effect);
}

// The question itself is noted too, so a test sees when the core read the clock.
static void ReadLocalTime(LocalTime* now) {
    Note("time?");
    *now = recording.now;
}

// A test sets recording.timerResult to 0 to drive the core down its timer-failure path.
static int StartTimer(int intervalMs) {
    Note("timer " + std::to_string(intervalMs));
    return recording.timerResult;
}

static void StopTimer() {
    Note("timer stop");
}

static void ReportTimerFailure() {
    Note("timer failure");
}

static void SetReadout(const char* text) {
    Note(std::string("readout ") + text);
}

static void SetTitle(const char* text) {
    Note(std::string("title ") + text);
}

// The names are indexed by the DialRepaint value, so their order follows that enum's order.
static void RepaintDial(DialRepaint how) {
    static const char* const names[] = {"dial later", "dial now", "dial direct"};
    Note(names[how]);
}

static void ShowPanel(bool shown) {
    Note(shown ? "panel shown" : "panel hidden");
}

static void CheckMenuItem(int id, bool checked) {
    Note("check " + std::to_string(id) + (checked ? " on" : " off"));
}

static int WindowWidth() {
    Note("width?");
    return recording.windowWidth;
}

// The new width is kept so a later WindowWidth answers it, as a real window would.
static void SetWindowWidth(int width) {
    Note("width " + std::to_string(width));
    recording.windowWidth = width;
}

static void PlaceWindow(WindowPlace place) {
    Note(place == WINDOW_SAVED_PLACE ? "place saved" : "place default");
}

static void PlayClip(int clip, bool wait) {
    Note("clip " + std::to_string(clip) + (wait ? " wait" : ""));
}

static void WriteSetting(const char* key, int value) {
    Note(std::string("setting ") + key + " " + std::to_string(value));
}

static void RestoreDefaultFont() {
    Note("font defaults");
}

static void ConfinePointer(const ClipBox* box) {
    // A null box means the pointer is no longer confined.
    if (!box) {
        Note("confine none");
        return;
    }
    // 64 bytes hold the prefix, three spaces and four ints of at most 11 characters each; snprintf
    // cuts the text rather than write past the buffer.
    char text[64];
    snprintf(text, sizeof text, "confine %d %d %d %d", box->left, box->top, box->right,
             box->bottom);
    Note(text);
}

static void MovePointer(PixelPoint point) {
    Note("pointer " + std::to_string(point.x) + " " + std::to_string(point.y));
}

static void ShowAbout() {
    Note("about box");
}

static void ConfirmQuit() {
    Note("quit?");
}

static void PickFont() {
    Note("font dialog");
}

static void ShowHelp() {
    Note("help");
}

static void RunSibling() {
    Note("sibling");
}

// A missing key passes null, which StoredSettingInt turns into the fallback; a stored text is read
// as the settings file's integer call would read it.
static int ReadSetting(const char* key, int fallback) {
    Note(std::string("setting? ") + key);
    auto stored = recording.stored.find(key);
    return StoredSettingInt(stored == recording.stored.end() ? nullptr : stored->second.c_str(),
                            fallback);
}

static void ReadOwnSettings() {
    Note("own settings?");
}

static void FinishOpening() {
    Note("opening done");
}

static void FreeResources() {
    Note("resources freed");
}

static void WriteOwnSettings() {
    Note("own settings written");
}

void UseRecordingFrontEnd() {
    // Resets every answer to the header's defaults and drops earlier effects, so each test starts
    // from the same state.
    recording = Recording{};
    // Any FrontEnd member not named here is value-initialized.
    frontEnd = FrontEnd{
        .readLocalTime = ReadLocalTime,
        .startTimer = StartTimer,
        .stopTimer = StopTimer,
        .reportTimerFailure = ReportTimerFailure,
        .setReadout = SetReadout,
        .setTitle = SetTitle,
        .repaintDial = RepaintDial,
        .showPanel = ShowPanel,
        .checkMenuItem = CheckMenuItem,
        .windowWidth = WindowWidth,
        .setWindowWidth = SetWindowWidth,
        .placeWindow = PlaceWindow,
        .playClip = PlayClip,
        .readSetting = ReadSetting,
        .writeSetting = WriteSetting,
        .restoreDefaultFont = RestoreDefaultFont,
        .readOwnSettings = ReadOwnSettings,
        .finishOpening = FinishOpening,
        .freeResources = FreeResources,
        .writeOwnSettings = WriteOwnSettings,
        .confinePointer = ConfinePointer,
        .movePointer = MovePointer,
        .showAbout = ShowAbout,
        .confirmQuit = ConfirmQuit,
        .pickFont = PickFont,
        .showHelp = ShowHelp,
        .runSibling = RunSibling,
    };
}

std::vector<std::string> TakeEffects() {
    std::vector<std::string> effects;
    // Swapping hands the list to the caller without copying and leaves recording.effects empty for
    // the next step.
    effects.swap(recording.effects);
    return effects;
}
