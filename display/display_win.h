// The layout and the dial drawn with the window system.
#pragma once

#include <windows.h>

// layout_win.cpp
void CreateInitialFonts();
void LayoutWindow();
void DeleteFonts();
void EraseMainBackground(HWND window, HDC target); // all but the dial's rectangle

// dial_paint_win.cpp
void BuildDialFace(HWND mainWindow);
void PaintDial(HWND dial, HDC target);
void FreeDialSurfaces();
