#include "startup.h"

#include <windows.h>

#include <exception>
#include <memory>
#include <string>

#include "codepage.h"
#include "control_order.h"
#include "kinds.h"
#include "mathparse.h"
#include "parse_error_box.h"
#include "register.h"
#include "shares.h"
#include "window_kinds.h"

namespace pendrel {

KindRegistry programKinds() {
    KindRegistry kinds;
    registerCoreKinds(kinds);
    registerWindowKinds(kinds);
    registerMathParse(kinds);
    return kinds;
}

int runNetwork(std::span<const Schema* const> shares, std::span<const std::string_view> order,
               const KindRegistry& kinds) {
    Gate gate; // lives until the process ends (below), a search worker still using it
    ParseErrorBox parseErrorBox(gate);
    std::unique_ptr<Network> network;
    MainForm* form = nullptr;
    try {
        network = Network::build(combine(shares, order), kinds,
                                 {.reporter = &parseErrorBox, .gate = &gate});
        form = &network->get<MainForm>(kMainForm);
    } catch (const std::exception& e) { // a fault in the tables, or any other (out of memory)
        const std::wstring text = L"The program cannot start:\n" + cp1251ToWide(e.what());
        MessageBoxW(nullptr, text.c_str(), L"Pendrel", MB_OK | MB_ICONERROR);
        return 1;
    }
    // The tables create the controls in the network's order; a screen reader reads them, and
    // names each input after the caption before it, in the window order.
    const win::WindowTree windows = win::windowTree(form->hwnd());
    win::arrangeReadingOrder(windows, form->hwnd());
    win::Control::uncoverSiblings(windows, form->hwnd());
    const int code = form->run();
    // End the process with the network in place: a search still running on its worker is
    // abandoned with the process, never left running on freed elements.
    ExitProcess(static_cast<UINT>(code));
}

} // namespace pendrel
