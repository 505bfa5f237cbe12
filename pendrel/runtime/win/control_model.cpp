#include "control_model.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "guithread.h"

namespace pendrel::win {

namespace {

// The models written from another thread that their windows do not show yet, and whether the
// GUI thread has been asked to show them: process-wide, as the one GUI thread that shows them
// (guithread.cpp) is. Never destroyed: a worker may still write while the process ends.
struct Pending {
    std::vector<ControlModel*> models;
    bool requested = false;
};
Pending& pending() {
    static Pending* const p = new Pending;
    return *p;
}

} // namespace

ControlModel::~ControlModel() {
    std::lock_guard lock(mutex());
    std::erase(pending().models, this);
}

std::mutex& ControlModel::mutex() {
    static std::mutex* const m = new std::mutex; // never destroyed, like pending()
    return *m;
}

std::wstring ControlModel::text() const {
    std::wstring s;
    readModel([&] { s = text_; });
    return s;
}

void ControlModel::setText(const std::wstring& text) {
    writeModel([&] { text_ = text; });
}

void ControlModel::takeModel(Callback take) {
    std::lock_guard lock(mutex());
    take();
}

void ControlModel::takeText(std::wstring text) {
    takeModel([&] { text_ = std::move(text); });
}

void ControlModel::markPending() {
    Pending& p = pending();
    if (std::find(p.models.begin(), p.models.end(), this) == p.models.end())
        p.models.push_back(this);
    if (!std::exchange(p.requested, true)) GuiThread::requestRefresh();
}

bool ControlModel::applyPending() {
    std::vector<ControlModel*> due;
    {
        std::lock_guard lock(mutex());
        due.swap(pending().models);
        if (due.empty()) {
            pending().requested = false;
            return false;
        }
    }
    for (ControlModel* m : due)
        m->showModel();
    return true;
}

} // namespace pendrel::win
