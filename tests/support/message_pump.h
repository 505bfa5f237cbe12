// Waiting in a test whose own thread runs windows: its messages are dispatched meanwhile.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>

namespace test_support {

// Dispatches this thread's messages (timer ticks, a worker's requests, paints) until `done` holds
// or `ms` pass; returns done().
inline bool pumpUntil(const std::function<bool()>& done, int ms = 10000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return true;
}

} // namespace test_support
