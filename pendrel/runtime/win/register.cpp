/*
 * Ties each element class of the window and platform layer to the surface type of the same name,
 * which holds the kind's points and settings, in the registry it is given. A new kind of this
 * layer needs its own line here, with both types.
 */
#include "register.h"

#include "platform_kinds.h"
#include "window_kinds.h"

namespace pendrel {

void registerWindowKinds(KindRegistry& kinds) {
    kinds.add<MainForm, surface::MainForm>();
    kinds.add<Label, surface::Label>();
    kinds.add<Edit, surface::Edit>();
    kinds.add<ComboBox, surface::ComboBox>();
    kinds.add<BitBtn, surface::BitBtn>();
    kinds.add<Button, surface::Button>();
    kinds.add<CheckBox, surface::CheckBox>();
    kinds.add<Panel, surface::Panel>();
    kinds.add<GroupBox, surface::GroupBox>();
    kinds.add<Image, surface::Image>();
    kinds.add<Timer, surface::Timer>();
    kinds.add<Thread, surface::Thread>();
    kinds.add<Mutex, surface::Mutex>();
    kinds.add<Message, surface::Message>();
    kinds.add<Keyboard, surface::Keyboard>();
    kinds.add<MoveWindow, surface::MoveWindow>();
    kinds.add<SizeWindow, surface::SizeWindow>();
    kinds.add<WinTools, surface::WinTools>();
}

} // namespace pendrel
