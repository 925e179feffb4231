// Placement of the main window's controls and the sizes of its two fonts, computed from the
// client size alone so that the window code only has to apply them. Sizes are in pixels; all
// divisions are 32-bit integer divisions that truncate, with products formed first.
//
// Tiny windows: no minimum size is enforced, and for very small client areas some formulas
// give negative sizes (the dial is half - 4 wide, negative below a width of 8). Every placed
// width and height is therefore clamped to 0, which simply hides the control, and every font
// height and width is at least 1, since 0 would ask for the default-size font, larger than the
// control it is meant for. A negative W or H counts as 0. For ordinary sizes the results are
// exactly the formulas' values.
#pragma once

struct ControlPlace {
    int id;
    int x, y, width, height;
};

const int LAYOUT_MAX_PLACES = 40;

// Controls in the order they are to be moved.
struct WindowLayout {
    int count;
    ControlPlace places[LAYOUT_MAX_PLACES];
};

// Dial on the left half, the button panel on the right: 38 controls.
void ComputeNormalLayout(int W, int H, WindowLayout* out);

// Talking clock: only the dial frame, the dial and the readout are placed; the hidden panel
// keeps its old places.
void ComputeTalkingLayout(int W, int H, WindowLayout* out);

// The page's arrangements, in which every button is at least PAGE_TOUCH_MIN pixels each way,
// where a finger must find it; the page scrolls rather than shrink one below that.
const int PAGE_TOUCH_MIN = 44;

// Portrait, for a screen held upright (a phone, an upright tablet): the dial across the top, a
// row under it of the hour arrows, the readout and the minute arrows, then the hour and the
// minute buttons in two rows of six each, their group's caption at the left, and the other
// buttons in two rows at the bottom. The same 38 controls as the normal layout.
void ComputePortraitLayout(int W, int H, WindowLayout* out);

// Wide and short (a phone on its side): the dial on the left, under room for the page's heading
// headingHeight high, with the row of arrows and readout under it; the hour and minute buttons
// and the other buttons in six rows on the right. The same 38 controls.
void ComputeWideLayout(int W, int H, int headingHeight, WindowLayout* out);
// The width of the wide layout's left column, where the heading goes above the dial.
int WideLeftColumn(int W);

enum LayoutArrangement { LAYOUT_NORMAL, LAYOUT_TALKING, LAYOUT_PORTRAIT, LAYOUT_WIDE };

// The arrangement of a window: the talking clock in talking-clock mode (exactly 1; another stored
// value keeps the panel), else the normal arrangement, whatever the window's shape.
LayoutArrangement WindowArrangement(int talkingMode);
// The arrangement of a page that turns with its screen: as a window's while the normal
// arrangement's buttons are at least PAGE_TOUCH_MIN each way in a client area of W x H; else wide
// where the page is short and wide enough for it, else portrait.
LayoutArrangement PageArrangement(int W, int H, int talkingMode);
// The wide layout takes the heading's height from the page's layout; the others leave none.
void ComputeLayout(int W, int H, LayoutArrangement arrangement, WindowLayout* out);

// Whether a client area of W x H gives every control of the window's arrangements, normal and
// talking clock, at least a pixel each way: the smallest area where the dial and the panel are
// drawn at all (16 x 12, where a small button is one pixel). Below it the layout clamps some
// control to nothing.
bool LayoutDrawsEveryControl(int W, int H);

// The entry for control id, or null when the layout does not place it.
const ControlPlace* FindPlace(const WindowLayout* layout, int id);

// A font cell: height and width of the character, both at least 1.
struct FontSize {
    int height, width;
};

// Label font of the normal arrangement, from the client size of the minute-up button:
// 8h / 10 high, 8w / 22 wide.
FontSize NormalLabelFont(int buttonWidth, int buttonHeight);

// Label font of the talking clock, from the dial's client size: s = the smaller side,
// L = (s / 7) * 8, L / 10 high, L / 22 wide.
FontSize TalkingLabelFont(int dialWidth, int dialHeight);

// Readout font from the readout's client size: 8h / 10 high; w / 8 wide for the talking
// clock, w / 6 wide in the normal arrangement.
FontSize ReadoutFont(int readoutWidth, int readoutHeight, bool talking);

// Label font of the portrait and wide arrangements, from the client size of the question button,
// the narrowest of the buttons with words: 8h / 10 high, w / 9 wide, so that "もんだい" (four
// full-width characters, two cells each) fits with a cell to spare.
FontSize PortraitLabelFont(int buttonWidth, int buttonHeight);

// The fonts of a layout, from the sizes it gives the controls (which are their client sizes:
// none of them has a border): the label font from the minute-up button, from the dial in the
// talking clock, whose panel is hidden, or from the question button in portrait and wide; the
// readout font from the readout. The dial's numerals are in the label font, except in portrait
// and wide, where the buttons are sized for a finger rather than the dial: there they are never
// larger than the talking clock would draw them on a dial of that size.
struct LayoutFonts {
    FontSize label, readout, numerals;
};
LayoutFonts FontsForLayout(const WindowLayout* layout, LayoutArrangement arrangement);
