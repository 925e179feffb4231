// The learning path's clips: each number and its file under voice/. Only the web page carries
// them, so they are not in clips.rc; tools/gen-ids.js gives the page these numbers and files.
#pragma once

#define LESSON_CLIP_HAN 900                // lesson/han.wav
#define LESSON_CLIP_HINT_SWAPPED 901       // lesson/hint-swapped.wav
#define LESSON_CLIP_HINT_NEXT_HOUR 902     // lesson/hint-next-hour.wav
#define LESSON_CLIP_HINT_HOUR_BEFORE 903   // lesson/hint-hour-before.wav
#define LESSON_CLIP_HINT_NUMERAL 904       // lesson/hint-numeral.wav
#define LESSON_CLIP_HINT_FIVE_OFF 905      // lesson/hint-five-off.wav
#define LESSON_CLIP_HINT_ANTICLOCKWISE 906 // lesson/hint-anticlockwise.wav
#define LESSON_CLIP_HINT_OTHER 907         // lesson/hint-other.wav
#define LESSON_CLIP_SET 908                // lesson/cue-set.wav
#define LESSON_CLIP_ANSWER 909             // lesson/cue-answer.wav
#define LESSON_CLIP_STAGE_CLEAR 910        // lesson/cue-stage-clear.wav
#define LESSON_CLIP_LESSON 911             // lesson/cue-lesson.wav
