// Start-up cost, measured side by side: from process start to the first painted dial of
// horlo.exe, against the smallest window program built the same way (bench/minimal_window.cpp)
// from process start to its first painted client area. Also horlo.exe's peak working set while
// it follows the time, and the size of the file. Not a test: it prints figures.
#include <windows.h>
#include <psapi.h>

#include <stdio.h>

#include <algorithm>
#include <vector>

namespace {

struct Launch {
    DWORD process = 0;
    HWND window = NULL;
};

BOOL CALLBACK FindWindowOf(HWND window, LPARAM found) {
    Launch* launch = reinterpret_cast<Launch*>(found);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == launch->process && IsWindowVisible(window)) {
        launch->window = window;
        return FALSE;
    }
    return TRUE;
}

COLORREF ScreenPixel(int x, int y) {
    HDC screen = GetDC(NULL);
    COLORREF colour = GetPixel(screen, x, y);
    ReleaseDC(NULL, screen);
    return colour;
}

// Waits until the pixel that `probe` picks in the program's window shows `colour`; returns the
// milliseconds since the process was created, or -1.
double TimeToFirstPaint(const char* exe, POINT (*probe)(HWND), COLORREF colour, HANDLE* processOut,
                        HWND* windowOut) {
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(exe, NULL, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &info))
        return -1;
    CloseHandle(info.hThread);
    Launch launch;
    launch.process = info.dwProcessId;
    double elapsed = -1;
    for (;;) {
        QueryPerformanceCounter(&now);
        double ms = 1000.0 * (now.QuadPart - start.QuadPart) / frequency.QuadPart;
        if (ms > 20000)
            break;
        if (!launch.window)
            EnumWindows(FindWindowOf, reinterpret_cast<LPARAM>(&launch));
        if (launch.window) {
            POINT at = probe(launch.window);
            if (at.x >= 0 && ScreenPixel(at.x, at.y) == colour) {
                elapsed = ms;
                break;
            }
        }
        Sleep(0);
    }
    *processOut = info.hProcess;
    *windowOut = launch.window;
    return elapsed;
}

// The minute hand of horlo's dial at twelve o'clock: blue, just above the dial's centre.
POINT DialProbe(HWND window) {
    POINT at = {-1, -1};
    HWND dial = FindWindowExA(window, NULL, "horlocls", NULL);
    RECT client;
    if (!dial || !GetClientRect(dial, &client) || client.right < 40 || client.bottom < 40)
        return at;
    int side = std::min(client.right, client.bottom);
    at.x = client.right / 2;
    at.y = client.bottom / 2 - side / 6;
    ClientToScreen(dial, &at);
    return at;
}

POINT ClientProbe(HWND window) {
    POINT at = {10, 10};
    ClientToScreen(window, &at);
    return at;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

void CloseProgram(HANDLE process, HWND window) {
    if (window)
        PostMessageA(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process, 10000) != WAIT_OBJECT_0)
        TerminateProcess(process, 1);
    CloseHandle(process);
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? atoi(argv[1]) : 7;
    char dir[MAX_PATH];
    GetModuleFileNameA(NULL, dir, MAX_PATH);
    *strrchr(dir, '\\') = '\0';
    char horlo[MAX_PATH], minimal[MAX_PATH];
    wsprintfA(horlo, "%s\\horlo.exe", dir);
    wsprintfA(minimal, "%s\\minimal_window.exe", dir);

    std::vector<double> horloTimes, minimalTimes;
    for (int i = 0; i < runs; ++i) {
        HANDLE process = NULL;
        HWND window = NULL;
        double ms = TimeToFirstPaint(minimal, ClientProbe, RGB(0, 0, 255), &process, &window);
        CloseProgram(process, window);
        minimalTimes.push_back(ms);
        ms = TimeToFirstPaint(horlo, DialProbe, RGB(0, 0, 255), &process, &window);
        CloseProgram(process, window);
        horloTimes.push_back(ms);
    }
    double horloMedian = Median(horloTimes), minimalMedian = Median(minimalTimes);
    printf("start-up to first painted dial:   %8.1f ms (median of %d)\n", horloMedian, runs);
    printf("minimal window to first paint:    %8.1f ms (median of %d)\n", minimalMedian, runs);
    printf("start-up ratio:                   %8.2f x\n", horloMedian / minimalMedian);
    // The program waits its 100 ms start-up delay on purpose before it places and lays out
    // the window: the target leaves that delay out.
    const double startupDelayMs = 100; // STARTUP_DELAY_MS of the program
    const double withoutDelay = (horloMedian - startupDelayMs) / minimalMedian;
    printf("  without the 100 ms delay:       %8.2f x (at most 1.5: %s)\n", withoutDelay,
           withoutDelay <= 1.5 ? "met" : "MISSED");

    // Peak working set over a few seconds of following the local time.
    HANDLE process = NULL;
    HWND window = NULL;
    TimeToFirstPaint(horlo, DialProbe, RGB(0, 0, 255), &process, &window);
    PostMessageA(window, WM_COMMAND, 308, 0); // "いまのじかん"
    HANDLE file = CreateFileA(horlo, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    DWORD size = GetFileSize(file, NULL);
    CloseHandle(file);
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof memory;
    Sleep(3000);
    GetProcessMemoryInfo(process, &memory, sizeof memory);
    CloseProgram(process, window);
    printf("peak working set:                 %8.1f MiB\n", memory.PeakWorkingSetSize / 1048576.0);
    printf("size of horlo.exe:                %8.1f KiB\n", size / 1024.0);
    return 0;
}
