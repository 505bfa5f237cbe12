#include "kinds.h"

#include "gate.h"

namespace pendrel {

namespace {

std::size_t countOf(const TData& value, std::string_view name) {
    const std::int32_t n = value.toInt();
    if (n < 0 || n > 0xFFFF)
        throw SchemaError(std::string(name) + " out of range: " + value.toText());
    return static_cast<std::size_t>(n);
}

template <class T> bool order(T a, T b, std::int32_t type) {
    switch (type) {
    case 0:
        return a == b;
    case 1:
        return a < b;
    case 2:
        return a > b;
    case 3:
        return a <= b;
    case 4:
        return a >= b;
    case 5:
        return a != b;
    }
    return false;
}

} // namespace

// Hub

Hub::Hub() {
    declareSetting("InCount", intValue(1));
    declareSetting("OutCount", intValue(1));
    setNumberedPoints(PointKind::EventIn, "doEvent", 1);
    setNumberedPoints(PointKind::EventOut, "onEvent", 1);
}

void Hub::applySetting(std::string_view name, const TData& value) {
    Element::applySetting(name, value);
    if (name == "InCount")
        setNumberedPoints(PointKind::EventIn, "doEvent", countOf(value, name));
    else if (name == "OutCount")
        setNumberedPoints(PointKind::EventOut, "onEvent", countOf(value, name));
}

void Hub::work(std::uint16_t, TData& data) {
    const auto outputs = pointCount(PointKind::EventOut);
    for (std::size_t n = 0; n < outputs; ++n)
        fire(static_cast<std::uint16_t>(n), data);
}

// DoData

DoData::DoData() {
    addPoint(PointKind::EventIn, "doData");
    addPoint(PointKind::EventOut, "onEventData");
    addPoint(PointKind::DataIn, "Data");
}

void DoData::work(std::uint16_t, TData&) {
    fire(onEventData, readValue(Data));
}

// GetData

GetData::GetData() {
    addPoint(PointKind::DataIn, "Data");
    declareSetting("OutCount", intValue(1));
    setNumberedPoints(PointKind::DataOut, "Var", 1);
}

void GetData::applySetting(std::string_view name, const TData& value) {
    Element::applySetting(name, value);
    if (name == "OutCount") setNumberedPoints(PointKind::DataOut, "Var", countOf(value, name));
}

void GetData::answer(std::uint16_t, TData& data) {
    if (const TLink& link = dataLink(Data); link.isSet())
        link.call(data);
    else if (const TData& preset = setting("Data"); !preset.isNull())
        data = preset;
}

// If_else

bool compareData(const TData& op1, const TData& op2, std::int32_t type) {
    switch (op1.kind) {
    case Kind::Null:
        return false;
    case Kind::Int:
        return order(op1.i, op2.toInt(), type);
    case Kind::Real:
        return order(op1.r, op2.toReal(), type);
    case Kind::Text:
        if (type == 0 || type == 5) return order<const std::string&>(op1.s, op2.toText(), type);
        return order(op1.s.size(), op2.toText().size(), type);
    }
    return false;
}

If_else::If_else() {
    addPoint(PointKind::EventIn, "doCompare");
    addPoint(PointKind::EventOut, "onTrue");
    addPoint(PointKind::EventOut, "onFalse");
    addPoint(PointKind::DataIn, "Op1");
    addPoint(PointKind::DataIn, "Op2");
    declareSetting("Type", intValue(0));
    declareSetting("DataMode", intValue(0));
}

void If_else::work(std::uint16_t, TData& data) {
    const std::int32_t mode = setting("DataMode").toInt();
    const TData incoming = data;
    TData offered = mode == 0 || mode == 2 ? data : TData::null();
    const TData op1 = readValue(Op1, offered);
    const TData op2 = readValue(Op2, offered);
    const bool result = compareData(op1, op2, setting("Type").toInt());
    fire(result ? onTrue : onFalse, mode == 1 || mode == 2 ? incoming : TData::null());
}

// Case

Case::Case() {
    addPoint(PointKind::EventIn, "doCase");
    addPoint(PointKind::EventOut, "onMatch");
    addPoint(PointKind::EventOut, "onElse");
    addPoint(PointKind::DataIn, "Value");
}

void Case::work(std::uint16_t, TData& data) {
    if (compareData(data, readValue(Value), 0))
        fire(onMatch, TData::null());
    else
        fire(onElse, data);
}

// For

For::For() {
    addPoint(PointKind::EventIn, "doFor");
    addPoint(PointKind::EventIn, "doStop");
    addPoint(PointKind::EventOut, "onEvent");
    addPoint(PointKind::DataIn, "Start");
    addPoint(PointKind::DataIn, "End");
    addPoint(PointKind::DataIn, "Step");
    addPoint(PointKind::DataOut, "Index");
    declareSetting("Start", intValue(0));
    declareSetting("End", intValue(10));
    declareSetting("Step", intValue(1));
}

void For::work(std::uint16_t in, TData& data) {
    if (in == doFor) {
        run(data);
    } else {
        index_ = readInt(End, data);
        stop_ = true;
    }
}

void For::run(TData& data) {
    stop_ = false;
    index_ = readInt(Start, data);
    std::int32_t end = readInt(End, data);
    const std::int32_t step = readInt(Step, data);
    if (step == 0) return;
    for (;;) {
        // A thread waiting for the network runs here, between two passes; its doStop counts.
        networkGate().yield();
        const std::int32_t i = index_;
        if (stop_.exchange(false) || (step > 0 ? i > end : i < end)) return;
        fire(onEvent, TData::fromInt(i));
        // doStop may have moved the index meanwhile; the stop request ends the loop anyway.
        const std::int64_t next = std::int64_t{index_} + step;
        if (next > INT32_MAX || next < INT32_MIN) return;
        index_ = static_cast<std::int32_t>(next);
        end = readInt(End);
    }
}

void For::answer(std::uint16_t, TData& data) {
    data = TData::fromInt(index_);
}

// Counter

Counter::Counter() {
    addPoint(PointKind::EventIn, "doNext");
    addPoint(PointKind::EventIn, "doReset");
    addPoint(PointKind::EventOut, "onNext");
    addPoint(PointKind::DataOut, "Count");
    declareSetting("Min", intValue(0));
    declareSetting("Max", intValue(10));
    declareSetting("Step", intValue(1));
    declareSetting("Direction", intValue(0));
}

std::int32_t Counter::start() const {
    return setting("Direction").toInt() == 0 ? setting("Min").toInt() : setting("Max").toInt();
}

void Counter::work(std::uint16_t in, TData&) {
    if (in == doReset || !started_) {
        value_ = start();
        started_ = true;
        if (in == doReset) return;
    }
    const std::int64_t step = setting("Step").toInt();
    const std::int32_t min = setting("Min").toInt(), max = setting("Max").toInt();
    std::int64_t v = value_ + (setting("Direction").toInt() == 0 ? step : -step);
    if (v > max)
        v = min;
    else if (v < min)
        v = max;
    value_ = static_cast<std::int32_t>(v);
    fire(onNext, TData::fromInt(value_));
}

void Counter::answer(std::uint16_t, TData& data) {
    data = TData::fromInt(value_);
}

// Memory

Memory::Memory() {
    addPoint(PointKind::EventIn, "doValue");
    addPoint(PointKind::EventIn, "doClear");
    addPoint(PointKind::EventOut, "onData");
    addPoint(PointKind::DataOut, "Value");
    declareSetting("Default");
}

void Memory::applySetting(std::string_view name, const TData& value) {
    Element::applySetting(name, value);
    if (name == "Default") value_ = value;
}

void Memory::work(std::uint16_t in, TData& data) {
    value_ = in == doValue ? data : setting("Default");
    fire(onData, value_);
}

void Memory::answer(std::uint16_t, TData& data) {
    data = value_;
}

// Containers

void EditMulti::setCounts(std::size_t work, std::size_t event, std::size_t data, std::size_t var) {
    setNumberedPoints(PointKind::EventOut, "doWork", work);
    setNumberedPoints(PointKind::EventIn, "onEvent", event);
    setNumberedPoints(PointKind::DataOut, "Data", data);
    setNumberedPoints(PointKind::DataIn, "Var", var);
}

void EditMulti::work(std::uint16_t in, TData& data) {
    if (container_) container_->fire(in, data);
}

void EditMulti::answer(std::uint16_t out, TData& data) {
    if (container_) container_->dataLink(out).call(data);
}

ChildContainer::ChildContainer() {
    for (const char* name : {"WorkCount", "EventCount", "DataCount", "VarCount"})
        declareSetting(name, intValue(0));
}

void ChildContainer::applySetting(std::string_view name, const TData& value) {
    Element::applySetting(name, value);
    if (name == "WorkCount")
        setNumberedPoints(PointKind::EventIn, "doWork", countOf(value, name));
    else if (name == "EventCount")
        setNumberedPoints(PointKind::EventOut, "onEvent", countOf(value, name));
    else if (name == "DataCount")
        setNumberedPoints(PointKind::DataIn, "Data", countOf(value, name));
    else if (name == "VarCount")
        setNumberedPoints(PointKind::DataOut, "Var", countOf(value, name));
}

void ChildContainer::setContent(const Schema& content) {
    schema_ = &content;
}

void ChildContainer::configure(const BuildContext& context) {
    if (!schema_) return;
    BuildOptions options{parent(), context.partial, [this](Element& e) {
                             auto* inner = dynamic_cast<EditMulti*>(&e);
                             if (!inner) return;
                             if (inner_) throw SchemaError(role() + " holds two EditMulti");
                             inner_ = inner;
                             inner->setCounts(
                                 pointCount(PointKind::EventIn), pointCount(PointKind::EventOut),
                                 pointCount(PointKind::DataIn), pointCount(PointKind::DataOut));
                             inner->joinContainer(this);
                         }};
    content_ = Network::build(*schema_, *context.kinds, options);
    if (!inner_) throw SchemaError(role() + " holds no EditMulti");
}

void ChildContainer::work(std::uint16_t in, TData& data) {
    if (inner_) inner_->fire(in, data);
}

void ChildContainer::answer(std::uint16_t out, TData& data) {
    if (inner_) inner_->dataLink(out).call(data);
}

// Registry

void registerCoreKinds(KindRegistry& kinds) {
    kinds.add("Hub", [] { return std::make_unique<Hub>(); });
    kinds.add("DoData", [] { return std::make_unique<DoData>(); });
    kinds.add("GetData", [] { return std::make_unique<GetData>(); });
    kinds.add("If_else", [] { return std::make_unique<If_else>(); });
    kinds.add("Case", [] { return std::make_unique<Case>(); });
    kinds.add("For", [] { return std::make_unique<For>(); });
    kinds.add("Counter", [] { return std::make_unique<Counter>(); });
    kinds.add("Memory", [] { return std::make_unique<Memory>(); });
    kinds.add("EditMulti", [] { return std::make_unique<EditMulti>(); });
    kinds.add("ChildPanel", [] { return std::make_unique<ChildPanel>(); });
    kinds.add("ChildGroupBox", [] { return std::make_unique<ChildGroupBox>(); });
}

} // namespace pendrel
