// Drawing the dial: the face once per layout, the hands at every paint.
#include "app/app.h"
#include "display/display.h"

void FreeDialSurfaces() {
    if (!app.faceDC)
        return;
    // Each bitmap is swapped back for its DC's initial one before deletion, because a bitmap still
    // selected into a DC is not freed.
    SelectObject(app.faceDC, app.faceInitialBitmap);
    DeleteObject(app.faceBitmap);
    SelectObject(app.backDC, app.backInitialBitmap);
    DeleteObject(app.backBitmap);
    DeleteDC(app.faceDC);
    DeleteDC(app.backDC);
    // Nulled handles make any later call stop at the early check.
    app.faceDC = NULL;
    app.backDC = NULL;
    app.faceBitmap = NULL;
    app.backBitmap = NULL;
}

void BuildDialFace(HWND mainWindow) {
    FreeDialSurfaces();
    // Repaints the whole main window without erasing its background.
    InvalidateRect(mainWindow, NULL, FALSE);
}

void PaintDial(HWND dial, HDC target) {
    RECT client;
    GetClientRect(dial, &client);
    // The dial is plain white over its whole client area.
    FillRect(target, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}
