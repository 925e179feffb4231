// How long the dial takes to draw, under the real window system: building the tables once,
// drawing the face at a layout, and painting the hands, against the floor of every paint, the
// two bare block copies of the dial's size (face to back buffer, back buffer to the screen).
// A paint should cost at most twice its two copies. Also a whole layout of the real main
// window at 1920 x 1080. Run by tools/bench.sh.
#include <stdio.h>

#include <algorithm>

#include "win32/app.h"
#include "core/display/dial_tables.h"
#include "win32/display.h"
#include "core/display/layout.h"
#include "res/resource.h"

static const char HOST_CLASS[] = "horlobench";
static const int BATCHES = 9; // the median batch is reported

struct DialCase {
    int width, height;
    int labelHeight, labelWidth; // about what the layout gives a dial of this size
    int paints, faces;           // repetitions per batch
};

static const DialCase CASES[] = {
    {276, 236, 24, 12, 2000, 100}, // the dial of the 560 x 360 window
    {1200, 900, 90, 45, 200, 20},
};

static double Microseconds() {
    static LARGE_INTEGER frequency;
    if (!frequency.QuadPart)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart * 1e6 / frequency.QuadPart;
}

// Time per call in microseconds: the median of BATCHES batches of `count` calls, so that a
// batch disturbed by the rest of the machine does not count.
template <typename Body> static double TimePerCall(int count, Body body) {
    double perCall[BATCHES];
    for (int b = 0; b < BATCHES; b++) {
        double start = Microseconds();
        for (int i = 0; i < count; i++)
            body();
        GdiFlush();
        perCall[b] = (Microseconds() - start) / count;
    }
    std::sort(perCall, perCall + BATCHES);
    return perCall[BATCHES / 2];
}

// A shown top-level window holding a child with the dial's id and the given client size, as
// BuildDialFace finds it in the main window.
static HWND CreateDialHost(HINSTANCE instance, int w, int h, HWND* dial) {
    HWND host = CreateWindowExA(0, HOST_CLASS, "", WS_POPUP | WS_VISIBLE, 0, 0, w, h, NULL, NULL,
                                instance, NULL);
    *dial =
        CreateWindowExA(0, HOST_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, w, h, host,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_DIAL)), instance, NULL);
    return host;
}

static HFONT CreateLabelFont(int height, int width) {
    LOGFONTA font = {};
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = SHIFTJIS_CHARSET;
    lstrcpyA(font.lfFaceName, "ＭＳ ゴシック");
    return CreateFontIndirectA(&font);
}

static void BenchDial(HINSTANCE instance, const DialCase& c) {
    HWND dial;
    HWND host = CreateDialHost(instance, c.width, c.height, &dial);
    app.labelHeight = c.labelHeight;
    app.labelWidth = c.labelWidth;
    app.labelFont = CreateLabelFont(c.labelHeight, c.labelWidth);
    HDC target = GetDC(dial);

    double face = TimePerCall(c.faces, [&] { BuildDialFace(host); });
    app.hour = 10;
    app.minute = 10;
    app.followTimer = 0; // standing still: hour and minute hands
    double still = TimePerCall(c.paints, [&] { PaintDial(dial, target); });
    app.followTimer = 1; // following the time: all three hands, the most a paint draws
    app.second = 42;
    app.millisecond = 500;
    double paint = TimePerCall(c.paints, [&] { PaintDial(dial, target); });
    double copies = TimePerCall(c.paints, [&] {
        BitBlt(app.backDC, 0, 0, c.width, c.height, app.faceDC, 0, 0, SRCCOPY);
        BitBlt(target, 0, 0, c.width, c.height, app.backDC, 0, 0, SRCCOPY);
    });

    char size[32];
    wsprintfA(size, "%d x %d", c.width, c.height);
    printf("BuildDialFace     %-12s %10.1f\n", size, face);
    printf("PaintDial, still  %-12s %10.1f\n", size, still);
    printf("PaintDial, second %-12s %10.1f\n", size, paint);
    printf("two bare copies   %-12s %10.1f\n", size, copies);
    printf("  paint with second hand / copies %10.2f  (at most 2: %s)\n", paint / copies,
           paint <= 2 * copies ? "met" : "MISSED");

    ReleaseDC(dial, target);
    FreeDialSurfaces();
    DeleteObject(app.labelFont);
    app.labelFont = NULL;
    DestroyWindow(host);
}

// The real main window, from its template, laid out again and again at a 1920 x 1080 client area:
// every control moved, both fonts made and handed out, the face drawn.
static void BenchLayout(HINSTANCE instance) {
    RegisterWindowClasses(instance);
    app.appInstance = instance;
    HWND window = CreateMainWindow(instance);
    ShowWindow(window, SW_SHOWNORMAL);
    RECT frame, client;
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    MoveWindow(window, 0, 0, frame.right - frame.left + 1920 - client.right,
               frame.bottom - frame.top + 1080 - client.bottom, TRUE);
    GetClientRect(window, &client);
    double layout = TimePerCall(20, [&] { SendMessageA(window, WM_LAYOUT, 0, 0); });
    // The floor: the same moves and font messages sent to the same controls, nothing else.
    WindowLayout places;
    ComputeNormalLayout(client.right, client.bottom, &places);
    HWND controls[LAYOUT_MAX_PLACES] = {};
    for (int i = 0; i < places.count; i++)
        controls[i] = GetDlgItem(window, places.places[i].id);
    HWND readout = GetDlgItem(window, IDC_READOUT);
    double floor = TimePerCall(20, [&] {
        for (int i = 0; i < places.count; i++) {
            const ControlPlace& p = places.places[i];
            MoveWindow(controls[i], p.x, p.y, p.width, p.height, TRUE);
        }
        for (int id = IDC_PANEL_FIRST; id <= IDC_PANEL_LAST; ++id) {
            HWND control = GetDlgItem(window, id);
            if (control)
                SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(app.labelFont), FALSE);
        }
        SendMessageA(readout, WM_SETFONT, reinterpret_cast<WPARAM>(app.readoutFont), FALSE);
    });
    printf("LayoutWindow      %d x %-6d %10.1f\n", static_cast<int>(client.right),
           static_cast<int>(client.bottom), layout);
    printf("  its moves and font messages alone %8.1f\n", floor);
    printf("  layout / floor %10.2f  (at most 1.5: %s)\n", layout / floor,
           layout <= 1.5 * floor ? "met" : "MISSED");
    KillTimer(window, TIMER_ID);
    DeleteFonts();
    FreeDialSurfaces();
    DestroyWindow(window);
}

int main() {
    HINSTANCE instance = GetModuleHandleA(NULL);
    WNDCLASSA hostClass = {};
    hostClass.lpfnWndProc = DefWindowProcA;
    hostClass.hInstance = instance;
    hostClass.lpszClassName = HOST_CLASS;
    RegisterClassA(&hostClass);

    printf("dial drawing, microseconds per call (median of %d batches)\n", BATCHES);
    printf("BuildDialTables                %10.1f\n", TimePerCall(200, BuildDialTables));
    for (const DialCase& c : CASES)
        BenchDial(instance, c);
    BenchLayout(instance);
    return 0;
}
