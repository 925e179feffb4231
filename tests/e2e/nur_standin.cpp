// Stands in for the family's sibling program in the tests: it notes the directory it was started
// in and how it was asked to show itself, in "started.txt" there, and ends at once.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
    char directory[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, directory);
    char note[MAX_PATH + 32];
    int length = wsprintfA(note, "%s\n%d\n", directory, showCommand);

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
