// Drives the fixture program through the library, the way the programs' UI tests will.
#include "fixture_ids.h"
#include "uidriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Fixture {
    ui::App app{ui::programPath(L"uidriver_fixture.exe")};
    HWND main = app.waitMainWindow();
    HWND edit = ui::childById(main, IDC_FIXTURE_EDIT);
    HWND copy = ui::childById(main, IDC_FIXTURE_COPY);
    HWND warn = ui::childById(main, IDC_FIXTURE_WARN);
    HWND label = ui::childById(main, IDC_FIXTURE_LABEL);
    HWND count = ui::childById(main, IDC_FIXTURE_COUNT);
    HWND counted = ui::childById(main, IDC_FIXTURE_COUNTED);
};

// Keeps every core busy while it lives, as a loaded machine would.
class BusyLoops {
  public:
    BusyLoops() {
        for (unsigned n = std::max(2u, std::thread::hardware_concurrency()); n > 0; --n)
            threads_.emplace_back([this] {
                while (!stop_)
                    ;
            });
    }
    ~BusyLoops() {
        stop_ = true;
        for (auto& t : threads_)
            t.join();
    }

  private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

TEST(Driver, FindsWindowAndControls) {
    Fixture f;
    ASSERT_NE(f.main, nullptr);
    EXPECT_EQ(ui::text(f.main), L"Driver fixture");
    EXPECT_EQ(ui::findTopWindows(f.app.pid()), std::vector<HWND>{f.main});
    EXPECT_EQ(ui::waitTopWindow(f.app.pid(), L"fixture"), f.main);
    EXPECT_EQ(ui::findChild(f.main, L"edit"), f.edit);
    EXPECT_EQ(ui::findChild(f.main, L"Button", {}, 1), f.warn);
    EXPECT_EQ(ui::findChild(f.main, {}, L"Copy"), f.copy);
    EXPECT_EQ(ui::findChild(f.main, L"Button", L"Copy", 1), nullptr);
    EXPECT_EQ(ui::className(f.label), L"Static");
}

// The names a screen reader announces: a button its text, an edit its caption, a window without
// a name nothing.
TEST(Driver, ReadsAccessibleNames) {
    Fixture f;
    ASSERT_TRUE(ui::setText(f.edit, L"typed"));
    EXPECT_EQ(ui::accessibleName(f.copy), L"Copy");
    EXPECT_EQ(ui::accessibleName(f.edit), L"Value");
    EXPECT_EQ(ui::accessibleName(f.label), L"");
}

TEST(Driver, TypesAndClicksWithRealInput) {
    Fixture f;
    ASSERT_TRUE(ui::typeText(f.edit, L"12.5 kΩ Łódź"));
    EXPECT_TRUE(ui::waitText(f.edit, L"12.5 kΩ Łódź"));
    EXPECT_EQ(ui::focusedWindow(f.main), f.edit);
    ASSERT_TRUE(ui::click(f.copy));
    EXPECT_TRUE(ui::waitText(f.label, L"12.5 kΩ Łódź"));

    // Enter in the edit presses the default button.
    ASSERT_TRUE(ui::setText(f.edit, L"second"));
    ASSERT_TRUE(ui::focus(f.edit));
    ASSERT_TRUE(ui::pressKey(VK_RETURN));
    EXPECT_TRUE(ui::waitText(f.label, L"second"));

    f.app.close();
    EXPECT_EQ(f.app.waitExit(), 2u);
}

// A click and, at once, the focus moved elsewhere, on a busy machine: the focus may leave the
// button only once the program has read the click's release, or the button drops the click.
TEST(Driver, FocusMovedRightAfterAClickNeverCancelsIt) {
    Fixture f;
    BusyLoops busy;
    constexpr int kClicks = 100;
    for (int n = 0; n < kClicks; ++n) {
        ASSERT_TRUE(ui::click(f.count));
        ASSERT_TRUE(ui::focus(f.edit));
    }
    EXPECT_TRUE(ui::waitText(f.counted, std::to_wstring(kClicks)))
        << "clicks counted: " << ui::utf8(ui::text(f.counted));
}

// An action is run again only while it works and its effect does not show: a click refused (the
// window gone or covered) is not given to what lies beneath.
TEST(Driver, RepeatUntilRunsAgainOnlyWhileTheEffectIsMissing) {
    const struct {
        const char* what;
        int failsAt;  // the run whose action fails (0: none)
        int effectAt; // the run after which the effect shows (0: never)
        bool result;
        int runs;
    } cases[] = {
        {"effect after the first run", 0, 1, true, 1},
        {"effect after the second run", 0, 2, true, 2},
        {"no effect", 0, 0, false, 3},
        {"refused, no effect", 2, 0, false, 2},
        {"refused, its effect shows", 2, 2, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int runs = 0;
        const bool result =
            ui::repeatUntil([&] { return ++runs != c.failsAt; },
                            [&] { return c.effectAt != 0 && runs >= c.effectAt; }, 3, 0);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(runs, c.runs);
    }
}

TEST(Driver, ShortcutShowsErrorBox) {
    Fixture f;
    ASSERT_TRUE(ui::activate(f.main));
    // Right after the start: pressed again if read without its Ctrl.
    ASSERT_TRUE(ui::repeatUntil([] { return ui::pressKey('T', ui::Ctrl); },
                                [&] { return ui::waitMessageBox(f.app.pid(), 0).has_value(); }));
    auto box = ui::waitMessageBox(f.app.pid());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title, L"Fixture error");
    EXPECT_EQ(box->text, L"Something went wrong.");
    EXPECT_EQ(box->buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(box->icon, ui::Icon::Error);
    EXPECT_EQ(box->owner, f.main);
    EXPECT_EQ(f.app.waitMainWindow(), f.main) << "the box must not count as the main window";
    ASSERT_TRUE(ui::answer(*box, L"OK"));
    EXPECT_TRUE(ui::waitText(f.label, L"error shown"));
    EXPECT_FALSE(ui::waitMessageBox(f.app.pid(), 200));
}

TEST(Driver, AnswersWarningBoxWithTheChosenButton) {
    Fixture f;
    for (const wchar_t* choice : {L"Yes", L"No"}) {
        SCOPED_TRACE(choice);
        ASSERT_TRUE(ui::click(f.warn));
        auto box = ui::waitMessageBox(f.app.pid());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->title, L"Fixture warning");
        EXPECT_EQ(box->text, L"Are you sure?");
        EXPECT_EQ(box->buttons, (std::vector<std::wstring>{L"Yes", L"No"}));
        EXPECT_EQ(box->icon, ui::Icon::Warning);
        EXPECT_FALSE(ui::answer(*box, L"Maybe", 200));
        ASSERT_TRUE(ui::answer(*box, choice));
        EXPECT_TRUE(ui::waitText(f.label, choice == std::wstring(L"Yes") ? L"yes" : L"no"));
    }
}

TEST(Driver, MenuCommandEndsProgramAndExitCodeIsRead) {
    Fixture f;
    EXPECT_FALSE(f.app.waitExit(200)) << "still running";
    ASSERT_TRUE(ui::menuCommand(f.main, IDM_FIXTURE_EXIT));
    EXPECT_EQ(f.app.waitExit(), 0u);
    EXPECT_FALSE(f.app.running());
}

// A command the program does not take from its queue in time fails, and says so: here the
// program is busy for two seconds with the one before, answering messages sent to it all the
// while (an answer to one proves nothing about a post). It is taken later.
TEST(Driver, MenuCommandNotTakenInTimeFails) {
    Fixture f;
    ASSERT_TRUE(PostMessageW(f.main, WM_COMMAND, IDM_FIXTURE_BUSY, 0));
    EXPECT_FALSE(ui::menuCommand(f.main, IDC_FIXTURE_COUNT, 200));
    EXPECT_EQ(ui::lastError(), "the program did not take the command from its queue within 200 ms");
    EXPECT_TRUE(ui::waitText(f.counted, L"1"));
}

// Input that the driver cannot see the program read fails, and says why, instead of returning
// unread: with no window in front, and with the window in front the test's own (its thread reads
// the input only after the action has returned).
TEST(Driver, InputThatCannotBeSeenReadFails) {
    {
        Fixture f;
        ASSERT_TRUE(ui::activate(f.main));
        f.app.close();
        ASSERT_TRUE(f.app.waitExit());
        ASSERT_TRUE(ui::waitUntil([] { return GetForegroundWindow() == nullptr; }));
        EXPECT_FALSE(ui::pressKey(VK_SPACE));
        EXPECT_EQ(ui::lastError(), "no window is in front to read the input");
    }
    HWND own = CreateWindowExW(0, L"STATIC", L"own", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 200,
                               100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(ui::activate(own));
    EXPECT_FALSE(ui::pressKey(VK_SPACE));
    EXPECT_EQ(ui::lastError(), "the window in front belongs to the calling thread, which reads its "
                               "input only after the action returns");
    for (MSG m; PeekMessageW(&m, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE);) // keys sent anyway
        ;
    DestroyWindow(own);
}

TEST(Driver, LeavingScopeKillsTheProgram) {
    DWORD pid = 0;
    {
        Fixture f;
        ASSERT_NE(f.main, nullptr);
        pid = f.app.pid();
    }
    EXPECT_TRUE(ui::findTopWindows(pid, false).empty());
}

} // namespace
