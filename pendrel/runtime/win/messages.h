// Private window messages of the window layer, all numbered from one base.
#pragma once

#include <windows.h>

namespace pendrel::win {

constexpr UINT kMessageBase = WM_APP + 0x40;

// Sent to the GUI thread's message-only window: lParam points to a Callback to run.
constexpr UINT WM_GUI_RUN = kMessageBase + 0;
// Posted to it: a control's model changed on another thread (GuiThread::requestRefresh).
constexpr UINT WM_GUI_REFRESH = kMessageBase + 1;
// Posted by a drop-down list to itself when its list has closed: the selection has settled.
constexpr UINT WM_LIST_SETTLED = kMessageBase + 2;

} // namespace pendrel::win
