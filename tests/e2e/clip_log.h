// The clips played so far as one line of text, for example "812 sync, 705 async", so that a
// failing check shows the whole sequence at once.
#pragma once

#include <string>

#include "tests/e2e/harness.h"

#include <mmsystem.h>

inline std::string ClipLog() {
    std::string log;
    for (const PlayedClip& clip : playedClips) {
        if (!log.empty())
            log += ", ";
        log += std::to_string(clip.id);
        if (clip.flags == SND_RESOURCE)
            log += " sync";
        else if (clip.flags == (SND_RESOURCE | SND_ASYNC))
            log += " async";
        else
            log += " flags " + std::to_string(clip.flags);
    }
    return log;
}
