// The dial's pictures as the primitives that draw them, against tests/shared/dial_pictures.txt,
// the table that the page's module is checked against too.
#include <doctest/doctest.h>

#include <stdio.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/clock/clock.h"
#include "core/display/display.h"
#include "core/lesson/lesson_dial.h"
#include "core/shell/program.h"
#include "res/resource.h"
#include "tests/shared/tables.h"
#include "tests/unit/recording_front_end.h"

namespace {

// Each primitive the recording painter draws is appended here as one text line; Draw clears it
// before the paint it records.
std::vector<std::string> drawn;

// The colour as "#rrggbb" in lower-case hex, the table's form: red 255, green 0, blue 16 gives
// "#ff0010"; eight bytes hold the hash, six digits and the terminator.
std::string Colour(const DialColour& c) {
    char text[8];
    snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
    return text;
}

// A point as "x,y", e.g. {138, 9} gives "138,9".
std::string Point(DialPoint p) {
    char text[24];
    snprintf(text, sizeof text, "%d,%d", p.x, p.y);
    return text;
}

// A primitive written down as its name and its words, each after a space.
struct Line {
    std::string text;
    explicit Line(const char* name) : text(name) {}
    Line& operator<<(const std::string& word) {
        text += ' ';
        text += word;
        return *this;
    }
    Line& operator<<(int number) { return *this << std::to_string(number); }
    // Recording in the destructor means a temporary Line is written when its statement ends, and a
    // named one when its scope ends, after the loop has added every point.
    ~Line() { drawn.push_back(text); }
};

void FillRect(int x, int y, int width, int height, const DialColour& colour) {
    Line("rect") << x << y << width << height << Colour(colour);
}

// Each segment is written as "from>to", e.g. "138,9>138,19".
void Lines(const DialLine* lines, int count, int penWidth, const DialColour& colour) {
    Line line("lines");
    line << penWidth << Colour(colour);
    for (int i = 0; i < count; i++)
        line << Point(lines[i].from).append(">").append(Point(lines[i].to));
}

void Polyline(const DialPoint* points, int count, int penWidth, const DialColour& colour) {
    Line line("polyline");
    line << penWidth << Colour(colour);
    for (int i = 0; i < count; i++)
        line << Point(points[i]);
}

void Polygon(const DialPoint* corners, int count, const DialColour& fill,
             const DialColour& outline) {
    Line line("polygon");
    line << Colour(fill) << Colour(outline);
    for (int i = 0; i < count; i++)
        line << Point(corners[i]);
}

// Each numeral is written as text@corner using its length field, e.g. "12@126,22".
void Numerals(const DialNumeral* numerals, int count, const DialColour& ink,
              const DialColour& cell) {
    Line line("numerals");
    line << Colour(ink) << Colour(cell);
    for (int n = 0; n < count; n++)
        line << std::string(numerals[n].text, numerals[n].length)
                    .append("@")
                    .append(Point(numerals[n].topLeft));
}

// Whether CopyFace reports a kept face; the last test turns it off for one paint and restores it.
bool hasFace = true;

bool CopyFace() {
    Line(hasFace ? "copy face" : "no face");
    return hasFace;
}

void ShowDial() {
    Line("show");
}

// The recorders bound into the Painter table that every draw function below receives.
const Painter recordingPainter = {
    .fillRect = FillRect,
    .lines = Lines,
    .polyline = Polyline,
    .polygon = Polygon,
    .numerals = Numerals,
    .copyFace = CopyFace,
    .showDial = ShowDial,
};

struct Case {
    std::string title;
    std::vector<std::string> drawn;
};

// Cases start at an unindented line; what they draw follows, one primitive a line, indented.
std::vector<Case> ReadTable() {
    std::istringstream file(ReadTableFile("dial_pictures.txt"));
    std::vector<Case> cases;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // An unindented line opens a case; indented lines before any case are dropped, and leading
        // spaces are stripped from the rest.
        if (line[0] != ' ')
            cases.push_back(Case{line, {}});
        else if (!cases.empty())
            cases.back().drawn.push_back(line.substr(line.find_first_not_of(' ')));
    }
    return cases;
}

