// The window layer's tests: a small network built on a real (hidden) main window in the test
// process, whose points the test drives (a Probe element, pendrel_test_support.h, records the
// events that reach it), and waiting while this thread's messages are dispatched.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <windows.h>

#include "codepage.h"
#include "guithread.h"
#include "message_pump.h"
#include "network.h"
#include "pendrel_test_support.h"
#include "register.h"
#include "row_settings.h"
#include "window_element.h"

namespace pendrel::test {

// A schema hosted by a main window "Form" (330, 176, 364 x 416, hidden until shown).
inline Schema onForm(std::vector<ElementRow> rows, std::vector<EventLinkRow> events = {},
                     std::vector<DataLinkRow> data = {}) {
    using namespace tables;
    Schema s;
    s.host = "Form";
    s.elements.push_back({"Form", "MainForm", at(330, 176, 364, 416) + caption("Test form")});
    for (auto& r : rows)
        s.elements.push_back(std::move(r));
    s.events = std::move(events);
    s.data = std::move(data);
    return s;
}

struct Net {
    KindRegistry kinds;
    std::unique_ptr<Network> net;

    explicit Net(const Schema& schema) {
        registerCoreKinds(kinds);
        registerWindowKinds(kinds);
        kinds.add("Probe", [] { return std::make_unique<Probe>(); });
        net = Network::build(schema, kinds);
    }
    template <class T = Element> T& get(std::string_view role) const { return net->get<T>(role); }
    HWND hwnd(std::string_view role) const { return get<WindowElement>(role).hwnd(); }
};

using test_support::pumpUntil;

inline void pumpFor(int ms) {
    pumpUntil([] { return false; }, ms);
}

// The whole text of a window, read as the window layer reads it.
using win::windowText;

inline SIZE windowSize(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return {r.right - r.left, r.bottom - r.top};
}

} // namespace pendrel::test
