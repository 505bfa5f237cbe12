// A stand-in element for the runtime's tests: records what reaches it and answers with a value.
#pragma once

#include "kinds.h"
#include "network.h"

#include <functional>
#include <ostream>
#include <string>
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

// Points: event input doIn, event output onOut, data output Out, data input In.
class Probe : public Element {
  public:
    enum : std::uint16_t { doIn = 0 };
    enum : std::uint16_t { onOut = 0 };
    enum : std::uint16_t { Out = 0 };
    enum : std::uint16_t { In = 0 };

    explicit Probe(std::vector<std::string>* log = nullptr) : log_(log) {
        addPoint(PointKind::EventIn, "doIn");
        addPoint(PointKind::EventOut, "onOut");
        addPoint(PointKind::DataOut, "Out");
        addPoint(PointKind::DataIn, "In");
    }

    void work(std::uint16_t, TData& data) override {
        got.push_back(data);
        if (log_) log_->push_back(role() + ":" + data.toText());
        if (onWork) onWork(data);
    }
    void answer(std::uint16_t, TData& data) override {
        ++reads;
        if (answers) data = value;
    }
    void configure(const BuildContext&) override {
        if (log_)
            log_->push_back("configure " + role() + (eventLink(onOut).isSet() ? " linked" : ""));
    }

    void send(const TData& data) const { fire(onOut, data); }
    using Element::readInt;
    using Element::readReal;
    using Element::readText;
    using Element::readValue;

    std::vector<TData> got;
    std::function<void(TData&)> onWork;
    TData value;
    bool answers = true; // false: leaves the reader's value as it was
    int reads = 0;

  private:
    std::vector<std::string>* log_;
};

// The core kinds plus Probe, whose instances write to `log`.
inline KindRegistry kindsWithProbe(std::vector<std::string>* log = nullptr) {
    KindRegistry kinds;
    registerCoreKinds(kinds);
    kinds.add("Probe", [log] { return std::make_unique<Probe>(log); });
    return kinds;
}

} // namespace pendrel::test
