// The settings file shared with the family's programs, the font choice and the defaults that
// restoring them writes back.
#pragma once

// The settings file shared with the family's programs. Named without a directory, it lives in
// the Windows directory.
inline constexpr char SETTINGS_FILE[] = "nur.ini";

void LoadSettings(); // and the first readout and label fonts, from the font it reads
void SaveSettings(); // the placement only once the first tick has placed the window
// When a write of the file failed since the last time this told it: a box that says so, once.
void TellSettingsNotSaved();
void WriteIntSetting(const char* key, int value);
void PickFont();
// The font description and its five keys back to their defaults.
void RestoreDefaultFont();
// The placement and its four keys back to the default rectangle.
void RestoreDefaultPlacement();
