// Every text that the program sets or formats at run time. The sources are UTF-8; the build
// stores these literals as Shift-JIS (code page 932) for the platform's ANSI calls.
#pragma once

// Window titles
inline constexpr char TITLE_MAIN[] = "ムニムニ！（ほるろ）";
inline constexpr char TITLE_QUIZ_EASY[] = "ムニムニ！（ほるろ）  ---クイズモード（やさしい）---";
inline constexpr char TITLE_QUIZ_NORMAL[] = "ムニムニ！（ほるろ）  ---クイズモード（ふつう）---";
// What the page shows above the dial during a question: the question, then the quiz's level.
inline constexpr char HEADING_QUIZ_EASY[] = "とけいはなんじかな？\nクイズモード（やさしい）";
inline constexpr char HEADING_QUIZ_NORMAL[] = "とけいはなんじかな？\nクイズモード（ふつう）";
// The words of the page's marks for a right and a wrong answer, as the cues say them.
inline constexpr char MARK_RIGHT_WORDS[] = "せいかい！";
inline constexpr char MARK_WRONG_WORDS[] = "おしいね！";
inline constexpr char TITLE_DATE_FORMAT[] = "きょうは %dねん %dがつ %dにち です";

// The dial told in words, for those who listen to the screen: the time shown, or that a question
// is open, never the question's time.
inline constexpr char DIAL_WORDS_FORMAT[] = "とけい %d時%d分";
inline constexpr char DIAL_WORDS_QUESTION[] = "とけいの もんだい";

// The readout while a question is open
inline constexpr char READOUT_BLANK[] = " ";

// Message boxes
inline constexpr char TIMER_FAILURE_TEXT[] = "タイマーが設定できません！";
inline constexpr char TIMER_FAILURE_CAPTION[] = "クロックエラー";
// %s is the settings file's name.
inline constexpr char SETTINGS_NOT_SAVED_FORMAT[] = "設定を %s に保存できませんでした。";
inline constexpr char SETTINGS_NOT_SAVED_CAPTION[] = "せってい";
inline constexpr char QUIT_QUESTION_TEXT[] = "ほんとうに、おわりにしますか？";
inline constexpr char QUIT_QUESTION_CAPTION[] = "かくにん";

// The menu item of the family's sibling program
inline constexpr char SIBLING_MENU_TEXT[] = "ムニムニ！（ぬらり）";
