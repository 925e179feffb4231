// The layout and the dial drawn with the window system.
#pragma once

#include <windows.h>

// layout.cpp
void CreateInitialFonts();
void LayoutWindow();
void DeleteFonts();
void EraseMainBackground(HWND window, HDC target); // all but the dial's rectangle

// dial_paint.cpp
void BuildDialFace(HWND mainWindow);
void PaintDial(HWND dial, HDC target);
void FreeDialSurfaces();
