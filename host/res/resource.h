// Resource ids of Kestrix.exe.
#pragma once

#define IDR_MANIFEST 1
#define IDI_KESTRIX 128
#define IDD_TOOLBAR 102
#define IDC_TOOLBAR_CLOSE 1001
