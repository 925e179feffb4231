// The floor for start-up: the smallest window program built like horlo.exe, which paints its
// client area blue as soon as it can. Not part of the program.
#include <windows.h>

static LRESULT CALLBACK MinimalWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC target = BeginPaint(window, &paint);
            HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
            FillRect(target, &paint.rcPaint, blue);
            DeleteObject(blue);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_CLOSE: PostQuitMessage(0); return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = MinimalWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "minimal";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA("minimal", "minimal", WS_OVERLAPPEDWINDOW, 0, 0, 560, 420, NULL,
                                NULL, instance, NULL);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message;
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
