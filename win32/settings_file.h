// The settings file shared with the family's programs, the font choice and the defaults that
// restoring them writes back.
#pragma once

// The settings file shared with the family's programs. Named without a directory, it lives in
// the Windows directory.
inline constexpr char SETTINGS_FILE[] = "nur.ini";

// Opening: the font description and the placement read, before the clock's own settings; then
// the help path, the menu's offers and the first readout and label fonts, after them.
void ReadWindowSettings();
void FinishOpening();
// Closing: the placement written, after the clock's own settings.
void WritePlacementSetting();
int ReadIntSetting(const char* key, int fallback);
// When a write of the file failed since the last time this told it: a box that says so, once.
void TellSettingsNotSaved();
void WriteIntSetting(const char* key, int value);
void PickFont();
// The font description and its five keys back to their defaults.
void RestoreDefaultFont();
// The placement and its four keys back to the default rectangle.
void RestoreDefaultPlacement();
