// The readout, the layout and the dial: the operations that touch windows.
#pragma once

#include <windows.h>

// readout_win.cpp
void RefreshReadout(HWND window);

// layout_win.cpp
void CreateInitialFonts();
void LayoutWindow();
void DeleteFonts();

// dial_paint_win.cpp
void BuildDialFace(HWND mainWindow);
void PaintDial(HWND dial, HDC target);
void FreeDialSurfaces();
