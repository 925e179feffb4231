// The end-to-end tests: the program's real windows, under Wine on a (virtual) display.
#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include <windows.h>

int main(int argc, char** argv) {
    // A failing test must not stop at a crash dialog waiting for someone to click it.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    doctest::Context context(argc, argv);
    return context.run();
}
