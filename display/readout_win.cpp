// The digital readout under the dial and, in talking-clock mode, the date in the title.
#include "app/app.h"
#include "display/display_win.h"
#include "display/readout_text.h"
#include "res/resource.h"

void RefreshReadout(HWND window) {
    // The real-time tick calls this six times a second: rewrite only what has changed.
    if (!ReadoutNeedsRebuild(app.readoutCache, app.hour, app.minute, app.talkingMode))
        return;
    char text[READOUT_TEXT_SIZE];
    FormatReadout(text, app.hour, app.minute);
    SetDlgItemTextA(window, IDC_READOUT, text);

    if (app.talkingMode == 1) {
        char title[DATE_TITLE_SIZE];
        FormatDateTitle(title, sizeof title, app.year, app.month, app.day);
        SetWindowTextA(app.mainWindow, title);
    }
}
