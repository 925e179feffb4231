/*
 * Places the heading band and the controls for a W x H page, choosing the arrangement from the
 * height left under the band.
 */
#include "core/page/page_layout.h"

static int AtLeast(int value, int least) {
    return value < least ? least : value;
}

void ComputePageLayout(int W, int H, int talkingMode, PageLayout* out) {
    W = AtLeast(W, 0);
    H = AtLeast(H, 0);
    // The band is a sixteenth of the height, but at least 32 pixels: at H = 480 it is 32, not 30.
    // The arrangement is judged on H minus this first band, even when the wide arrangement resizes
    // the band afterwards.
    int hb = AtLeast(H / 16, 32);
    out->arrangement = PageArrangement(W, H - hb, talkingMode);
    WindowLayout& controls = out->controls;
    ControlPlace& heading = out->heading;
    heading = ControlPlace{0, 0, 0, W, hb};
    if (out->arrangement == LAYOUT_WIDE) {
        // The heading over the dial only: the buttons on the right keep the whole height.
        hb = AtLeast(H / 9, 32);
        const int m = AtLeast(W / 80, 4);
        ComputeWideLayout(W, H, hb, &controls);
        heading = ControlPlace{0, m, m, WideLeftColumn(W), hb};
    } else {
        ComputeLayout(W, H - hb, out->arrangement, &controls);
        const int m = out->arrangement == LAYOUT_NORMAL ? W / 80 : W / 40;
        heading = ControlPlace{0, m, 0, W - 2 * m, hb};
        // The controls were laid out from the top of the space under the band, so each one moves
        // down by hb.
        for (int k = 0; k < controls.count; k++)
            controls.places[k].y += hb;
    }
    out->fonts = FontsForLayout(&controls, out->arrangement);
    out->headingFont = FontSize{AtLeast((3 * hb) / 5, 1), AtLeast((3 * hb) / 10, 1)};

    int bottom = 0;
    for (int k = 0; k < controls.count; k++) {
        const ControlPlace& p = controls.places[k];
        bottom = AtLeast(bottom, p.y + p.height);
    }
    out->height = AtLeast(H, bottom + W / 80);
}
