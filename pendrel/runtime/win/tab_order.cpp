#include "tab_order.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "control.h"

namespace pendrel::win {

namespace {
using TabStops = std::vector<std::pair<int, HWND>>;

BOOL CALLBACK addTabStop(HWND hwnd, LPARAM stops) {
    Control* c = Control::from(hwnd);
    if (c && c->tabPosition() > 0 && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd))
        reinterpret_cast<TabStops*>(stops)->emplace_back(c->tabPosition(), hwnd);
    return TRUE;
}
} // namespace

void moveFocus(HWND root, bool forward) {
    TabStops stops;
    EnumChildWindows(root, addTabStop, reinterpret_cast<LPARAM>(&stops));
    if (stops.empty()) return;
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    HWND focus = GetFocus();
    auto it = std::find_if(stops.begin(), stops.end(), [&](const auto& s) {
        return s.second == focus || IsChild(s.second, focus);
    });
    size_t n = stops.size(), next;
    if (it == stops.end())
        next = forward ? 0 : n - 1;
    else
        next = (static_cast<size_t>(it - stops.begin()) + (forward ? 1 : n - 1)) % n;
    HWND target = stops[next].second;
    SetFocus(target);
    // Typing then replaces the text; a click leaves the caret where it lands.
    if (SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(target, EM_SETSEL, 0, -1);
}

namespace {

struct Placed {
    HWND hwnd;
    RECT rect; // screen coordinates
};

// Each one's vertical middle lies within the other's height.
bool sameRow(const RECT& a, const RECT& b) {
    const LONG middleA = (a.top + a.bottom) / 2, middleB = (b.top + b.bottom) / 2;
    return middleA >= b.top && middleA < b.bottom && middleB >= a.top && middleB < a.bottom;
}

// The indexes of `windows` in reading order: rows in the order of their topmost window, each
// row from the left.
std::vector<size_t> readingOrder(const std::vector<Placed>& windows) {
    std::vector<size_t> byTop(windows.size());
    for (size_t i = 0; i < byTop.size(); ++i)
        byTop[i] = i;
    auto rect = [&](size_t i) -> const RECT& { return windows[i].rect; };
    std::stable_sort(byTop.begin(), byTop.end(), [&](size_t a, size_t b) {
        return std::pair(rect(a).top, rect(a).left) < std::pair(rect(b).top, rect(b).left);
    });
    std::vector<std::vector<size_t>> rows;
    for (size_t i : byTop) {
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const auto& r) { return sameRow(rect(r.front()), rect(i)); });
        if (row == rows.end())
            rows.push_back({i});
        else
            row->push_back(i);
    }
    std::vector<size_t> order;
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(),
                         [&](size_t a, size_t b) { return rect(a).left < rect(b).left; });
        order.insert(order.end(), row.begin(), row.end());
    }
    return order;
}

// Marks a longest subsequence of `values` that rises.
std::vector<bool> longestRising(const std::vector<size_t>& values) {
    std::vector<size_t> tails; // per length, the index of the smallest last value
    std::vector<size_t> before(values.size(), SIZE_MAX); // the index before it in its subsequence
    for (size_t n = 0; n < values.size(); ++n) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), values[n],
                                         [&](size_t index, size_t v) { return values[index] < v; });
        if (at != tails.begin()) before[n] = *(at - 1);
        if (at == tails.end())
            tails.push_back(n);
        else
            *at = n;
    }
    std::vector<bool> marked(values.size());
    for (size_t n = tails.empty() ? SIZE_MAX : tails.back(); n != SIZE_MAX; n = before[n])
        marked[n] = true;
    return marked;
}

} // namespace

void arrangeReadingOrder(const WindowTree& tree, HWND parent) {
    const auto children = tree.find(parent);
    if (children == tree.end()) return;
    std::vector<Placed> windows; // in the window order, the topmost first
    for (HWND c : children->second) {
        windows.push_back({c, {}});
        GetWindowRect(c, &windows.back().rect);
    }
    auto overlap = [&](size_t a, size_t b) {
        RECT common;
        return IntersectRect(&common, &windows[a].rect, &windows[b].rect) != FALSE;
    };
    // Each time the first window in reading order that no overlapping window above it still
    // waits for: the topmost waiting window always qualifies.
    const std::vector<size_t> reading = readingOrder(windows);
    std::vector<bool> placed(windows.size());
    std::vector<size_t> order; // the new window order, topmost first
    for (size_t count = 0; count < windows.size(); ++count) {
        const size_t i = *std::find_if(reading.begin(), reading.end(), [&](size_t candidate) {
            if (placed[candidate]) return false;
            for (size_t above = 0; above < candidate; ++above)
                if (!placed[above] && overlap(above, candidate)) return false;
            return true;
        });
        placed[i] = true;
        order.push_back(i);
    }
    // Every move is a round of messages and server calls: the most windows that already follow
    // the new order stay; each other one is put right after the window before it in that order,
    // topmost first, which by then stands where it belongs.
    const std::vector<bool> stays = longestRising(order);
    const UINT noRedraw = IsWindowVisible(parent) ? 0 : SWP_NOREDRAW;
    for (size_t n = 0; n < order.size(); ++n) {
        if (stays[n]) continue;
        SetWindowPos(windows[order[n]].hwnd, n ? windows[order[n - 1]].hwnd : HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER | noRedraw);
    }
    for (const Placed& w : windows)
        arrangeReadingOrder(tree, w.hwnd);
}

void arrangeReadingOrder(HWND parent) {
    arrangeReadingOrder(windowTree(parent), parent);
}

} // namespace pendrel::win
