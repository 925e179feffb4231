// Playing the clips of the program's own resources, and speaking a time.
#include "app/app.h"
#include "clock/clock.h"
#include "clock/speech.h"

#include <mmsystem.h>

void PlayClip(int id, bool wait) {
    // Starting any clip cuts off one that an earlier asynchronous call left playing. A clip that
    // cannot be played is skipped without a word.
    DWORD flags = SND_RESOURCE | (wait ? SND_SYNC : SND_ASYNC);
    platform.playSound(MAKEINTRESOURCEA(id), app.appInstance, flags);
    // A look at the queue, taking nothing from it, tells the system that the program still
    // answers: several waited-for clips in a row would otherwise get the window marked as hung.
    // Input waits in the queue and is handled afterwards, in order.
    if (wait) {
        MSG message;
        PeekMessageA(&message, NULL, 0, 0, PM_NOREMOVE);
    }
}

void SpeakTime(int hour, int minute) {
    ClipStep steps[2];
    int count = SpokenTimeSteps(hour, minute, steps);
    for (int i = 0; i < count; ++i)
        PlayClip(steps[i].clip, steps[i].wait);
}

void ReadAloud() {
    if (app.quizActive)
        SpeakTime(app.quizHour, app.quizMinute);
    else
        SpeakTime(app.hour, app.minute);
}
