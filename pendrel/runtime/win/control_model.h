// What a control shows, apart from its window: the model that any thread reads and writes (the
// search worker too) and that the GUI thread shows in the window.
#pragma once

#include <mutex>
#include <string>

#include "callback.h"

namespace pendrel::win {

class ControlModel {
  public:
    ControlModel() = default;
    ControlModel(const ControlModel&) = delete;
    ControlModel& operator=(const ControlModel&) = delete;
    virtual ~ControlModel();

    // The text the control shows (a list: its selected entry); from any thread.
    std::wstring text() const;
    void setText(const std::wstring& text);

    // GUI thread: shows the model of every control written from another thread since the last
    // call; false when there was none.
    static bool applyPending();

  protected:
    // The access policy (model_access.cpp), the one way a thread reads or writes a model:
    // `read` reads it; `write` changes it, and the window then shows it: at once on the GUI
    // thread; from another thread soon after, the GUI thread being asked (at most one request
    // pending), so that a worker never waits for a window.
    // The seam of the search benchmark: these two are defined twice on purpose, the program's
    // policy in model_access.cpp and the yardstick of pendrel_each (every access carried out by
    // the GUI thread, one by one) in model_access_each.cpp; each program links exactly one.
    void readModel(Callback read) const;
    void writeModel(Callback write);
    // GUI thread: the window changed what it shows by itself (typing, a selection, a tick):
    // `take` puts that into the model.
    void takeModel(Callback take);
    void takeText(std::wstring text);
    // GUI thread: brings the window up to date with the model.
    virtual void showModel() = 0;

  private:
    // The lock of every control's model.
    static std::mutex& mutex();
    // With the lock held: the GUI thread is to show this model soon.
    void markPending();

    std::wstring text_; // under mutex()
};

} // namespace pendrel::win
