// The program's ids and clips for the page. Made by tools/gen-ids.js from res/resource.h,
// res/voice/clips.rc, res/voice/lesson/clips.h and a few enums of core/: change those and run
// it again, never this file.

export const IDM_ABOUT = 200;
export const IDM_QUIT = 500;
export const IDM_FONT = 505;
export const IDM_HELP = 506;
export const IDM_TALKING_MODE = 507;
export const IDM_EASY = 508;
export const IDM_RESET = 509;
export const IDM_RUN_NUR = 813;
export const IDC_DIALFRAME = 201;
export const IDC_DIAL = 202;
export const IDC_READOUT = 203;
export const IDC_MINUTE_UP = 300;
export const IDC_MINUTE_DOWN = 301;
export const IDC_HOUR_UP = 302;
export const IDC_HOUR_DOWN = 303;
export const IDC_SPEAK = 304;
export const IDC_HOUR_GROUP = 305;
export const IDC_MINUTE_GROUP = 306;
export const IDC_NOW = 308;
export const IDC_QUESTION = 309;
export const IDC_QUIT = 310;
export const IDC_HOUR_1 = 311;
export const IDC_HOUR_2 = 312;
export const IDC_HOUR_3 = 313;
export const IDC_HOUR_4 = 314;
export const IDC_HOUR_5 = 315;
export const IDC_HOUR_6 = 316;
export const IDC_HOUR_7 = 317;
export const IDC_HOUR_8 = 318;
export const IDC_HOUR_9 = 319;
export const IDC_HOUR_10 = 320;
export const IDC_HOUR_11 = 321;
export const IDC_HOUR_12 = 322;
export const IDC_MIN_00 = 323;
export const IDC_MIN_05 = 324;
export const IDC_MIN_10 = 325;
export const IDC_MIN_15 = 326;
export const IDC_MIN_20 = 327;
export const IDC_MIN_25 = 328;
export const IDC_MIN_30 = 329;
export const IDC_MIN_35 = 330;
export const IDC_MIN_40 = 331;
export const IDC_MIN_45 = 332;
export const IDC_MIN_50 = 333;
export const IDC_MIN_55 = 334;
export const IDC_STOP = 335;
export const IDC_PANEL_FIRST = 300;
export const IDC_PANEL_LAST = 335;
export const WAVE_WRONG = 600;
export const WAVE_RIGHT = 601;
export const WAVE_QUESTION = 602;
export const WAVE_MINUTE_BASE = 700;
export const WAVE_HOUR_BASE = 800;
export const WAVE_STARTUP = 814;
export const LESSON_CLIP_HAN = 900;
export const LESSON_CLIP_HINT_SWAPPED = 901;
export const LESSON_CLIP_HINT_NEXT_HOUR = 902;
export const LESSON_CLIP_HINT_HOUR_BEFORE = 903;
export const LESSON_CLIP_HINT_NUMERAL = 904;
export const LESSON_CLIP_HINT_FIVE_OFF = 905;
export const LESSON_CLIP_HINT_ANTICLOCKWISE = 906;
export const LESSON_CLIP_HINT_OTHER = 907;
export const LESSON_CLIP_SET = 908;
export const LESSON_CLIP_ANSWER = 909;
export const LESSON_CLIP_STAGE_CLEAR = 910;
export const LESSON_CLIP_LESSON = 911;

// Every id by its name, for the names the page's HTML gives its controls and menu items.
export const ID_BY_NAME = new Map([
    ["IDM_ABOUT", 200],
    ["IDM_QUIT", 500],
    ["IDM_FONT", 505],
    ["IDM_HELP", 506],
    ["IDM_TALKING_MODE", 507],
    ["IDM_EASY", 508],
    ["IDM_RESET", 509],
    ["IDM_RUN_NUR", 813],
    ["IDC_DIALFRAME", 201],
    ["IDC_DIAL", 202],
    ["IDC_READOUT", 203],
    ["IDC_MINUTE_UP", 300],
    ["IDC_MINUTE_DOWN", 301],
    ["IDC_HOUR_UP", 302],
    ["IDC_HOUR_DOWN", 303],
    ["IDC_SPEAK", 304],
    ["IDC_HOUR_GROUP", 305],
    ["IDC_MINUTE_GROUP", 306],
    ["IDC_NOW", 308],
    ["IDC_QUESTION", 309],
    ["IDC_QUIT", 310],
    ["IDC_HOUR_1", 311],
    ["IDC_HOUR_2", 312],
    ["IDC_HOUR_3", 313],
    ["IDC_HOUR_4", 314],
    ["IDC_HOUR_5", 315],
    ["IDC_HOUR_6", 316],
    ["IDC_HOUR_7", 317],
    ["IDC_HOUR_8", 318],
    ["IDC_HOUR_9", 319],
    ["IDC_HOUR_10", 320],
    ["IDC_HOUR_11", 321],
    ["IDC_HOUR_12", 322],
    ["IDC_MIN_00", 323],
    ["IDC_MIN_05", 324],
    ["IDC_MIN_10", 325],
    ["IDC_MIN_15", 326],
    ["IDC_MIN_20", 327],
    ["IDC_MIN_25", 328],
    ["IDC_MIN_30", 329],
    ["IDC_MIN_35", 330],
    ["IDC_MIN_40", 331],
    ["IDC_MIN_45", 332],
    ["IDC_MIN_50", 333],
    ["IDC_MIN_55", 334],
    ["IDC_STOP", 335],
    ["IDC_PANEL_FIRST", 300],
    ["IDC_PANEL_LAST", 335],
    ["WAVE_WRONG", 600],
    ["WAVE_RIGHT", 601],
    ["WAVE_QUESTION", 602],
    ["WAVE_MINUTE_BASE", 700],
    ["WAVE_HOUR_BASE", 800],
    ["WAVE_STARTUP", 814],
    ["LESSON_CLIP_HAN", 900],
    ["LESSON_CLIP_HINT_SWAPPED", 901],
    ["LESSON_CLIP_HINT_NEXT_HOUR", 902],
    ["LESSON_CLIP_HINT_HOUR_BEFORE", 903],
    ["LESSON_CLIP_HINT_NUMERAL", 904],
    ["LESSON_CLIP_HINT_FIVE_OFF", 905],
    ["LESSON_CLIP_HINT_ANTICLOCKWISE", 906],
    ["LESSON_CLIP_HINT_OTHER", 907],
    ["LESSON_CLIP_SET", 908],
    ["LESSON_CLIP_ANSWER", 909],
    ["LESSON_CLIP_STAGE_CLEAR", 910],
    ["LESSON_CLIP_LESSON", 911],
]);

