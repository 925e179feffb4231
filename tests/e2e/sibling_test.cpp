// The family's sibling program: offered in the file menu when the shared settings name a
// directory that holds it, and started from there. The tests' own small program stands in for
// it, copied as NUR.EXE into directories under a temporary folder.
#include <doctest/doctest.h>

#include <string.h>

#include <string>

#include "res/resource.h"
#include "tests/e2e/harness.h"

#include <tlhelp32.h>

namespace {

std::string tempRoot;    // the folder the tests' directories live in, current while they run
std::string originalDir; // the current directory before

std::string TestProgramDir() {
    char path[MAX_PATH];
    GetModuleFileNameA(NULL, path, MAX_PATH);
    *(strrchr(path, '\\') + 1) = '\0';
    return path;
}

void RemoveTree(const std::string& dir) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((dir + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            std::string path = dir + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileA(path.c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(dir.c_str());
}

void SetUpFamily() {
    char path[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, path);
    originalDir = path;
    GetTempPathA(MAX_PATH, path);
    tempRoot = std::string(path) + "horlo-family";
    RemoveTree(tempRoot);
    REQUIRE(CreateDirectoryA(tempRoot.c_str(), NULL));
    SetCurrentDirectoryA(tempRoot.c_str());
}

void TearDownFamily() {
    SetCurrentDirectoryA(originalDir.c_str());
    RemoveTree(tempRoot);
    DeleteSettingsFile();
}

// A directory under the temporary folder (a relative name is taken from there), holding the
// stand-in as NUR.EXE when asked.
std::string MakeFamilyDir(const std::string& name, bool withSibling) {
    std::string dir = name.find(':') == std::string::npos ? tempRoot + "\\" + name : name;
    REQUIRE(CreateDirectoryA(dir.c_str(), NULL));
    if (withSibling) {
        std::string standIn = TestProgramDir() + "nur_standin.exe";
        REQUIRE(CopyFileA(standIn.c_str(), (dir + "\\NUR.EXE").c_str(), FALSE));
    }
    return dir;
}

// A settings file that names the family directory.
std::string FamilySettings(const std::string& exeDir) {
    return "[Setting]\r\nExeDir=" + exeDir + "\r\n";
}

// The file menu as one line: "813 ムニムニ！（ぬらり） / - / 500 おわり", a separator as "-".
std::string FileMenu() {
    HMENU file = GetSubMenu(app.mainMenu, 0);
    std::string items;
    for (int i = 0; i < GetMenuItemCount(file); ++i) {
        MENUITEMINFOW info = {};
        wchar_t text[64] = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 64;
        GetMenuItemInfoW(file, i, TRUE, &info);
        if (i > 0)
            items += " / ";
        if (info.fType & MFT_SEPARATOR)
            items += "-";
        else
            items += std::to_string(info.wID) + " " + Utf8(text);
    }
    return items;
}

bool SiblingRunning() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    bool running = false;
    for (BOOL more = Process32First(snapshot, &entry); more && !running;
         more = Process32Next(snapshot, &entry))
        running = lstrcmpiA(entry.szExeFile, "nur.exe") == 0;
    CloseHandle(snapshot);
    return running;
}

std::string ReadNote(const std::string& path) {
    for (int tries = 0; tries < 100; ++tries) {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, NULL);
        if (file != INVALID_HANDLE_VALUE) {
            char text[512] = {};
            DWORD read = 0;
            ReadFile(file, text, sizeof text - 1, &read, NULL);
            CloseHandle(file);
            return text;
        }
        Sleep(50);
    }
    return "<none>";
}

} // namespace

