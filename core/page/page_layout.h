// The page's layout: a band on top for the words a tablet's missing title bar would show, and
// under it the arrangement for the page's shape, every button at least PAGE_TOUCH_MIN pixels each
// way. No window needed.
#pragma once

#include "core/display/layout.h"

struct PageLayout {
    LayoutArrangement arrangement;
    WindowLayout controls;
    LayoutFonts fonts;
    ControlPlace heading; // its id is 0
    FontSize headingFont; // the heading's first line; a smaller second line fits under it
    int height;           // H, or more where the page must scroll to keep its buttons large
};

// The layout of a W x H client area in talking-clock mode talkingMode (as stored).
void ComputePageLayout(int W, int H, int talkingMode, PageLayout* out);
