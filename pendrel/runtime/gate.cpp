/*
 * Keeps the owning thread and its level count under a mutex that is locked only for the
 * bookkeeping, not for as long as a thread owns the gate. Each change of owner is announced, and
 * waiting threads then test their own condition again.
 */
#include "gate.h"

namespace pendrel {

namespace {
std::thread::id self() {
    return std::this_thread::get_id();
}
} // namespace

void Gate::enter() {
    std::unique_lock lock(mutex_);
    if (owner_ == self()) {
        ++levels_;
        return;
    }
    take(lock, 1);
}

void Gate::leave() {
    std::lock_guard lock(mutex_);
    if (owner_ != self()) return; // not held by the caller: nothing to give back
    if (--levels_ == 0) free();
}

void Gate::yield() {
    // The worker calls this at every loop test: nobody waiting is the common, lock-free case.
    if (waiting_.load() == 0) return;
    std::unique_lock lock(mutex_);
    // Asked again under the mutex: waiting_ changes only there, so a count above 0 now means a
    // thread is inside take.
    if (owner_ != self() || waiting_.load() == 0) return;
    const int levels = levels_;
    const std::uint64_t taken = takes_;
    free();
    // A free gate is not enough to go on, as this thread could take it back before the waiter
    // woke. With takes_ at 5 it waits for 6, then, in take, for the gate to be let go.
    while (takes_ == taken) // the waiting thread's turn
        waitForChange(lock);
    take(lock, levels);
}

int Gate::releaseAll() {
    std::lock_guard lock(mutex_);
    if (owner_ != self()) return 0;
    const int levels = levels_;
    free();
    return levels;
}

void Gate::reenter(int levels) {
    if (levels <= 0) return;
    std::unique_lock lock(mutex_);
    take(lock, levels);
}

bool Gate::held() const {
    std::lock_guard lock(mutex_);
    return owner_ == self();
}

void Gate::setWaiter(GateWaiter* waiter) {
    std::lock_guard lock(mutex_);
    waiter_ = waiter;
    waiterThread_ = waiter ? self() : std::thread::id{};
}

// Needs the mutex locked, and a caller that does not own the gate, since it waits until there is
// no owner.
void Gate::take(std::unique_lock<std::mutex>& lock, int levels) {
    if (owner_ != std::thread::id{}) {
        ++waiting_;
        while (owner_ != std::thread::id{})
            waitForChange(lock);
        --waiting_;
    }
    owner_ = self();
    levels_ = levels;
    ++takes_;
    changed();
}

void Gate::free() {
    owner_ = {};
    levels_ = 0;
    changed();
}

void Gate::waitForChange(std::unique_lock<std::mutex>& lock) {
    if (waiter_ && waiterThread_ == self()) {
        GateWaiter* waiter = waiter_;
        // Other threads need the mutex to change the gate, so it must not stay locked during the
        // wait.
        lock.unlock();
        waiter->wait(); // a change made meanwhile has woken it already
        lock.lock();
    } else {
        changed_.wait(lock);
    }
}

void Gate::changed() {
    changed_.notify_all();
    if (waiter_) waiter_->wake();
}

} // namespace pendrel