TEST_CASE("the launcher item is offered only when the family directory holds NUR.EXE") {
    SetUpFamily();
    const std::string quitOnly = u8"500 おわり";
    const std::string withSibling = u8"813 ムニムニ！（ぬらり） / - / 500 おわり";

    struct Case {
        const char* what;
        std::string exeDir; // empty: no section "Setting" at all
        bool offered;
    };
    // "未定義" (undefined) is the value that stands for no family directory, even where a
    // folder of that name exists.
    MakeFamilyDir("未定義", true);
    MakeFamilyDir("未定義2", true);
    const Case cases[] = {
        {"no section Setting", "", false},
        {"ExeDir undefined", "未定義", false},
        {"a name that only starts like the undefined value", "未定義2", true},
        {"a directory without the program", MakeFamilyDir("empty", false), false},
        {"a directory with the program", MakeFamilyDir("family", true), true},
        {"a path longer than 91 bytes", MakeFamilyDir(std::string(120, 'x'), true), true},
        {"a value longer than the 259 bytes kept", "C:\\" + std::string(300, 'y'), false},
    };
    for (const Case& c : cases) {
        INFO(c.what);
        if (c.exeDir.empty())
            OpenMainWindow();
        else
            OpenMainWindow(FamilySettings(c.exeDir).c_str());
        CHECK(FileMenu() == (c.offered ? withSibling : quitOnly));
        if (c.exeDir.size() <= 259)
            CHECK(app.familyDir == (c.exeDir.empty() ? "未定義" : c.exeDir));
        else
            CHECK(strlen(app.familyDir) == 259);
        CloseMainWindow();
    }
    TearDownFamily();
}

TEST_CASE("choosing the launcher item starts the sibling from its directory and closes") {
    SetUpFamily();
    std::string dir = MakeFamilyDir("family", true);
    OpenMainWindow(FamilySettings(dir).c_str());
    REQUIRE(GetMenuState(app.mainMenu, IDM_RUN_NUR, MF_BYCOMMAND) != static_cast<UINT>(-1));

    Command(IDM_RUN_NUR);
    CHECK(app.labelFont == NULL); // closed before the command returned
    CHECK(PumpUntil([] { return quitPosted; }, 2000));
    CHECK(quitCode == 0);
    CHECK(ReadSetting("Horlo", "Mode") == "0");
    CHECK(ReadSetting("Horlo", "WinPosL") == "0");
    // The stand-in was started in the family directory, shown normally.
    CHECK(ReadNote(dir + "\\started.txt") == dir + "\n1\n" + dir + "\\NUR.EXE\n");
    bool gone = false;
    for (int tries = 0; tries < 100 && !gone; ++tries) {
        gone = !SiblingRunning();
        if (!gone)
            Sleep(50);
    }
    CHECK(gone);
    DiscardMainWindow();
    TearDownFamily();
}

TEST_CASE("the sibling is started by its full path, not a NUR.EXE beside the program") {
    SetUpFamily();
    // A directory with a space in its name, and a decoy where the program itself lies.
    std::string dir = MakeFamilyDir("family dir", true);
    const std::string decoy = TestProgramDir() + "NUR.EXE";
    REQUIRE(CopyFileA((TestProgramDir() + "nur_standin.exe").c_str(), decoy.c_str(), FALSE));
    OpenMainWindow(FamilySettings(dir).c_str());

    Command(IDM_RUN_NUR);
    CHECK(PumpUntil([] { return quitPosted; }, 2000));
    CHECK(ReadNote(dir + "\\started.txt") == dir + "\n1\n" + dir + "\\NUR.EXE\n");
    DiscardMainWindow();
    for (int tries = 0; tries < 100 && !DeleteFileA(decoy.c_str()); ++tries)
        Sleep(50); // a decoy that was started holds its file until it ends
    TearDownFamily();
}

TEST_CASE("a sibling that cannot be started leaves the program open") {
    SetUpFamily();
    std::string dir = MakeFamilyDir("empty", false);
    OpenMainWindow();
    lstrcpyA(app.familyDir, dir.c_str());

    Command(IDM_RUN_NUR);
    Pump(200);
    CHECK_FALSE(quitPosted);
    CHECK(IsWindowVisible(app.mainWindow));
    char current[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, current);
    CHECK(std::string(current) == dir); // the one trace it leaves
    CloseMainWindow();
    TearDownFamily();
}
