// The network gate: the one lock that keeps the two threads of the program (the GUI thread and
// the search worker) from running the element network at the same time.
//
// A thread holds the gate while it runs the network: the GUI thread for each event that enters
// from a window message or a timer tick, the worker for the whole of its onExecute. The gate is
// recursive. The worker's loop offers it at every test (yield): when the other thread waits, it
// lets it in and goes on only after that thread is done, so a direct calculation runs between
// two search steps and its doStop is seen at the next test. A modal box or drag releases the
// gate completely while it is open and takes it back afterwards.
//
// A thread that must keep serving something while it waits (the GUI thread serves the messages
// the worker sends it) registers a GateWaiter; every other thread waits on a condition variable.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace pendrel {

class GateWaiter {
  public:
    virtual ~GateWaiter() = default;
    // Blocks until wake() was called (since the last return) or until it served something of
    // its own; returning early is harmless.
    virtual void wait() = 0;
    // Called by the gate, from any thread, whenever its state changes.
    virtual void wake() = 0;
};

class Gate {
  public:
    // Takes the gate, or one more level of it when the caller holds it already.
    void enter();
    // Gives back one level; the last level frees the gate.
    void leave();
    // At a safe point of a thread that holds the gate: when another thread waits for it, frees
    // the gate, waits until that thread has had it and let it go, and takes it back.
    void yield();
    // Frees the gate completely if the caller holds it; returns the levels held (0: none).
    int releaseAll();
    // Takes the gate back with the levels that releaseAll returned.
    void reenter(int levels);
    // Whether the calling thread holds the gate.
    bool held() const;
    // The calling thread waits through `waiter` from now on (null: the condition variable).
    void setWaiter(GateWaiter* waiter);

  private:
    void take(std::unique_lock<std::mutex>& lock, int levels);
    void free();
    void waitForChange(std::unique_lock<std::mutex>& lock);
    void changed();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::thread::id owner_; // none: free
    int levels_ = 0;
    std::uint64_t takes_ = 0;      // how often the gate was taken
    std::atomic<int> waiting_{0};  // threads waiting to take it
    GateWaiter* waiter_ = nullptr; // of waiterThread_
    std::thread::id waiterThread_;
};

// Holds the gate for a scope.
class GateLock {
  public:
    explicit GateLock(Gate& gate) : gate_(gate) { gate_.enter(); }
    ~GateLock() { gate_.leave(); }
    GateLock(const GateLock&) = delete;
    GateLock& operator=(const GateLock&) = delete;

  private:
    Gate& gate_;
};

// Frees the gate completely for a scope (a modal box or drag) if the caller holds it.
class GateRelease {
  public:
    explicit GateRelease(Gate& gate) : gate_(gate), levels_(gate.releaseAll()) {}
    ~GateRelease() { gate_.reenter(levels_); }
    GateRelease(const GateRelease&) = delete;
    GateRelease& operator=(const GateRelease&) = delete;

  private:
    Gate& gate_;
    int levels_;
};

} // namespace pendrel
