// The settings file shared with the family's programs, the font choice and restoring defaults.
#pragma once

// The settings file shared with the family's programs. Named without a directory, it lives in
// the Windows directory.
inline constexpr char SETTINGS_FILE[] = "nur.ini";

void LoadSettings(); // and the first readout and label fonts, from the font it reads
void SaveSettings();
void WriteIntSetting(const char* key, int value);
void PickFont();
void RestoreDefaults();
