// The contents panel.
#include "face_dlg_win.h"

faceDlg& panel() {
    static faceDlg dlg;
    return dlg;
}
