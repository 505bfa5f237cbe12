// Waiting in a test for what another thread or program does: polls `done` with a short sleep
// until it holds or `ms` have passed; the last call decides. Portable.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

inline bool eventually(const std::function<bool()>& done, int ms = 10000, int pollMs = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
    }
    return done();
}
