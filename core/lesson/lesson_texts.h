// Every text of the learning path, in one place. Only the web page shows them, so they are UTF-8
// in every build (u8 literals, which the native build does not turn into Shift-JIS).
#pragma once

#include "core/lesson/lesson.h"

// The stages as the child sees them, and what each teaches, for the grown-ups.
inline constexpr const char* STAGE_NAMES[] = {
    u8"ちょうど", u8"はん", u8"5ふん〜25ふん", u8"35ふん〜55ふん", u8"なんぷんでも", u8"まとめ",
};
inline constexpr const char* STAGE_TEACHINGS[] = {
    u8"「○じ ちょうど」：長い針が12のとき、短い針の数字が「何時」です。",
    u8"「○じ はん」：長い針が6のとき。短い針は二つの数字のあいだにあり、通り過ぎた数字を読みます。",
    u8"5分から25分：長い針の数字を5ずつ数えて「何分」を読みます。",
    u8"35分から55分：短い針が次の数字に近づいても、まだ前の「何時」です。",
    u8"1分きざみ：長い針の目盛りを1つずつ数えて、どの時刻でも読みます。",
    u8"まとめ：ここまでの時刻がまざって出ます。",
};

// The hints, as said by their clips (res/voice/WORDS.md), and for the grown-ups what each
// mistake means and what helps at home, in one sentence.
inline constexpr char HINT_SWAPPED[] = u8"みじかい はりは 「じ」、ながい はりは 「ふん」 だよ";
inline constexpr char HINT_NEXT_HOUR[] = u8"みじかい はりは まだ つぎの すうじに ついていないよ";
inline constexpr char HINT_HOUR_BEFORE[] = u8"みじかい はりが とおりすぎた すうじを よむよ";
inline constexpr char HINT_NUMERAL[] = u8"ながい はりは 5ずつ かぞえるよ";
inline constexpr char HINT_FIVE_OFF[] = u8"ながい はりの さきを よく みてね";
inline constexpr char HINT_ANTICLOCKWISE[] = u8"はりは みぎまわりに すすむよ";
inline constexpr char HINT_OTHER[] = u8"みじかい はりから よんでみよう";

inline constexpr char ADVICE_NONE[] =
    u8"まだ まちがいは ないので、このまま いっしょに 時計を 読んであげてください。";
inline constexpr char ADVICE_SWAPPED[] =
    u8"短い針と長い針を取り違えやすいので、おうちの時計を指さしながら「短い針が何時、長い針が何分」"
    u8"と一緒に読んでみてください。";
inline constexpr char ADVICE_NEXT_HOUR[] =
    u8"短い針が次の数字に近づくと次の時刻を読みやすいので、「まだ着いていないね」と針を指さして確か"
    u8"めてみてください。";
inline constexpr char ADVICE_HOUR_BEFORE[] =
    u8"短い針が通り過ぎた数字より前を読みやすいので、短い針が最後に通り過ぎた数字を一緒に探してみて"
    u8"ください。";
inline constexpr char ADVICE_NUMERAL[] = u8"長い針が指す数字をそのまま「分」と読みやすいので、長い"
                                         u8"針の数字を 5、10、15… と一緒に数えてみてください。";
inline constexpr char ADVICE_FIVE_OFF[] = u8"長い針を一つ隣の数字で読みやすいので、長い針の先がどの"
                                          u8"数字を指しているか一緒によく見てみてください。";
inline constexpr char ADVICE_ANTICLOCKWISE[] =
    u8"分を反対回りに数えやすいので、おうちの時計の針を回して、針は右回りに進むことを見せてあげてく"
    u8"ださい。";
inline constexpr char ADVICE_OTHER[] = u8"読み方がまだ定まっていないので、まず短い針で「何時」、次"
                                       u8"に長い針で「何分」と順番に読む練習をしてみてください。";

// The kana of the hours 1 to 12 (as the hour clips say them) and of the minutes' parts.
inline constexpr const char* HOUR_KANA[] = {
    u8"じゅうにじ", u8"いちじ", u8"にじ",   u8"さんじ", u8"よじ",     u8"ごじ",
    u8"ろくじ",     u8"しちじ", u8"はちじ", u8"くじ",   u8"じゅうじ", u8"じゅういちじ",
};
// A minute's tens digit, said before じゅう, and its ones with their counter; whole tens end
// in じゅっぷん (じゅっぷん, にじゅっぷん ...).
inline constexpr const char* MINUTE_TENS_DIGIT_KANA[] = {
    u8"", u8"", u8"に", u8"さん", u8"よん", u8"ご",
};
inline constexpr char MINUTE_TEN_KANA[] = u8"じゅう";
inline constexpr char MINUTE_WHOLE_TENS_KANA[] = u8"じゅっぷん";
inline constexpr const char* MINUTE_ONES_KANA[] = {
    u8"",       u8"いっぷん", u8"にふん",   u8"さんぷん", u8"よんぷん",
    u8"ごふん", u8"ろっぷん", u8"ななふん", u8"はっぷん", u8"きゅうふん",
};
inline constexpr char KANA_O_CLOCK[] = u8"ちょうど";
inline constexpr char KANA_HALF[] = u8"はん";
inline constexpr char READING_HOUR[] = u8"じ";
inline constexpr char READING_FUN[] = u8"ふん";
inline constexpr char READING_PUN[] = u8"ぷん";
inline constexpr char READING_HALF_BESIDE[] = u8"（はん）";

