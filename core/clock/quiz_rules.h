// The quiz's decisions without any window: drawing a question and judging an answer.
// The window code plays the verdict's clips in order, each synchronously, and poses the
// next question when the answer is complete. No window needed.
#pragma once

struct Question {
    int hour;   // 0 to 11, 0 standing for twelve
    int minute; // 0 to 55 in steps of 5; always 0 in the easy level
};

// Draws the hour, then the minute; the minute draw is made in the easy level too, so both
// levels advance the generator by two steps per question.
Question DrawQuestion(int easyLevel);

const int QUIZ_MAX_CLIPS = 2;

struct QuizVerdict {
    int clips[QUIZ_MAX_CLIPS]; // to play in this order, each synchronously
    int clipCount;             // 0 to 2
    bool complete;             // the whole answer is right: pose the next question
};

// An hour button pressed during a question. The button has already set the clock to
// hour:00, so the answer is complete when the hour is right and the question's minute is
// 0. The hour is spoken whenever it is right.
QuizVerdict JudgeHour(int hour, int quizHour, int quizMinute);

// A minute button pressed during a question, the clock now at hour:minute. The minute is
// compared first: a right minute with a wrong hour is silent, and the minute is spoken only
// when the whole answer is right.
QuizVerdict JudgeMinute(int hour, int minute, int quizHour, int quizMinute);
