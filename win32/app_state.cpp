/*
 * Defines the shared AppState record and the platform calls table, whose entries start as the real
 * Windows clock, timer and sound functions.
 */
#include "win32/app.h"

#include <mmsystem.h>

AppState app;

PlatformCalls platform = {GetLocalTime, SetTimer, PlaySoundA};
