/*
 * Defines the global application state and the platform table of real system calls.
 */
#include "app/app_win.h"

#include <mmsystem.h>

AppState app;

PlatformCalls platform = {GetLocalTime, SetTimer, PlaySoundA};
