#include "core/display/layout.h"

#include "res/resource.h"

static int AtLeast(int value, int least) {
    return value < least ? least : value;
}

static void Place(WindowLayout* out, int id, int x, int y, int width, int height) {
    if (out->count >= LAYOUT_MAX_PLACES)
        return;
    ControlPlace& p = out->places[out->count++];
    p.id = id;
    p.x = x;
    p.y = y;
    p.width = AtLeast(width, 0);
    p.height = AtLeast(height, 0);
}

void ComputeNormalLayout(int W, int H, WindowLayout* out) {
    W = AtLeast(W, 0);
    H = AtLeast(H, 0);
    out->count = 0;

    int m = W / 80;
    int y0 = H / 60;
    int half = W / 2;
    int fh = (2 * H) / 3;
    int bw = W / 16;
    int bh = H / 12;
    int rowY = y0 + fh + 2;
    int panelX = half + 2 * m;
    int gx = panelX + (3 * W) / 160;
    int gw = (11 * W) / 160 + 6 * bw;
    int gh = 3 * bh + (4 * H) / 120;
    int btnY = y0 + H / 18 + 2 * gh;

    Place(out, IDC_DIALFRAME, m, y0, half, fh);
    Place(out, IDC_DIAL, m + 2, y0 + 2, half - 4, fh - 4);
    Place(out, IDC_HOUR_UP, m, rowY, bw, bh);
    Place(out, IDC_HOUR_DOWN, m, rowY + bh, bw, bh);
    Place(out, IDC_READOUT, m + bw, rowY, half - 2 * bw, 2 * bh);
    Place(out, IDC_MINUTE_UP, half + m - bw, rowY, bw, bh);
    Place(out, IDC_MINUTE_DOWN, half + m - bw, rowY + bh, bw, bh);
    Place(out, IDC_SPEAK, m + (half - 4 * bw) / 2, rowY + (5 * bh) / 2, 4 * bw, bh);

    // Four rows of six buttons: hours 1-6, 7-12, minutes 0-25, 30-55. Each x divides the whole
    // product (6 + i) * W, so the gaps between buttons are spread in whole pixels.
    const int rowFirstId[4] = {IDC_HOUR_1, IDC_HOUR_7, IDC_MIN_00, IDC_MIN_30};
    const int rowTop[4] = {y0 + bh, y0 + 2 * bh + H / 120, y0 + 4 * bh + (5 * H) / 120,
                           y0 + 5 * bh + (6 * H) / 120};
    for (int row = 0; row < 4; row++) {
        for (int i = 0; i < 6; i++) {
            int x = panelX + ((6 + i) * W) / 160 + i * bw;
            Place(out, rowFirstId[row] + i, x, rowTop[row], bw, bh);
        }
    }

    Place(out, IDC_HOUR_GROUP, gx, y0, gw, gh);
    Place(out, IDC_MINUTE_GROUP, gx, y0 + gh + (2 * H) / 120, gw, gh);
    Place(out, IDC_QUESTION, gx, btnY, gw / 2 - W / 160, bh);
    Place(out, IDC_STOP, gx + gw / 2, btnY, gw / 2, bh);
    Place(out, IDC_NOW, gx, btnY + (3 * bh) / 2, gw, bh);
    Place(out, IDC_QUIT, gx, btnY + 3 * bh, gw, bh);
}

void ComputeTalkingLayout(int W, int H, WindowLayout* out) {
    W = AtLeast(W, 0);
    H = AtLeast(H, 0);
    out->count = 0;

    int a = W / 40;
    int y0 = H / 60;
    int fw = W - 2 * a;
    int fh = (4 * H) / 5;

    Place(out, IDC_DIALFRAME, a, y0, fw, fh);
    Place(out, IDC_DIAL, a + 2, y0 + 2, fw - 4, fh - 4);
    Place(out, IDC_READOUT, a, y0 + fh, fw, H / 6);
}

// A row of buttons across width pixels from left, each in an equal share of six cells with pad
// pixels on each side and pad / 2 above and below; the cells' edges divide whole products, so the
// gaps are spread in whole pixels.
static void PlaceRow(WindowLayout* out, const int* ids, const int* cells, int count, int left,
                     int width, int y, int height, int pad) {
    int cell = 0;
    for (int k = 0; k < count; k++) {
        int x0 = left + (cell * width) / 6;
        cell += cells[k];
        int x1 = left + (cell * width) / 6;
        Place(out, ids[k], x0 + pad, y + pad / 2, x1 - x0 - 2 * pad, height - pad);
    }
}