// The words of the screens, which LessonText answers by LessonTextId. A right and a wrong answer
// are written as the clock's marks write them (core/shell/texts.h), since the same cues say them.
inline constexpr char WORDS_LESSON[] = u8"れんしゅう";
inline constexpr char WORDS_BACK_TO_CLOCK[] = u8"とけいに もどる";
inline constexpr char WORDS_WHO[] = u8"だれが れんしゅうする？";
inline constexpr char WORDS_WHICH_STAGE[] = u8"どれに する？";
inline constexpr char WORDS_CHANGE_CHILD[] = u8"ひとを かえる";
// Not yet: a stage not open, a child who has never practised.
inline constexpr char WORDS_NOT_YET[] = u8"まだ";
inline constexpr char WORDS_QUESTION[] = u8"なんじ なんぷん？";
inline constexpr char WORDS_DONE[] = u8"できた";
inline constexpr char WORDS_ANSWER_IS[] = u8"こたえは";
inline constexpr char WORDS_NEXT[] = u8"つぎへ";
inline constexpr char WORDS_NEXT_STAGE[] = u8"つぎの れんしゅうへ";
inline constexpr char WORDS_BACK[] = u8"もどる";
inline constexpr char WORDS_WELL_DONE[] = u8"やったね！";
inline constexpr char WORDS_STAR[] = u8"★";
inline constexpr char WORDS_DIAL[] = u8"とけい";
inline constexpr char WORDS_DIAL_SETTABLE[] = u8"とけい（はりを うごかせます）";
inline constexpr char WORDS_GROWN_UPS[] = u8"おうちのひとへ";
inline constexpr char WORDS_NOBODY_YET[] = u8"まだ だれも れんしゅうしていません。";
inline constexpr char WORDS_STAGE_HEADING[] = u8"ステージ";
inline constexpr char WORDS_STARS_HEADING[] = u8"ほし";
inline constexpr char WORDS_PASSED[] = u8"クリア";
inline constexpr char WORDS_OPEN_STAGE[] = u8"ひらく";
inline constexpr char WORDS_START_AGAIN[] = u8"はじめから やりなおす";
inline constexpr char WORDS_START_AGAIN_SURE[] =
    u8"ほんとうに やりなおしますか？ もういちど おしてください";
inline constexpr char WORDS_STAGES_TEACH[] = u8"それぞれの ステージで まなぶこと";
inline constexpr char WORDS_SAVE_FILE[] = u8"きろくを ファイルに ほぞん";
inline constexpr char WORDS_LOAD_FILE[] = u8"ファイルから よみこむ";
inline constexpr char WORDS_FILE_REFUSED[] =
    u8"この ファイルは よめませんでした。きろくは そのままです。";
inline constexpr char WORDS_FILE_LOADED[] = u8"きろくを よみこみました。";
inline constexpr char WORDS_UNREADABLE[] =
    u8"きろくが よめなかったので、あたらしく はじめました。もとの "
    u8"きろくは「" LESSON_ASIDE_KEY u8"」に のこしてあります。";

// The pictures a child is chosen by, in the core's order (0 to 7).
inline constexpr const char* PICTURE_NAMES[] = {
    u8"あかい まる",       u8"あおい ほし",         u8"きいろい さんかく",   u8"みどりの しかく",
    u8"ももいろの はあと", u8"むらさきの ひしがた", u8"だいだいいろの はな", u8"みずいろの つき",
};

// The parts of the texts with a number in them.
inline constexpr char WORDS_EXCLAIMED[] = u8"！";
inline constexpr char WORDS_SHOWN_OPEN[] = u8"「";
inline constexpr char WORDS_SHOWN_CLOSE[] = u8"」";
inline constexpr char WORDS_QUESTIONS[] = u8"もんだい ";
inline constexpr char WORDS_QUESTIONS_COUNTER[] = u8" もん・さいごに れんしゅうした日 ";
