// The settings file shared with the family's programs, the font choice and restoring defaults.
#pragma once

void LoadSettings();
void SaveSettings();
void WriteIntSetting(const char* key, int value);
void PickFont();
void RestoreDefaults();
