// Identifiers shared by the resource script and the code. Plain macros only, so both
// windres and the window-free code can include this file.
#pragma once

// Menu commands
#define IDM_ABOUT 200
#define IDM_QUIT 500
#define IDM_FONT 505
#define IDM_HELP 506
#define IDM_TALKING_MODE 507
#define IDM_EASY 508
#define IDM_RESET 509
#define IDM_RUN_NUR 813

// Controls of the main window
#define IDC_DIALFRAME 201
#define IDC_DIAL 202
#define IDC_READOUT 203

// The panel: every id from 300 to 335 except 307
#define IDC_MINUTE_UP 300
#define IDC_MINUTE_DOWN 301
#define IDC_HOUR_UP 302
#define IDC_HOUR_DOWN 303
#define IDC_SPEAK 304
#define IDC_HOUR_GROUP 305
#define IDC_MINUTE_GROUP 306
#define IDC_NOW 308
#define IDC_QUESTION 309
#define IDC_QUIT 310
#define IDC_HOUR_1 311
#define IDC_HOUR_2 312
#define IDC_HOUR_3 313
#define IDC_HOUR_4 314
#define IDC_HOUR_5 315
#define IDC_HOUR_6 316
#define IDC_HOUR_7 317
#define IDC_HOUR_8 318
#define IDC_HOUR_9 319
#define IDC_HOUR_10 320
#define IDC_HOUR_11 321
#define IDC_HOUR_12 322
#define IDC_MIN_00 323
#define IDC_MIN_05 324
#define IDC_MIN_10 325
#define IDC_MIN_15 326
#define IDC_MIN_20 327
#define IDC_MIN_25 328
#define IDC_MIN_30 329
#define IDC_MIN_35 330
#define IDC_MIN_40 331
#define IDC_MIN_45 332
#define IDC_MIN_50 333
#define IDC_MIN_55 334
#define IDC_STOP 335
#define IDC_PANEL_FIRST IDC_MINUTE_UP
#define IDC_PANEL_LAST IDC_STOP

// Sound clips (WAVE resources)
#define WAVE_WRONG 600
#define WAVE_RIGHT 601
#define WAVE_QUESTION 602
#define WAVE_MINUTE_BASE 700
#define WAVE_HOUR_BASE 800
#define WAVE_STARTUP 814
