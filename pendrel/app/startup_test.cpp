// A fault found while the network is built at start-up: the box that names it, then exit code 1.
#include "shares.h"
#include "startup.h"
#include "uidriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <new>
#include <string>
#include <vector>

namespace pendrel {
namespace {

// Starts the program's network on a thread of its own (`start` calls runNetwork there), and
// checks the fault box that must come instead of the main window: titled "Pendrel", an error
// with OK alone, naming each of `named`. Answers it and expects exit code 1.
void expectFaultBox(const std::function<int()>& start, const std::vector<std::wstring>& named) {
    auto code = std::async(std::launch::async, start);
    const auto box = ui::waitMessageBox(GetCurrentProcessId());
    if (!box) { // the program runs without the box and ends the process when it ends
        ADD_FAILURE() << "no fault box";
        ExitProcess(1);
    }
    EXPECT_EQ(box->title, L"Pendrel");
    for (const std::wstring& name : named)
        EXPECT_NE(box->text.find(name), std::wstring::npos) << box->text;
    EXPECT_EQ(box->icon, ui::Icon::Error);
    EXPECT_EQ(box->buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(ui::findTopWindows(GetCurrentProcessId()), std::vector<HWND>{box->hwnd})
        << "the box alone, no main window";
    ASSERT_TRUE(ui::answer(*box, L"OK"));
    EXPECT_EQ(code.get(), 1);
}

std::vector<const Schema*> sharesWith(const Schema& original, const Schema& replacement) {
    std::vector<const Schema*> shares;
    for (const Schema* share : allShares())
        shares.push_back(share == &original ? &replacement : share);
    return shares;
}

TEST(StartUp, AFaultInTheTablesIsShownAndTheProgramEndsWithCodeOne) {
    // The program's tables with the title bar's close link mistyped.
    Schema title = titleBar();
    for (auto& row : title.events)
        if (row.to == "Hub_Close") row.to = "Hub_Closed";
    expectFaultBox([&] { return runNetwork(sharesWith(titleBar(), title), creationOrder()); },
                   {L"Hub_Closed", L"ChildPanel_Title"});
}

// Refuses to let the thread make a window of the class `refused`.
const wchar_t* refused = L"";
LRESULT CALLBACK refuseClass(int code, WPARAM wp, LPARAM lp) {
    wchar_t name[64] = L"";
    if (code == HCBT_CREATEWND && GetClassNameW(reinterpret_cast<HWND>(wp), name, 64) &&
        lstrcmpiW(name, refused) == 0)
        return 1;
    return CallNextHookEx(nullptr, code, wp, lp);
}

TEST(StartUp, AWindowThatCannotBeMadeIsShownAsAFault) {
    const struct {
        const wchar_t* windowClass;
        std::vector<std::wstring> named;
    } cases[] = {
        // First: the process makes the GUI thread's window once, in the first network that
        // gets as far as its windows.
        {L"PendrelGuiThread", {L"the GUI thread's message window cannot be made"}},
        {L"ComboBox", {L"ComboBox_R1", L"(ComboBox)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "refused: " << c.windowClass);
        expectFaultBox(
            [&] {
                refused = c.windowClass;
                const HHOOK hook =
                    SetWindowsHookExW(WH_CBT, refuseClass, nullptr, GetCurrentThreadId());
                const int code = runNetwork(allShares(), creationOrder());
                UnhookWindowsHookEx(hook);
                return code;
            },
            c.named);
    }
}

// An element that runs out of memory as it is configured: an error that is not the tables'.
class OutOfMemory : public Element {
  public:
    struct Surface {
        static constexpr std::string_view kind = "OutOfMemory";
        static constexpr Points points{};
    };
    OutOfMemory() { declareSurface<Surface>(); }
    void configure(const BuildContext&) override { throw std::bad_alloc(); }
};

TEST(StartUp, AnyOtherErrorWhileTheNetworkIsBuiltIsShownAsAFault) {
    KindRegistry kinds = programKinds();
    kinds.add<OutOfMemory>();
    const Schema extra{.elements = {{"OutOfMemory_Here", "OutOfMemory"}}};
    std::vector<const Schema*> shares = allShares();
    shares.push_back(&extra);
    std::vector<std::string_view> order(creationOrder().begin(), creationOrder().end());
    order.push_back("OutOfMemory_Here");
    expectFaultBox([&] { return runNetwork(shares, order, kinds); }, {L"bad_alloc"});
}

} // namespace
} // namespace pendrel
