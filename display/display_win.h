// The layout and the dial drawn with the window system.
#pragma once

#include <windows.h>

// layout_win.cpp
void CreateInitialFonts();
void LayoutWindow();
void DeleteFonts();

// dial_paint_win.cpp
void BuildDialFace(HWND mainWindow);
void PaintDial(HWND dial, HDC target);
void FreeDialSurfaces();