// What the core answers that the page tells apart (DialPressResult, LayoutArrangement, HeldPress, QuizMark).
export const DIAL_PRESS_IGNORED = 0;
export const DIAL_PRESS_SPOKEN = 1;
export const DIAL_PRESS_DRAG = 2;
export const LAYOUT_NORMAL = 0;
export const LAYOUT_TALKING = 1;
export const LAYOUT_PORTRAIT = 2;
export const LAYOUT_WIDE = 3;
export const HELD_PRESS_DROPPED = 0;
export const HELD_PRESS_WAITS = 1;
export const HELD_PRESS_CUTS_IN = 2;
export const QUIZ_MARK_NONE = 0;
export const QUIZ_MARK_RIGHT = 1;
export const QUIZ_MARK_WRONG = 2;

// Each clip's file under voice/, without its extension.
export const CLIP_FILES = new Map([
    [600, "cue-wrong"],
    [601, "cue-right"],
    [602, "cue-question"],
    [700, "minute-00"],
    [701, "minute-01"],
    [702, "minute-02"],
    [703, "minute-03"],
    [704, "minute-04"],
    [705, "minute-05"],
    [706, "minute-06"],
    [707, "minute-07"],
    [708, "minute-08"],
    [709, "minute-09"],
    [710, "minute-10"],
    [711, "minute-11"],
    [712, "minute-12"],
    [713, "minute-13"],
    [714, "minute-14"],
    [715, "minute-15"],
    [716, "minute-16"],
    [717, "minute-17"],
    [718, "minute-18"],
    [719, "minute-19"],
    [720, "minute-20"],
    [721, "minute-21"],
    [722, "minute-22"],
    [723, "minute-23"],
    [724, "minute-24"],
    [725, "minute-25"],
    [726, "minute-26"],
    [727, "minute-27"],
    [728, "minute-28"],
    [729, "minute-29"],
    [730, "minute-30"],
    [731, "minute-31"],
    [732, "minute-32"],
    [733, "minute-33"],
    [734, "minute-34"],
    [735, "minute-35"],
    [736, "minute-36"],
    [737, "minute-37"],
    [738, "minute-38"],
    [739, "minute-39"],
    [740, "minute-40"],
    [741, "minute-41"],
    [742, "minute-42"],
    [743, "minute-43"],
    [744, "minute-44"],
    [745, "minute-45"],
    [746, "minute-46"],
    [747, "minute-47"],
    [748, "minute-48"],
    [749, "minute-49"],
    [750, "minute-50"],
    [751, "minute-51"],
    [752, "minute-52"],
    [753, "minute-53"],
    [754, "minute-54"],
    [755, "minute-55"],
    [756, "minute-56"],
    [757, "minute-57"],
    [758, "minute-58"],
    [759, "minute-59"],
    [801, "hour-01"],
    [802, "hour-02"],
    [803, "hour-03"],
    [804, "hour-04"],
    [805, "hour-05"],
    [806, "hour-06"],
    [807, "hour-07"],
    [808, "hour-08"],
    [809, "hour-09"],
    [810, "hour-10"],
    [811, "hour-11"],
    [812, "hour-12"],
    [814, "startup"],
]);

// The learning path's clips, fetched only once it is opened: each one's file under voice/.
export const LESSON_CLIP_FILES = new Map([
    [900, "lesson/han"],
    [901, "lesson/hint-swapped"],
    [902, "lesson/hint-next-hour"],
    [903, "lesson/hint-hour-before"],
    [904, "lesson/hint-numeral"],
    [905, "lesson/hint-five-off"],
    [906, "lesson/hint-anticlockwise"],
    [907, "lesson/hint-other"],
    [908, "lesson/cue-set"],
    [909, "lesson/cue-answer"],
    [910, "lesson/cue-stage-clear"],
    [911, "lesson/cue-lesson"],
]);
