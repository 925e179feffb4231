// The readout, the layout and the dial: the operations that touch windows.
#pragma once

#include <windows.h>

// readout.cpp
void RefreshReadout(HWND window);

// layout.cpp
void CreateInitialFonts();
void LayoutWindow();
void DeleteFonts();
void EraseMainBackground(HWND window, HDC target); // all but the dial's rectangle

// dial_paint.cpp
void BuildDialFace(HWND mainWindow);
void PaintDial(HWND dial, HDC target);
void FreeDialSurfaces();
