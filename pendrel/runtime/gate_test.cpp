#include "gate.h"

#include "eventually.h"
#include "kinds.h"
#include "network.h"
#include "pendrel_test_support.h"
#include "row_settings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <thread>

namespace pendrel {
namespace {

using tables::number;
using tables::operator+;

using namespace std::chrono_literals;

TEST(Gate, LevelsReleaseAllAndReenter) {
    Gate gate;
    gate.enter();
    gate.enter();
    std::atomic<bool> otherIn = false;
    std::thread other([&] {
        GateLock hold(gate);
        otherIn = true;
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(otherIn) << "the gate let a second thread in";

    EXPECT_EQ(gate.releaseAll(), 2);
    EXPECT_FALSE(gate.held());
    EXPECT_TRUE(eventually([&] { return otherIn.load(); }));
    gate.reenter(2);
    other.join();
    gate.leave();
    EXPECT_TRUE(gate.held()) << "one level is left";
    gate.leave();
    EXPECT_FALSE(gate.held());
    EXPECT_EQ(gate.releaseAll(), 0);
    gate.leave(); // not held: nothing happens

    std::thread again([&] { GateLock hold(gate); });
    again.join(); // free again
}

// A box or a drag opened while one level is held frees the gate while it is open and holds it again
// when it closes.
TEST(Gate, OneLevelReleasedForABoxIsHeldAgainAfterIt) {
    Gate gate;
    std::atomic<int> othersIn = 0;
    const auto other = [&] {
        GateLock hold(gate);
        ++othersIn;
    };
    gate.enter();
    std::thread during;
    {
        GateRelease box(gate);
        EXPECT_FALSE(gate.held());
        during = std::thread(other);
        EXPECT_TRUE(eventually([&] { return othersIn == 1; })) << "the box did not free the gate";
    }
    during.join();
    EXPECT_TRUE(gate.held()) << "the level released for the box was not taken back";
    std::thread after(other);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(othersIn, 1) << "another thread got in after the box closed";
    gate.leave();
    after.join();
    EXPECT_EQ(othersIn, 2);
    EXPECT_FALSE(gate.held());
}

TEST(Gate, YieldLetsAWaiterInBetweenTwoSteps) {
    Gate gate;
    std::atomic<int> steps = 0;
    std::atomic<bool> inStep = false, stop = false, stepWhileHeld = false;
    constexpr int kMaxSteps = 20'000'000;
    std::thread worker([&] {
        GateLock hold(gate);
        gate.yield(); // nobody waits: it keeps the gate
        EXPECT_TRUE(gate.held());
        while (steps < kMaxSteps) {
            gate.yield();
            if (stop) break;
            inStep = true;
            ++steps;
            inStep = false;
        }
    });
    ASSERT_TRUE(eventually([&] { return steps > 100; }));
    {
        GateLock hold(gate);
        EXPECT_FALSE(inStep);
        const int seen = steps;
        std::this_thread::sleep_for(30ms);
        stepWhileHeld = steps != seen;
        stop = true;
    }
    worker.join();
    EXPECT_FALSE(stepWhileHeld) << "the worker ran on while the other thread held the gate";
    EXPECT_LT(steps, kMaxSteps) << "the waiter got in only after the loop";
}

// Stands in for the GUI thread's wait: serves the requests that another thread "sends" it while
// it waits, as a GUI thread serves sent messages.
class ServingWaiter : public GateWaiter {
  public:
    void wait() override {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return woken_ || !requests_.empty(); });
        woken_ = false;
        while (!requests_.empty()) {
            auto request = std::move(requests_.front());
            requests_.pop_front();
            lock.unlock();
            request();
            lock.lock();
        }
    }
    void wake() override {
        std::lock_guard lock(mutex_);
        woken_ = true;
        changed_.notify_all();
    }
    // Runs `f` on the waiting thread and waits for it (up to 10 s); false on timeout.
    bool send(std::function<void()> f) {
        std::atomic<bool> done = false;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back([&, f] {
                f();
                done = true;
            });
            changed_.notify_all();
        }
        return eventually([&] { return done.load(); });
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> requests_;
    bool woken_ = false;
};

TEST(Gate, AWaiterThatServesRequestsCannotBeDeadlocked) {
    Gate gate;
    ServingWaiter waiter;
    gate.setWaiter(&waiter);
    const auto gui = std::this_thread::get_id();
    std::atomic<bool> workerIn = false, served = false;
    std::thread::id servedOn;
    std::thread worker([&] {
        GateLock hold(gate);
        workerIn = true;
        std::this_thread::sleep_for(50ms); // the GUI thread is waiting for the gate by now
        served = waiter.send([&] { servedOn = std::this_thread::get_id(); });
    });
    ASSERT_TRUE(eventually([&] { return workerIn.load(); }));
    gate.enter();
    EXPECT_TRUE(gate.held());
    gate.leave();
    worker.join();
    gate.setWaiter(nullptr);
    EXPECT_TRUE(served) << "the waiting thread did not serve the request";
    EXPECT_EQ(servedOn, gui);
}

// A waiter that notes every thread that waits through it; a wait that no wake() ends within 5 s
// is noted too, and given up (returning early is harmless), so a fault cannot hang a test.
class NotingWaiter : public GateWaiter {
  public:
    explicit NotingWaiter(std::thread::id owner) : owner_(owner) {}
    void wait() override {
        std::unique_lock lock(mutex_);
        ++waits;
        if (std::this_thread::get_id() != owner_) ++strangers;
        if (!changed_.wait_for(lock, 5s, [&] { return woken_; })) ++stalls;
        woken_ = false;
    }
    void wake() override {
        std::lock_guard lock(mutex_);
        woken_ = true;
        changed_.notify_all();
    }
    bool clean() {
        std::lock_guard lock(mutex_);
        return strangers == 0 && stalls == 0;
    }
    int waits = 0, strangers = 0, stalls = 0; // under mutex_ while threads run