// The hour arrows, the readout between and the minute arrows, in one row of arrow cells aw wide.
static void PlaceArrowRow(WindowLayout* out, int left, int width, int y, int aw, int bh, int pad) {
    const int arrows[4] = {IDC_HOUR_UP, IDC_HOUR_DOWN, IDC_MINUTE_UP, IDC_MINUTE_DOWN};
    const int x[4] = {left, left + aw, left + width - 2 * aw, left + width - aw};
    for (int k = 0; k < 4; k++)
        Place(out, arrows[k], x[k] + pad, y + pad / 2, aw - 2 * pad, bh - pad);
    Place(out, IDC_READOUT, left + 2 * aw, y, width - 4 * aw, bh);
}

// The hour and the minute groups, each two rows of six under the other from y, the caption in a
// column capW wide at the left; answers the y under them.
static int PlaceGroups(WindowLayout* out, int left, int width, int y, int capW, int bh, int gap,
                       int pad) {
    const int six[6] = {1, 1, 1, 1, 1, 1};
    const int groupId[2] = {IDC_HOUR_GROUP, IDC_MINUTE_GROUP};
    const int firstId[2] = {IDC_HOUR_1, IDC_MIN_00};
    for (int g = 0; g < 2; g++) {
        Place(out, groupId[g], left, y, width, 2 * bh);
        for (int row = 0; row < 2; row++) {
            int ids[6];
            for (int i = 0; i < 6; i++)
                ids[i] = firstId[g] + 6 * row + i;
            PlaceRow(out, ids, six, 6, left + capW, width - capW, y + row * bh, bh, pad);
        }
        y += 2 * bh + gap;
    }
    return y;
}

// もんだい, やめる and よみあげ in one row; いまのじかん and おわり under them.
static void PlaceOtherButtons(WindowLayout* out, int left, int width, int y, int bh, int pad) {
    const int firstRow[3] = {IDC_QUESTION, IDC_STOP, IDC_SPEAK};
    const int pairs[3] = {2, 2, 2};
    PlaceRow(out, firstRow, pairs, 3, left, width, y, bh, pad);
    const int lastRow[2] = {IDC_NOW, IDC_QUIT};
    const int halves[2] = {3, 3};
    PlaceRow(out, lastRow, halves, 2, left, width, y + bh, bh, pad);
}

void ComputePortraitLayout(int W, int H, WindowLayout* out) {
    W = AtLeast(W, 0);
    H = AtLeast(H, 0);
    out->count = 0;

    int m = W / 40;
    int gap = AtLeast(H / 120, 3);
    int pad = AtLeast(W / 100, 2);
    int iw = W - 2 * m;
    int bh = AtLeast(H / 14, PAGE_TOUCH_MIN + pad);
    int aw = AtLeast(iw / 8, PAGE_TOUCH_MIN + 2 * pad);
    int capW = AtLeast(iw / 12, 24);
    // Seven rows of buttons and four gaps under the dial, which keeps at least a third of the
    // width; a page too short for that scrolls.
    int fh = AtLeast(H - m - 7 * bh - 4 * gap, iw / 3);

    Place(out, IDC_DIALFRAME, m, 0, iw, fh);
    Place(out, IDC_DIAL, m + 2, 2, iw - 4, fh - 4);
    int y = fh + gap;
    PlaceArrowRow(out, m, iw, y, aw, bh, pad);
    y = PlaceGroups(out, m, iw, y + bh + gap, capW, bh, gap, pad);
    PlaceOtherButtons(out, m, iw, y, bh, pad);
}

int WideLeftColumn(int W) {
    int m = AtLeast(W / 80, 4);
    return (9 * (W - 3 * m)) / 20;
}

void ComputeWideLayout(int W, int H, int headingHeight, WindowLayout* out) {
    W = AtLeast(W, 0);
    H = AtLeast(H, 0);
    out->count = 0;

    int m = AtLeast(W / 80, 4);
    int gap = AtLeast(H / 90, 3);
    int pad = AtLeast(W / 200, 2);
    int lw = WideLeftColumn(W);
    int rx = 2 * m + lw;
    int rw = W - m - rx;
    // Six rows on the right: the hours, the minutes and the other buttons, two rows each.
    int bh = AtLeast((H - 2 * m - 2 * gap) / 6, PAGE_TOUCH_MIN + pad);
    int aw = AtLeast(lw / 7, PAGE_TOUCH_MIN + 2 * pad);
    int capW = AtLeast(rw / 12, 24);
    int fh = AtLeast(H - 2 * m - headingHeight - gap - bh, lw / 3);

    int y = m + headingHeight;
    Place(out, IDC_DIALFRAME, m, y, lw, fh);
    Place(out, IDC_DIAL, m + 2, y + 2, lw - 4, fh - 4);
    PlaceArrowRow(out, m, lw, y + fh + gap, aw, bh, pad);
    y = PlaceGroups(out, rx, rw, m, capW, bh, gap, pad);
    PlaceOtherButtons(out, rx, rw, y, bh, pad);
}

