// Group boxes and check boxes as both programs draw them: by the system, without the visual
// style, their captions in the colours the parent asks for through WM_CTLCOLORSTATIC.
#pragma once

#include <windows.h>

namespace win32 {

// Takes the visual style off `control`, a group box or check box: it then draws as without
// visual styles, its caption in the colours that WM_CTLCOLORSTATIC sets, as the readability rule
// (Scheme::textColour) needs. Under a visual style Windows draws those captions in the theme's
// colour, whatever the parent asks. The rest of the window keeps its style.
void drawWithoutTheme(HWND control);

// Paints the left-aligned caption of group box `box` again after the box painted itself
// (WM_PAINT), in the colours its parent gives it through WM_CTLCOLORSTATIC, where the box did
// not draw it in that colour itself: Wine's group box of the common controls' version 6 draws its
// caption in black whatever the parent asks, Windows' in the colour asked, and then nothing is
// painted. Which of the two the box does, and where it puts its caption and how much of its
// frame the caption covers (under Wine the caption's cell starts 8 pixels in at the top, for
// each font measured at 96 DPI), is found out once for each font (and visual style or none) from
// a box of the same kind printed off screen; the caption is painted over the box's own there.
void mendGroupCaption(HWND box);

// Forgets what was found out about group boxes: the system colours or the visual style changed.
void forgetGroupCaptions();

} // namespace win32
