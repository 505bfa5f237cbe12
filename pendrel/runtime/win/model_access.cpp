// The program's access policy of the controls' models: every thread reads and writes a model
// under the lock, directly; a write from another thread leaves the window to the GUI thread's
// next refresh.
#include "control_model.h"
#include "guithread.h"

namespace pendrel::win {

void ControlModel::readModel(Callback read) const {
    std::lock_guard lock(mutex());
    read();
}

void ControlModel::writeModel(Callback write) {
    if (GuiThread::isCurrent()) {
        takeModel(write);
        showModel();
        return;
    }
    std::lock_guard lock(mutex());
    write();
    markPending();
}

} // namespace pendrel::win
