// morvex's resource ids: the panel frame's shared mechanisms, the button grid, the sub-panels
// and the script bodies.
#pragma once

#define IDC_BUSY_STRIP 11064
#define KX_BUSY_STRIP_PLACE 0, 17, 161, 4
#define IDB_BUSY_FIRST 11085  // the five busy frames, in order from here
#define IDR_COMPLETION_SOUND 11084  // WAVE
#define IDC_COLOR_K_VALUE 11036

// Template 11000 below the title strip: the twenty feature buttons, in grid order.
#define IDC_STATISTICS 11000
#define IDC_BREAK_TEXT 11005
#define IDC_IMPORT_PDF 11006
#define IDC_WATERMARK 11007
#define IDC_CROP_MARKS 11008
#define IDC_NUMBERING 11009
#define IDC_OFFSET 11010
#define IDC_FONT_PACK 11011
#define IDC_CLEAR_PASTEBOARD 11012
#define IDC_FIT_PAGE 11013
#define IDC_OUTLINES 11014
#define IDC_AUTO_SAVE 11015
#define IDC_BATCH_EXPORT 11016
#define IDC_FOOTNOTES 11017
#define IDC_UNGROUP 11018
#define IDC_COLUMNS 11019
#define IDC_FILE_TOOLS 11020
#define IDC_TEXT_EFFECTS 11021
#define IDC_DIMENSIONS 11022
#define IDC_DATES 11023

// Sub-panel templates, by feature (those of features still to come show only 取消).
#define IDD_STATISTICS 11057
#define IDD_BREAK_TEXT 11058
#define IDD_IMPORT_PDF 11059
#define IDD_WATERMARK 11060
#define IDD_CROP_MARKS 11061
#define IDD_NUMBERING 11062
#define IDD_OFFSET 11063
#define IDD_FONT_PACK 11064
#define IDD_AUTO_SAVE 11068
#define IDD_BATCH_EXPORT 11069
#define IDD_FOOTNOTES 11070
#define IDD_COLUMNS 11072
#define IDD_FILE_TOOLS 11073
#define IDD_TEXT_EFFECTS 11074
#define IDD_DIMENSIONS 11075
#define IDD_DATES 11076

// Template 11076, the dates sub-panel.
#define IDC_DATE_RUN 11000
#define IDC_DATE_ADD_LABEL 11006
#define IDC_DATE_EARLIER 11007
#define IDC_DATE_LATER 11008
#define IDC_DATE_HELP 11009
#define IDC_DATE_YEAR 11026
#define IDC_DATE_MONTH 11027
#define IDC_DATE_STYLE 11028
#define IDC_DATE_STYLE_LABEL 11030
#define IDC_DATE_DAY 11031
#define IDC_DATE_LABEL_LABEL 11032
#define IDC_DATE_TARGET_LABEL 11034
#define IDC_DATE_TARGET 11035
#define IDC_DATE_OVERWRITE 11057

// Template 11073, the file-tools sub-panel.
#define IDC_FILES_PATHS 11000
#define IDC_FILES_RUN 11006
#define IDC_FILES_SAVE_TO 11007
#define IDC_FILES_EXPORT 11008
#define IDC_FILES_SOURCE 11027
#define IDC_FILES_TARGET 11028
#define IDC_FILES_COUNT 11029
#define IDC_FILES_SOURCE_LABEL 11030
#define IDC_FILES_TARGET_LABEL 11031

// Script bodies (RCDATA, UTF-8 without BOM).
#define IDR_CLEAR_PASTEBOARD_JSX 11401
#define IDR_FIT_PAGE_JSX 11402
#define IDR_OUTLINES_JSX 11403
#define IDR_UNGROUP_JSX 11404
#define IDR_DATE_JSX 11405
#define IDR_ADD_LABEL_JSX 11406
