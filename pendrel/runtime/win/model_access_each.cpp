// The yardstick policy of scripts/bench search: every access of another thread to a control's
// model is carried out by the GUI thread, one by one, as if the worker touched the windows
// itself. Linked in place of model_access.cpp into pendrel_each.exe (pendrel/app, PENDREL_EACH).
#include "control_model.h"
#include "guithread.h"

namespace pendrel::win {

void ControlModel::readModel(Callback read) const {
    GuiThread::run([&] {
        std::lock_guard lock(mutex());
        read();
    });
}

void ControlModel::writeModel(Callback write) {
    GuiThread::run([&] {
        takeModel(write);
        showModel();
    });
}

} // namespace pendrel::win