  private:
    std::thread::id owner_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool woken_ = false;
};

// The GUI thread waits through its waiter while the search worker yields at every step and waits
// on the condition variable: both waiting in the one waiter, one would take the other's wake-up
// and both would stall (the window would freeze at Calculate, Enter or Close during a search).
TEST(Gate, OnlyTheThreadThatRegisteredAWaiterWaitsThroughIt) {
    Gate gate;
    NotingWaiter waiter(std::this_thread::get_id());
    gate.setWaiter(&waiter);
    std::atomic<bool> workerIn = false, stop = false;
    std::thread worker([&] {
        GateLock hold(gate);
        workerIn = true;
        while (!stop)
            gate.yield();
    });
    ASSERT_TRUE(eventually([&] { return workerIn.load(); }));
    int turns = 0;
    for (; turns < 2000 && waiter.clean(); ++turns)
        GateLock hold(gate);
    stop = true;
    worker.join();
    gate.setWaiter(nullptr);
    EXPECT_EQ(turns, 2000);
    EXPECT_EQ(waiter.strangers, 0) << "another thread waited in this thread's waiter";
    EXPECT_EQ(waiter.stalls, 0) << "a wait in the waiter was never woken";
    EXPECT_GT(waiter.waits, 0) << "this thread never waited for the worker";
}

// A search loop on a worker that holds the network gate, and a "direct calculation" on this
// thread that stops the loop and resets the counter: the two never run at once (a data race here
// shows under ThreadSanitizer), and the loop ends at its next test.
TEST(Gate, ForLoopOnAWorkerEndsAtTheTestAfterAStopFromTheOtherThread) {
    KindRegistry kinds;
    registerCoreKinds(kinds);
    Schema schema{
        .elements = {{"For_Search", "For",
                      number("Start", 1) + number("End", 10'000'000) + number("Step", 1)},
                     {"Counter_R2", "Counter",
                      number("Min", 1) + number("Max", 100'000'000) + number("Step", 1)}},
        .events = {{"For_Search", "onEvent", "Counter_R2", "doNext"}},
    };
    Gate gate;
    auto net = Network::build(schema, kinds, {.gate = &gate});
    Element& loop = net->at("For_Search");
    Element& counter = net->at("Counter_R2");
    auto count = [&] { return test::readOut(counter, "Count").toInt(); };

    std::thread worker([&] {
        GateLock hold(gate);
        test::fireIn(loop, "doFor");
    });
    ASSERT_TRUE(eventually([&] {
        GateLock hold(gate);
        return count() > 1000;
    }));
    int stoppedAt = 0;
    {
        GateLock hold(gate);
        stoppedAt = count();
        test::fireIn(loop, "doStop");
        test::fireIn(counter, "doReset");
    }
    worker.join();
    EXPECT_LT(stoppedAt, 10'000'000) << "this thread got in only after the loop";
    EXPECT_EQ(count(), 1) << "a step ran after the stop";
}

} // namespace
} // namespace pendrel
