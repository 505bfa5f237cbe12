// A running pendrel.exe as the UI tests drive it: its controls, found by class and by their place
// in the parent's client area (which the program fixes for every control), and the steps a user
// takes in it.
#pragma once

#include "uidriver.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pendrel_test {

// R1 list entries.
constexpr int kR1_240 = 0;
constexpr int kR1_Empty = 1;
constexpr int kR1_130 = 2;

using ui::childAt;
using ui::utf8;

// The six result labels, in this order: R2, Rн, Iн min, R3, P(R3), rating.
using Results = std::array<std::wstring, 6>;

inline std::string show(const Results& r) {
    std::string s;
    for (const auto& t : r)
        s += (s.empty() ? "\"" : ", \"") + utf8(t) + "\"";
    return s;
}

// Load currents with the lower three labels they give and whether R3 is out of range.
struct Load {
    const wchar_t* iload;
    const wchar_t* r3;
    const wchar_t* p3;
    const wchar_t* rating;
    bool warns;
};

inline constexpr Load kLoads[] = {
    {L"1.5", L"0.833333333333333", L"1.875", L"3", false},
    {L"0.5", L"2.5", L"0.625", L"1", false},
    {L"0.1", L"12.5", L"0.125", L"0.25", false},
    {L"0.01", L"125", L"0.0125", L"0.125", false},
    {L"2", L"0.625", L"2.5", L"3", true},
    {L"0.005", L"250", L"0.00625", L"0.125", true},
};

struct PendrelWindow {
    explicit PendrelWindow(std::wstring_view args = {})
        : app(ui::programPath(L"pendrel.exe"), args) {}

    ui::App app;
    HWND main = app.waitMainWindow();
    // The window's DPI: the program lays its controls out at their table positions times
    // dpi / 96.
    int dpi = ui::windowDpi(main);
    int px(int pixels) const { return MulDiv(pixels, dpi, 96); }
    HWND uout = childAt(main, L"Edit", px(280), px(60));
    HWND r1 = childAt(main, L"ComboBox", px(275), px(90));
    HWND iload = childAt(main, L"Edit", px(275), px(275));
    HWND calc = childAt(main, L"Button", px(265), px(235));
    HWND about = childAt(main, L"Button", px(265), px(380));
    HWND exact = childAt(childAt(main, L"Static", px(242), px(178)), L"Button", px(1), px(0));
    HWND aboutPage = childAt(main, L"Button", px(5), px(36)); // created first: on top
    HWND designPage = GetWindow(aboutPage, GW_HWNDNEXT);      // the same rectangle
    HWND title = childAt(main, L"Static", 0, 0);
    HWND shade = childAt(title, L"Button", px(290), px(7));
    HWND minimize = childAt(title, L"Button", px(310), px(7));
    HWND close = childAt(title, L"Button", px(330), px(7));
    std::array<HWND, 6> labels{
        childAt(main, L"Static", px(275), px(115)), childAt(main, L"Static", px(275), px(135)),
        childAt(main, L"Static", px(280), px(155)), childAt(main, L"Static", px(280), px(300)),
        childAt(main, L"Static", px(290), px(325)), childAt(main, L"Static", px(300), px(345))};

    // All controls found, the start-up tick done (it turns the Iн min label from "Label" to "0")
    // and the window active.
    bool ready() const {
        for (HWND h : {main, uout, r1, iload, calc, exact, close})
            if (!h) return false;
        for (HWND h : labels)
            if (!h) return false;
        return ui::waitText(labels[2], L"0") && ui::activate(main);
    }

    Results results() const {
        Results r;
        for (size_t n = 0; n < labels.size(); ++n)
            r[n] = ui::text(labels[n]);
        return r;
    }

    // Overwrites the first `count` result labels with a mark that no calculation writes, so
    // that a wait for the expected texts sees only what the next calculation writes.
    void mark(size_t count = 6) const {
        for (size_t n = 0; n < count; ++n)
            ui::setText(labels[n], L"?");
    }

    // Sets Uout, picks an R1 entry and sets the load current. Typed, Uout goes in as a user
    // types it: real keystrokes into the emptied edit.
    enum class Uout { Set, Typed };
    bool enter(std::wstring_view u, int r1Entry, std::wstring_view i = L"1.5",
               Uout how = Uout::Set) const {
        const bool uoutIn = how == Uout::Typed ? ui::setText(uout, L"") && ui::typeText(uout, u) &&
                                                     ui::waitText(uout, u)
                                               : ui::setText(uout, u);
        return uoutIn && SendMessageW(r1, CB_SETCURSEL, r1Entry, 0) == r1Entry &&
               ui::setText(iload, i);
    }

    // Ticks or clears the exact-search check box with a real click.
    bool setExact(bool ticked) const {
        auto state = [&] { return SendMessageW(exact, BM_GETCHECK, 0, 0) == BST_CHECKED; };
        if (state() != ticked && !ui::click(exact)) return false;
        return ui::waitUntil([&] { return state() == ticked; });
    }

    ::testing::AssertionResult shows(const Results& expected, int ms = ui::kWait) const {
        Results seen;
        if (ui::waitUntil([&] { return (seen = results()) == expected; }, ms, 5))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the labels show " << show(seen) << " instead of " << show(expected);
    }
};

// Holds Enter down in the window (the program polls the key state every 50 ms) until `done` or
// for `ms`, then lets it go: read by the program, or by no one if the hold has ended it.
inline bool holdEnter(HWND focusTarget, const std::function<bool()>& done, int ms = ui::kWait) {
    if (!ui::focus(focusTarget) || !ui::keyDown(VK_RETURN)) return false;
    const bool ok =
        ui::waitUntil(done, ms, 5); // let go soon after: each 50 ms tick calculates again
    return (ui::keyUp(VK_RETURN) || !IsWindow(focusTarget)) && ok;
}

// Drags the window by its title 10 px right and 5 px down in each of `steps` steps, and runs
// `during` before the button goes up; true once the window stands where it was dragged.
inline bool dragTitle(const PendrelWindow& p, int steps, const std::function<void()>& during = {}) {
    RECT start;
    GetWindowRect(p.main, &start);
    const int x = start.left + 100, y = start.top + 18;
    bool moved = ui::moveMouse({x, y}) && ui::moveMouse({x, y}, MOUSEEVENTF_LEFTDOWN);
    for (int n = 1; moved && n <= steps; ++n)
        moved = ui::moveMouse({x + 10 * n, y + 5 * n});
    if (during) during();
    return ui::moveMouse({x + 10 * steps, y + 5 * steps}, MOUSEEVENTF_LEFTUP) && moved &&
           ui::waitUntil([&] {
               RECT r;
               GetWindowRect(p.main, &r);
               return r.left == start.left + 10 * steps && r.top == start.top + 5 * steps;
           });
}

} // namespace pendrel_test