LayoutArrangement WindowArrangement(int talkingMode) {
    return talkingMode == 1 ? LAYOUT_TALKING : LAYOUT_NORMAL;
}

LayoutArrangement PageArrangement(int W, int H, int talkingMode) {
    const LayoutArrangement arrangement = WindowArrangement(talkingMode);
    if (arrangement != LAYOUT_NORMAL)
        return arrangement;
    // The normal arrangement's buttons are W / 16 wide and H / 12 high; the wide one needs some
    // fourteen fingers' width. Otherwise the buttons go under the dial, and a short page scrolls.
    if (H <= W && W / 16 >= PAGE_TOUCH_MIN && H / 12 >= PAGE_TOUCH_MIN)
        return LAYOUT_NORMAL;
    if (H <= W && H / 12 < PAGE_TOUCH_MIN && W >= 14 * PAGE_TOUCH_MIN)
        return LAYOUT_WIDE;
    return LAYOUT_PORTRAIT;
}

void ComputeLayout(int W, int H, LayoutArrangement arrangement, WindowLayout* out) {
    switch (arrangement) {
        case LAYOUT_NORMAL: ComputeNormalLayout(W, H, out); break;
        case LAYOUT_TALKING: ComputeTalkingLayout(W, H, out); break;
        case LAYOUT_PORTRAIT: ComputePortraitLayout(W, H, out); break;
        case LAYOUT_WIDE: ComputeWideLayout(W, H, 0, out); break;
    }
}

static bool EveryPlaceDrawn(const WindowLayout& layout) {
    for (int k = 0; k < layout.count; k++) {
        if (layout.places[k].width <= 0 || layout.places[k].height <= 0)
            return false;
    }
    return true;
}

bool LayoutDrawsEveryControl(int W, int H) {
    WindowLayout layout;
    ComputeNormalLayout(W, H, &layout);
    if (!EveryPlaceDrawn(layout))
        return false;
    ComputeTalkingLayout(W, H, &layout);
    return EveryPlaceDrawn(layout);
}

const ControlPlace* FindPlace(const WindowLayout* layout, int id) {
    for (int k = 0; k < layout->count; k++) {
        if (layout->places[k].id == id)
            return &layout->places[k];
    }
    return nullptr;
}

static FontSize MakeFont(int height, int width) {
    FontSize f;
    f.height = AtLeast(height, 1);
    f.width = AtLeast(width, 1);
    return f;
}

FontSize NormalLabelFont(int buttonWidth, int buttonHeight) {
    int w = AtLeast(buttonWidth, 0);
    int h = AtLeast(buttonHeight, 0);
    return MakeFont((8 * h) / 10, (8 * w) / 22);
}

FontSize TalkingLabelFont(int dialWidth, int dialHeight) {
    int s = AtLeast(dialWidth < dialHeight ? dialWidth : dialHeight, 0);
    int l = (s / 7) * 8;
    return MakeFont(l / 10, l / 22);
}

FontSize ReadoutFont(int readoutWidth, int readoutHeight, bool talking) {
    int w = AtLeast(readoutWidth, 0);
    int h = AtLeast(readoutHeight, 0);
    return MakeFont((8 * h) / 10, talking ? w / 8 : w / 6);
}

FontSize PortraitLabelFont(int buttonWidth, int buttonHeight) {
    int w = AtLeast(buttonWidth, 0);
    int h = AtLeast(buttonHeight, 0);
    return MakeFont((8 * h) / 10, w / 9);
}

LayoutFonts FontsForLayout(const WindowLayout* layout, LayoutArrangement arrangement) {
    LayoutFonts fonts;
    const bool talking = arrangement == LAYOUT_TALKING;
    if (talking) {
        const ControlPlace* dial = FindPlace(layout, IDC_DIAL);
        fonts.label = TalkingLabelFont(dial->width, dial->height);
    } else if (arrangement == LAYOUT_PORTRAIT || arrangement == LAYOUT_WIDE) {
        const ControlPlace* question = FindPlace(layout, IDC_QUESTION);
        fonts.label = PortraitLabelFont(question->width, question->height);
    } else {
        const ControlPlace* up = FindPlace(layout, IDC_MINUTE_UP);
        fonts.label = NormalLabelFont(up->width, up->height);
    }
    const ControlPlace* readout = FindPlace(layout, IDC_READOUT);
    fonts.readout = ReadoutFont(readout->width, readout->height, talking);
    fonts.numerals = fonts.label;
    if (arrangement == LAYOUT_PORTRAIT || arrangement == LAYOUT_WIDE) {
        const ControlPlace* dial = FindPlace(layout, IDC_DIAL);
        const FontSize fit = TalkingLabelFont(dial->width, dial->height);
        if (fit.height < fonts.numerals.height)
            fonts.numerals = fit;
    }
    return fonts;
}
