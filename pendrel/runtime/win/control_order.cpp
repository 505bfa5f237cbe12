#include "control_order.h"

#include <algorithm>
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

} // namespace

void arrangeReadingOrder(const WindowTree& tree, HWND parent) {
    std::vector<Placed> windows; // in the window order, the topmost first
    for (const ChildWindow& c : tree) {
        if (c.parent != parent) continue;
        windows.push_back({c.hwnd, {}});
        GetWindowRect(c.hwnd, &windows.back().rect);
    }
    auto overlap = [&](size_t a, size_t b) {
        RECT common;
        return IntersectRect(&common, &windows[a].rect, &windows[b].rect) != FALSE;
    };
    // Each time the first window in reading order that no overlapping window above it still
    // waits for: the topmost waiting window always qualifies.
    const std::vector<size_t> reading = readingOrder(windows);
    std::vector<bool> placed(windows.size());
    std::vector<HWND> now; // the window order as it stands, the topmost first
    for (const Placed& w : windows)
        now.push_back(w.hwnd);
    const UINT noRedraw = IsWindowVisible(parent) ? 0 : SWP_NOREDRAW;
    HWND previous = HWND_TOP;
    for (size_t count = 0; count < windows.size(); ++count) {
        const size_t i = *std::find_if(reading.begin(), reading.end(), [&](size_t candidate) {
            if (placed[candidate]) return false;
            for (size_t above = 0; above < candidate; ++above)
                if (!placed[above] && overlap(above, candidate)) return false;
            return true;
        });
        placed[i] = true;
        HWND w = windows[i].hwnd;
        // Moved only when not right after the one before it already (the topmost has none:
        // HWND_TOP is null); each move is a round of messages and calls to the server.
        auto at = std::find(now.begin(), now.end(), w);
        if ((at == now.begin() ? HWND_TOP : *(at - 1)) != previous) {
            SetWindowPos(w, previous, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER | noRedraw);
            now.erase(at);
            now.insert(previous ? std::find(now.begin(), now.end(), previous) + 1 : now.begin(), w);
        }
        previous = w;
    }
    for (const Placed& w : windows)
        arrangeReadingOrder(tree, w.hwnd);
}

void arrangeReadingOrder(HWND parent) {
    arrangeReadingOrder(windowTree(parent), parent);
}

} // namespace pendrel::win
