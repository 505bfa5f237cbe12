#include "register.h"

#include "platform_kinds.h"
#include "window_kinds.h"

namespace pendrel {

namespace {
// The kind T, made from the declaration D, under D's name.
template <class T, class D> void add(KindRegistry& kinds) {
    kinds.add(std::string(D::kind), [] { return std::make_unique<T>(); });
}
} // namespace

void registerWindowKinds(KindRegistry& kinds) {
    add<MainForm, surface::MainForm>(kinds);
    add<Label, surface::Label>(kinds);
    add<Edit, surface::Edit>(kinds);
    add<ComboBox, surface::ComboBox>(kinds);
    add<BitBtn, surface::BitBtn>(kinds);
    add<Button, surface::Button>(kinds);
    add<CheckBox, surface::CheckBox>(kinds);
    add<Panel, surface::Panel>(kinds);
    add<GroupBox, surface::GroupBox>(kinds);
    add<Image, surface::Image>(kinds);
    add<Timer, surface::Timer>(kinds);
    add<Thread, surface::Thread>(kinds);
    add<Mutex, surface::Mutex>(kinds);
    add<Message, surface::Message>(kinds);
    add<Keyboard, surface::Keyboard>(kinds);
    add<MoveWindow, surface::MoveWindow>(kinds);
    add<SizeWindow, surface::SizeWindow>(kinds);
    add<WinTools, surface::WinTools>(kinds);
}

} // namespace pendrel
