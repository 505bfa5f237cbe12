// The order in which a keyboard user and a screen reader go through a window's controls.
#pragma once

#include <windows.h>

#include "control.h"

namespace pendrel::win {

// Moves the focus to the next (or previous) control of root's tab sequence: the visible,
// enabled controls with a tab position n > 0, inside containers too, in increasing n. An edit
// that the focus lands on has its whole text selected, as in a dialog.
void moveFocus(HWND root, bool forward);

// Puts the children of `parent`, and theirs in turn, in reading order in the window order: the
// order in which a screen reader goes through them, and where it looks for an input's caption
// (the window just before the input). Reading order runs by rows from the top, each row from
// the left; windows whose vertical middles lie within each other's height share a row. Windows
// that overlap keep their stacking, so nothing on the screen changes.
void arrangeReadingOrder(HWND parent);
void arrangeReadingOrder(const WindowTree& tree, HWND parent); // the children as in tree

} // namespace pendrel::win
