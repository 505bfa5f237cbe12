// Drives the fixture program through the library, the way the programs' UI tests will.
#include "fixture_ids.h"
#include "uidriver.h"

#include <gtest/gtest.h>

namespace {

// Starts a fresh fixture process for each test, so the copy count begins at zero. Declaration
// order matters: app must be started before its window can be awaited, and main must be found
// before the controls are looked up in it.
struct Fixture {
    ui::App app{ui::programPath(L"uidriver_fixture.exe")};
    HWND main = app.waitMainWindow();
    HWND edit = ui::childById(main, IDC_FIXTURE_EDIT);
    HWND copy = ui::childById(main, IDC_FIXTURE_COPY);
    HWND warn = ui::childById(main, IDC_FIXTURE_WARN);
    HWND label = ui::childById(main, IDC_FIXTURE_LABEL);
};

TEST(Driver, FindsWindowAndControls) {
    Fixture f;
    ASSERT_NE(f.main, nullptr);
    EXPECT_EQ(ui::text(f.main), L"Driver fixture");
    EXPECT_EQ(ui::findTopWindows(f.app.pid()), std::vector<HWND>{f.main});
    EXPECT_EQ(ui::waitTopWindow(f.app.pid(), L"fixture"), f.main);
    EXPECT_EQ(ui::findChild(f.main, L"edit"), f.edit);
    // The index counts matches from zero: Copy is button 0 and Warn button 1.
    EXPECT_EQ(ui::findChild(f.main, L"Button", {}, 1), f.warn);
    EXPECT_EQ(ui::findChild(f.main, {}, L"Copy"), f.copy);
    EXPECT_EQ(ui::findChild(f.main, L"Button", L"Copy", 1), nullptr);
    EXPECT_EQ(ui::className(f.label), L"Static");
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
    // The click left the focus on the Copy button, and setText does not move it back.
    ASSERT_TRUE(ui::focus(f.edit));
    ASSERT_TRUE(ui::pressKey(VK_RETURN));
    EXPECT_TRUE(ui::waitText(f.label, L"second"));

    f.app.close();
    // One click and one Enter make two copies, which the fixture returns as its exit code.
    EXPECT_EQ(f.app.waitExit(), 2u);
}

} // namespace
