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

// A row of buttons across the inner width, each in an equal cell with pad pixels either side; the
// cells' edges divide whole products, so the gaps are spread in whole pixels.
static void PlaceRow(WindowLayout* out, const int* ids, const int* cells, int count, int left,
                     int width, int y, int height, int pad) {
    int cell = 0;
    for (int k = 0; k < count; k++) {
        int x0 = left + (cell * width) / 6;
        cell += cells[k];
        int x1 = left + (cell * width) / 6;
        Place(out, ids[k], x0 + pad, y, x1 - x0 - 2 * pad, height);
    }
}

void ComputePortraitLayout(int W, int H, WindowLayout* out) {
    W = AtLeast(W, 0);
    H = AtLeast(H, 0);
    out->count = 0;

    int m = W / 40;
    int gap = H / 120;
    int bh = H / 17;
    int cap = (2 * bh) / 3; // the group box's caption, inside its frame above the buttons
    int pad = W / 80;
    int iw = W - 2 * m;
    int aw = iw / 8;
    int panelTop = H - m - (8 * bh + 2 * cap + 4 * gap);
    int fh = panelTop - gap - m;

    Place(out, IDC_DIALFRAME, m, m, iw, fh);
    Place(out, IDC_DIAL, m + 2, m + 2, iw - 4, fh - 4);
    Place(out, IDC_HOUR_UP, m, panelTop, aw, bh);
    Place(out, IDC_HOUR_DOWN, m, panelTop + bh, aw, bh);
    Place(out, IDC_READOUT, m + aw, panelTop, iw - 2 * aw, 2 * bh);
    Place(out, IDC_MINUTE_UP, m + iw - aw, panelTop, aw, bh);
    Place(out, IDC_MINUTE_DOWN, m + iw - aw, panelTop + bh, aw, bh);

    const int six[6] = {1, 1, 1, 1, 1, 1};
    const int groupId[2] = {IDC_HOUR_GROUP, IDC_MINUTE_GROUP};
    const int firstId[2] = {IDC_HOUR_1, IDC_MIN_00};
    int gy = panelTop + 2 * bh + gap;
    for (int g = 0; g < 2; g++) {
        Place(out, groupId[g], m, gy, iw, cap + 2 * bh + gap / 2);
        for (int row = 0; row < 2; row++) {
            int ids[6];
            for (int i = 0; i < 6; i++)
                ids[i] = firstId[g] + 6 * row + i;
            PlaceRow(out, ids, six, 6, m, iw, gy + cap + row * bh, bh, pad);
        }
        gy += cap + 2 * bh + gap;
    }

    const int firstRow[3] = {IDC_QUESTION, IDC_STOP, IDC_SPEAK};
    const int pairs[3] = {2, 2, 2};
    PlaceRow(out, firstRow, pairs, 3, m, iw, gy, bh, pad);
    const int lastRow[2] = {IDC_NOW, IDC_QUIT};
    const int halves[2] = {3, 3};
    PlaceRow(out, lastRow, halves, 2, m, iw, gy + bh + gap, bh, pad);
}

LayoutArrangement WindowArrangement(int talkingMode) {
    return talkingMode == 1 ? LAYOUT_TALKING : LAYOUT_NORMAL;
}

LayoutArrangement PageArrangement(int W, int H, int talkingMode) {
    const LayoutArrangement arrangement = WindowArrangement(talkingMode);
    return arrangement == LAYOUT_NORMAL && H > W ? LAYOUT_PORTRAIT : arrangement;
}

void ComputeLayout(int W, int H, LayoutArrangement arrangement, WindowLayout* out) {
    switch (arrangement) {
        case LAYOUT_NORMAL: ComputeNormalLayout(W, H, out); break;
        case LAYOUT_TALKING: ComputeTalkingLayout(W, H, out); break;
        case LAYOUT_PORTRAIT: ComputePortraitLayout(W, H, out); break;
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
    } else if (arrangement == LAYOUT_PORTRAIT) {
        const ControlPlace* question = FindPlace(layout, IDC_QUESTION);
        fonts.label = PortraitLabelFont(question->width, question->height);
    } else {
        const ControlPlace* up = FindPlace(layout, IDC_MINUTE_UP);
        fonts.label = NormalLabelFont(up->width, up->height);
    }
    const ControlPlace* readout = FindPlace(layout, IDC_READOUT);
    fonts.readout = ReadoutFont(readout->width, readout->height, talking);
    return fonts;
}
