// The readout, the layout and the dial: the operations that touch windows.
#pragma once

#include <windows.h>

// readout.cpp
void RefreshReadout(HWND window);

// layout.cpp
void CreateInitialFonts();
void LayoutWindow();
void DeleteFonts();

// dial_paint.cpp
void BuildDialFace(HWND mainWindow);
void PaintDial(HWND dial, HDC target);
void FreeDialSurfaces();
