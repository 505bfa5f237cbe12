// The name a screen reader hears for a control whose text on the screen does not say what it
// does (a symbol, spaced letters) or that has no text (a picture). A screen reader asks the
// window for its accessible object (WM_GETOBJECT, OBJID_CLIENT); the answer here is the system's
// own standard object of the window, unchanged in everything (role, state, place, value,
// keyboard shortcut, children) but its name. The window text, and so what the control shows,
// stays as it is.
#pragma once

#include <windows.h>

namespace win32 {

// A window procedure's answer to WM_GETOBJECT (`wParam`, `lParam`) for `hwnd`, whose accessible
// name is `name`: true with `result` set when the request is for the client object; false (the
// message goes on to the window's own procedure) for any other object, and when the system's
// accessibility library cannot be loaded. That library (oleacc) and COM are loaded with the first
// request, never at start-up: a program that no screen reader asks never loads them. The COM
// apartment of the thread, made then if it has none, stays for the life of the thread, as the
// objects handed out live in it.
bool answerAccessibleName(HWND hwnd, WPARAM wParam, LPARAM lParam, const wchar_t* name,
                          LRESULT& result);

// Names the control `hwnd` of a window procedure that is not ours (a standard control) `name`
// for screen readers, by a subclass (SetWindowSubclass) that answers WM_GETOBJECT with
// answerAccessibleName. `name` is kept, not copied: a text that lives as long as the program.
void setAccessibleName(HWND hwnd, const wchar_t* name);

} // namespace win32
