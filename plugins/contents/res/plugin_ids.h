// contents's own ids of the panel frame's shared mechanisms.
#pragma once

#define IDC_BUSY_STRIP 11078
#define KX_BUSY_STRIP_PLACE 0, 18, 161, 4
#define IDB_BUSY_FIRST 11088  // the five busy frames, in order from here
#define IDR_COMPLETION_SOUND 11095  // WAVE
#define IDC_COLOR_K_VALUE 11065
