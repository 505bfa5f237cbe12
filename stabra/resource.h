// Resource and control IDs shared by stabra.rc, the program and its UI tests.
#pragma once

#define IDI_STABRA 101
#define IDI_ABOUT 102
#define IDR_MENU 104
#define IDR_ACCEL 105
#define IDD_ABOUT 106

// The schematic picture rendered for 100, 125, 150, 175 and 200 % (PNG, RCDATA).
#define IDR_SCHEMAT_100 110
#define IDR_SCHEMAT_125 111
#define IDR_SCHEMAT_150 112
#define IDR_SCHEMAT_175 113
#define IDR_SCHEMAT_200 114

// Menu commands (and their accelerators).
#define IDM_JEDNO 40001
#define IDM_WIELO 40002
#define IDM_KONIEC 40003
#define IDM_ABOUT 40004

// Main window controls.
#define IDC_FRSCHEM 1001
#define IDC_IMAGE1 1002
#define IDC_FRAME2 1003
#define IDC_LBLUOUT 1004
#define IDC_TXUO 1005
#define IDC_LABEL1 1006
#define IDC_LBLUOMAX 1007
#define IDC_TXUOMAX 1008
#define IDC_LBVMAX 1009
#define IDC_FRAME1 1010
#define IDC_LBLR1 1011
#define IDC_TXR1 1012
#define IDC_LBLPR 1013
#define IDC_TXPR 1014
#define IDC_LBLR2 1015
#define IDC_TXR2 1016
#define IDC_PLCOBLICZ 1017

// About dialog controls.
#define IDC_ABOUT_LABEL1 2001
#define IDC_ABOUT_LABEL2 2002
#define IDC_ABOUT_LABEL3 2003
#define IDC_ABOUT_LABEL4 2004
#define IDC_ABOUT_LABEL5 2005
#define IDC_ABOUT_LABEL6 2006
#define IDC_ABOUT_ICON 2007
#define IDC_PLCCLOSEABOUT 2008
