// Placing the controls from the window size, and the fonts sized to them.
#include "app/app.h"
#include "display/display.h"

void CreateInitialFonts() {
    // chosenFont still holds the system font's height and width here; the first layout
    // replaces both fonts with ones sized to the window.
    app.readoutFont = CreateFontIndirectA(&app.chosenFont);
    app.labelFont = CreateFontIndirectA(&app.chosenFont);
}

void DeleteFonts() {
    if (app.labelFont) {
        DeleteObject(app.labelFont);
        app.labelFont = NULL;
    }
    if (app.readoutFont) {
        DeleteObject(app.readoutFont);
        app.readoutFont = NULL;
    }
}

void LayoutWindow() {
    RECT client;
    GetClientRect(app.mainWindow, &client);
    if (client.right == 0 || client.bottom == 0)
        return; // minimised: keep controls, fonts and face as they are
    BuildDialFace(app.mainWindow);
}
