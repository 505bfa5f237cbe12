#include "register.h"

#include "platform_kinds.h"
#include "window_kinds.h"

namespace pendrel {

namespace {
template <class T> void add(KindRegistry& kinds, const char* name) {
    kinds.add(name, [] { return std::make_unique<T>(); });
}
} // namespace

void registerWindowKinds(KindRegistry& kinds) {
    add<MainForm>(kinds, "MainForm");
    add<Label>(kinds, "Label");
    add<Edit>(kinds, "Edit");
    add<ComboBox>(kinds, "ComboBox");
    add<BitBtn>(kinds, "BitBtn");
    add<Button>(kinds, "Button");
    add<CheckBox>(kinds, "CheckBox");
    add<Panel>(kinds, "Panel");
    add<GroupBox>(kinds, "GroupBox");
    add<Image>(kinds, "Image");
    add<Timer>(kinds, "Timer");
    add<Thread>(kinds, "Thread");
    add<Mutex>(kinds, "Mutex");
    add<Message>(kinds, "Message");
    add<Keyboard>(kinds, "Keyboard");
    add<MoveWindow>(kinds, "MoveWindow");
    add<SizeWindow>(kinds, "SizeWindow");
    add<WinTools>(kinds, "WinTools");
}

} // namespace pendrel
