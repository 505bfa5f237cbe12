// Registers the window and platform kinds of this layer by kind name.
#pragma once

#include "network.h"

namespace pendrel {

// MainForm, Label, Edit, ComboBox, BitBtn, Button, CheckBox, Panel, GroupBox, Image, Timer,
// Thread, Mutex, Message, Keyboard, MoveWindow, SizeWindow, WinTools.
void registerWindowKinds(KindRegistry& kinds);

} // namespace pendrel
