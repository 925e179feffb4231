// The shell's boxes and programs: the About box, the quit question, the help file and the
// family's sibling program.
#include "win32/app.h"
#include "core/shell/texts.h"
#include "res/resource.h"
#include "win32/settings_file.h"
#include "core/settings/settings_values.h"

#include <string.h>

// The family's sibling program and where the shared settings file says it is installed.
static const char FAMILY_SECTION[] = "Setting";
static const char FAMILY_DIR_KEY[] = "ExeDir";
static const char FAMILY_DIR_UNSET[] = "未定義";
static const char SIBLING_FILE[] = "NUR.EXE";

void ShowAbout() {
    DialogBoxParamA(app.appInstance, "ABOUT", app.mainWindow, AboutDialogProc, 0);
}

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}

void ConfirmQuit() {
    int answer = MessageBoxA(app.mainWindow, QUIT_QUESTION_TEXT, QUIT_QUESTION_CAPTION, MB_YESNO);
    if (answer != IDNO)
        SendMessageA(app.mainWindow, WM_CLOSE, 0, 0);
}

void ShowHelpContents() {
    WinHelpA(app.mainWindow, app.helpPath, HELP_FINDER, 0);
}

// The help item works only with the help file there: without it the system merely says that
// the viewer is missing. Checked once at start, after the help path is built.
void OfferHelp() {
    bool present = app.helpPath[0] && GetFileAttributesA(app.helpPath) != INVALID_FILE_ATTRIBUTES;
    EnableMenuItem(app.mainMenu, IDM_HELP, MF_BYCOMMAND | (present ? MF_ENABLED : MF_GRAYED));
}

// The sibling's menu item, in front of "おわり", when the family directory holds the program.
void OfferSibling() {
    GetPrivateProfileStringA(FAMILY_SECTION, FAMILY_DIR_KEY, FAMILY_DIR_UNSET, app.familyDir,
                             sizeof app.familyDir, SETTINGS_FILE);
    if (strcmp(app.familyDir, FAMILY_DIR_UNSET) == 0)
        return;

    // Room for the longest directory the settings can hold, so no value is cut or overruns.
    char siblingPath[sizeof app.familyDir + sizeof SIBLING_FILE];
    if (!JoinPath(siblingPath, sizeof siblingPath, app.familyDir, SIBLING_FILE) ||
        GetFileAttributesA(siblingPath) == INVALID_FILE_ATTRIBUTES)
        return;

    InsertMenuA(app.mainMenu, IDM_QUIT, MF_BYCOMMAND | MF_STRING, IDM_RUN_NUR, SIBLING_MENU_TEXT);
    InsertMenuA(app.mainMenu, IDM_QUIT, MF_BYCOMMAND | MF_SEPARATOR, 0, NULL);
    DrawMenuBar(app.mainWindow);
}

// Starts the sibling from its own directory and hands over to it. It is named by its full path,
// quoted: a bare name would be looked for beside this program first. A start that fails is not
// reported: the program stays open.
void RunSibling() {
    SetCurrentDirectoryA(app.familyDir);
    char siblingPath[sizeof app.familyDir + sizeof SIBLING_FILE];
    if (!JoinPath(siblingPath, sizeof siblingPath, app.familyDir, SIBLING_FILE))
        return;
    char commandLine[sizeof siblingPath + 2];
    wsprintfA(commandLine, "\"%s\"", siblingPath);
    if (WinExec(commandLine, SW_SHOWNORMAL) >= 32)
        SendMessageA(app.mainWindow, WM_CLOSE, 0, 0);
}
