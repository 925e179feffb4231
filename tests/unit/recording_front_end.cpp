#include "tests/unit/recording_front_end.h"

#include <stdio.h>

Recording recording;

static void Note(const std::string& effect) {
    recording.effects.push_back(effect);
}

static void ReadLocalTime(LocalTime* now) {
    Note("time?");
    *now = recording.now;
}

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
    if (!box) {
        Note("confine none");
        return;
    }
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

void UseRecordingFrontEnd() {
    recording = Recording{};
    frontEnd.readLocalTime = ReadLocalTime;
    frontEnd.startTimer = StartTimer;
    frontEnd.stopTimer = StopTimer;
    frontEnd.reportTimerFailure = ReportTimerFailure;
    frontEnd.setReadout = SetReadout;
    frontEnd.setTitle = SetTitle;
    frontEnd.repaintDial = RepaintDial;
    frontEnd.showPanel = ShowPanel;
    frontEnd.checkMenuItem = CheckMenuItem;
    frontEnd.windowWidth = WindowWidth;
    frontEnd.setWindowWidth = SetWindowWidth;
    frontEnd.placeWindow = PlaceWindow;
    frontEnd.playClip = PlayClip;
    frontEnd.writeSetting = WriteSetting;
    frontEnd.restoreDefaultFont = RestoreDefaultFont;
    frontEnd.confinePointer = ConfinePointer;
    frontEnd.movePointer = MovePointer;
    frontEnd.showAbout = ShowAbout;
    frontEnd.confirmQuit = ConfirmQuit;
    frontEnd.pickFont = PickFont;
    frontEnd.showHelp = ShowHelp;
    frontEnd.runSibling = RunSibling;
}

std::vector<std::string> TakeEffects() {
    std::vector<std::string> effects;
    effects.swap(recording.effects);
    return effects;
}