// The highlights by their names in the table, in DialHighlight's order.
const char* const HIGHLIGHTS[] = {"none",        "both-hands", "hour-hand",
                                  "minute-hand", "numerals",   "direction"};

// Looks the name up in HIGHLIGHTS by index; an unknown name fails the test case.
DialHighlight HighlightNamed(const std::string& name) {
    for (int k = 0; k <= HIGHLIGHT_DIRECTION; k++)
        if (name == HIGHLIGHTS[k])
            return static_cast<DialHighlight>(k);
    FAIL("no highlight " << name);
    return HIGHLIGHT_NONE;
}

// "face W H LABELWIDTH LABELHEIGHT", "paint W H at H:M" (set with the hour and minute buttons),
// "paint W H following H:M:S.MS" (いまのじかん at that local time), "lesson-face W H",
// "lesson-paint W H at H:M HIGHLIGHT".
std::vector<std::string> Draw(const std::string& title) {
    std::istringstream words(title);
    std::string what, how, time;
    int w = 0, h = 0;
    words >> what >> w >> h;
    drawn.clear();
    if (what == "face") {
        int labelWidth = 0, labelHeight = 0;
        words >> labelWidth >> labelHeight;
        DrawDialFace(recordingPainter, w, h, labelWidth, labelHeight);
        return drawn;
    }
    if (what == "lesson-face") {
        DrawLessonDialFace(recordingPainter, w, h);
        return drawn;
    }
    words >> how >> time;
    if (what == "lesson-paint") {
        std::string highlight;
        words >> highlight;
        LessonTime hands = {};
        sscanf(time.c_str(), "%d:%d", &hands.hour, &hands.minute);
        // 12:30 becomes hour 0, the lesson's twelve o'clock.
        hands.hour %= 12;
        PaintLessonDial(recordingPainter, hands, HighlightNamed(highlight), w, h);
        return drawn;
    }
    UseRecordingFrontEnd();
    ClockState s;
    // A fresh clock on the recording front end; the first tick runs the deferred start-up so later
    // commands act on a started clock.
    OpenClock(s, 0);
    TimerTick(s); // the deferred start-up
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    sscanf(time.c_str(), "%d:%d:%d.%d", &hour, &minute, &second, &millisecond);
    if (how == "at") {
        // "at" presses the buttons: hour 12 gives (12 + 11) % 12 = 11, the twelfth hour id; hour 3
        // gives IDC_HOUR_3. minute / 5 rounds down, so 7 presses IDC_MIN_05.
        DispatchCommand(s, IDC_HOUR_1 + (hour + 11) % 12);
        DispatchCommand(s, IDC_MIN_00 + minute / 5);
    } else {
        // "following" fixes the recorded local time; IDC_NOW then copies it into the clock.
        recording.now = LocalTime{2026, 12, 6, hour, minute, second, millisecond};
        DispatchCommand(s, IDC_NOW);
    }
    // Drops what the set-up drew, so only the dial paint is compared.
    drawn.clear();
    PaintDialPicture(recordingPainter, s, w, h);
    return drawn;
}

} // namespace

TEST_CASE("the dial's pictures drawn with the primitives, as the table has them") {
    BuildDialTables();
    const std::vector<Case> cases = ReadTable();
    // ReadTableFile returns empty text when the file cannot be read, so this catches a missing
    // table.
    CHECK(cases.size() >= 3);
    for (const Case& c : cases) {
        CAPTURE(c.title);
        const std::vector<std::string> actual = Draw(c.title);
        CHECK(actual == c.drawn);
    }
}

TEST_CASE("a paint before the face is kept draws nothing") {
    BuildDialTables();
    ClockState s;
    // With no face kept, the paint records only the failed copy and draws nothing else.
    hasFace = false;
    drawn.clear();
    PaintDialPicture(recordingPainter, s, 276, 236);
    hasFace = true;
    CHECK(drawn == std::vector<std::string>{"no face"});
}
