// contents's resource ids: the panel frame's shared mechanisms, the panel's own controls, the
// parameter and conversion dialogs, and the script bodies.
#pragma once

#define IDC_BUSY_STRIP 11078
#define KX_BUSY_STRIP_PLACE 0, 18, 161, 4
#define IDB_BUSY_FIRST 11088  // the five busy frames, in order from here
#define IDR_COMPLETION_SOUND 11095  // WAVE
#define IDC_COLOR_K_VALUE 11065

// Template 11000 below the title strip: the extraction panel.
#define IDC_RUN 11000
#define IDC_CLEAR 11008
#define IDC_CONDITION_HELP 11009
#define IDC_ADD 11010
#define IDC_PARAMETERS 11011
#define IDC_CONVERT 11012
#define IDC_OUTPUT_TYPE 11026
#define IDC_STYLE 11027
#define IDC_VALUE 11028
#define IDC_OUTPUT_LABEL 11029
#define IDC_KIND_LABEL 11030
#define IDC_KIND 11031
#define IDC_CONDITIONS 11058

// Template 11087, the parameter dialog.
#define IDD_PARAMETERS 11087
#define IDC_PARA_DEFAULTS 11000
#define IDC_PARA_OUTPUT_TYPE 11026
#define IDC_PARA_LIMIT 11027
#define IDC_PARA_SORT 11028
#define IDC_PARA_PSTYLE 11029
#define IDC_PARA_LIMIT_LABEL 11030
#define IDC_PARA_SORT_LABEL 11031
#define IDC_PARA_PSTYLE_LABEL 11032
#define IDC_PARA_CSTYLE_LABEL 11033
#define IDC_PARA_FOOTNOTES 11034
#define IDC_PARA_TO_FILE 11035
#define IDC_PARA_COLUMN_MARK 11036
#define IDC_PARA_CONTENTS_FIRST 11038
#define IDC_PARA_ONLY_CHINESE 11039
#define IDC_PARA_NO_DUPLICATES 11040
#define IDC_PARA_NO_PUNCTUATION 11041
#define IDC_PARA_CSTYLE 11042
#define IDC_PARA_NAMES 11043
#define IDC_PARA_READINGS 11044
#define IDC_PARA_READINGS_FILE 11045
#define IDC_PARA_READINGS_CLEAR 11046

// Template 11100, the conversion dialog.
#define IDD_CONVERT 11100
#define IDC_CONV_HELP 11009
#define IDC_CONV_MODE 11026
#define IDC_CONV_SORT 11028
#define IDC_CONV_TO_FILE 11034

// Script bodies (RCDATA, UTF-8 without BOM), beside the collation table's and the word
// readings' 11301..11360.
#define IDR_CONTENTS_JSX 11401
#define IDR_INDEX_JSX 11402
#define IDR_CONVERT_JSX 11403
