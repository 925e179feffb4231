/*
 * Defines the global application state and the platform table of real system calls.
 */
#include "app/app.h"

#include <mmsystem.h>

AppState app;

PlatformCalls platform = {GetLocalTime, SetTimer, PlaySoundA};
