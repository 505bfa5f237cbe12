// Test support for every layer: a stand-in element that records what reaches it, a reporter that
// counts parse errors, and readable values in test failures.
#pragma once

#include "kinds.h"
#include "network.h"
#include "reporter.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace pendrel {

// Readable values in test failures.
inline void PrintTo(const TData& d, std::ostream* os) {
    static const char* const kinds[] = {"null", "int", "text", "real"};
    *os << kinds[static_cast<int>(d.kind)];
    if (!d.isNull()) *os << " " << d.toText();
}

} // namespace pendrel

namespace pendrel::test {

using ThreadId = std::thread::id;
inline ThreadId currentThread() {
    return std::this_thread::get_id();
}

// Points: event input doEvent, event output onOut, data output Out, data input In. Every event
// on doEvent is recorded with the thread it came on (readable from any thread), then `action`
// runs inside it. Out answers `value` (or nothing).
class Probe : public Element {
  public:
    struct Call {
        TData data;
        ThreadId thread;
    };

    struct Surface {
        static constexpr std::string_view kind = "Probe";
        static constexpr Points points{
            .eventIn = {"doEvent"}, .eventOut = {"onOut"}, .dataIn = {"In"}, .dataOut = {"Out"}};
    };
    static constexpr std::uint16_t doEvent = Surface::points.eventIn["doEvent"];
    static constexpr std::uint16_t onOut = Surface::points.eventOut["onOut"];
    static constexpr std::uint16_t Out = Surface::points.dataOut["Out"];
    static constexpr std::uint16_t In = Surface::points.dataIn["In"];

    // With a log, events and configure() are written to it as "role:value", "configure role".
    explicit Probe(std::vector<std::string>* log = nullptr) : log_(log) {
        declareSurface<Surface>();
    }

    void work(std::uint16_t, TData& data) override {
        {
            std::lock_guard lock(mutex_);
            calls_.push_back({data, currentThread()});
        }
        if (log_) log_->push_back(role() + ":" + data.toText());
        if (action) action(data);
    }
    void answer(std::uint16_t, TData& data) override {
        ++reads;
        if (answers) data = value;
    }
    void configure(const BuildContext&) override {
        if (log_)
            log_->push_back("configure " + role() + (eventLink(onOut).isSet() ? " linked" : ""));
    }

    std::vector<Call> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::size_t count() const { return calls().size(); }
    std::vector<TData> values() const {
        std::vector<TData> out;
        for (const Call& c : calls())
            out.push_back(c.data);
        return out;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }

    void send(const TData& data) const { fire(onOut, data); }
    // What In reads outside an event.
    TData read() const { return readValue(In); }
    using Element::readInt;
    using Element::readReal;
    using Element::readText;
    using Element::readValue;

    std::function<void(TData&)> action;
    TData value;
    bool answers = true; // false: leaves the reader's value as it was
    int reads = 0;

  private:
    std::vector<std::string>* log_;
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
};

// The core kinds plus Probe, whose instances write to `log`.
inline KindRegistry kindsWithProbe(std::vector<std::string>* log = nullptr) {
    KindRegistry kinds;
    registerCoreKinds(kinds);
    kinds.add("Probe", [log] { return std::make_unique<Probe>(log); });
    return kinds;
}

// Counts parse errors.
struct CountingReporter : ParseErrorReporter {
    int count = 0;
    void parseError() override { ++count; }
};

// Fires the event input `point` of `e` with `data`.
inline void fireIn(Element& e, std::string_view point, TData data = {}) {
    e.eventInput(*e.findPoint(PointKind::EventIn, point)).call(data);
}

// Reads the data output `point` of `e`.
inline TData readOut(Element& e, std::string_view point) {
    TData d;
    e.dataOutput(*e.findPoint(PointKind::DataOut, point)).call(d);
    return d;
}

} // namespace pendrel::test
