// Stands in for the family's sibling program in the tests: it notes the directory it was started
// in, how it was asked to show itself and which file it was started from, in "started.txt"
// there, and ends at once.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
    char directory[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, directory);
    char program[MAX_PATH] = {};
    GetModuleFileNameA(NULL, program, MAX_PATH);
    char note[2 * MAX_PATH + 32];
    int length = wsprintfA(note, "%s\n%d\n%s\n", directory, showCommand, program);

    // Written under another name first, so the test never reads half a note.
    HANDLE file = CreateFileA("started.tmp", GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, note, static_cast<DWORD>(length), &written, NULL);
    CloseHandle(file);
    return MoveFileA("started.tmp", "started.txt") ? 0 : 1;
}
