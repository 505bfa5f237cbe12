// Control and command ids of the driver's fixture program, shared by its .rc, its code and the
// tests.
#pragma once

#define IDC_FIXTURE_EDIT 101
#define IDC_FIXTURE_COPY 102
#define IDC_FIXTURE_LABEL 103
#define IDC_FIXTURE_WARN 104
#define IDC_FIXTURE_CAPTION 105
#define IDC_FIXTURE_COUNT 106
#define IDC_FIXTURE_COUNTED 107
#define IDM_FIXTURE_ERROR 201
#define IDM_FIXTURE_EXIT 202
#define IDM_FIXTURE_BUSY 203
#define IDR_FIXTURE_MENU 300
#define IDR_FIXTURE_ACCEL 301
