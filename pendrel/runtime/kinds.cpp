/*
 * Runs the routing, comparing, looping, counting, storing and nesting elements of a network. An
 * event reaches an element's work, which may read data inputs and fire event outputs; a reader
 * pulling a data output reaches answer, which fills the value passed in or leaves it alone. A
 * child container builds a network of its own, and it and the EditMulti inside hand events and
 * reads across to each other by point number.
 */
#include "kinds.h"

#include "gate.h"

namespace pendrel {

namespace {

template <class T> bool order(T a, T b, If_else::Comparison type) {
    switch (type) {
    case If_else::Equal:
        return a == b;
    case If_else::Less:
        return a < b;
    case If_else::Greater:
        return a > b;
    case If_else::LessOrEqual:
        return a <= b;
    case If_else::GreaterOrEqual:
        return a >= b;
    case If_else::NotEqual:
        return a != b;
    }
    return false;
}

} // namespace

// Hub

Hub::Hub() {
    declareSurface<Surface>();
    Hub::numberPoints();
}

void Hub::numberPoints() {
    const auto s = settingsAs<Surface::Settings>();
    setNumberedPoints(PointKind::EventIn, "doEvent", s.inCount.n);
    setNumberedPoints(PointKind::EventOut, "onEvent", s.outCount.n);
}

void Hub::work(std::uint16_t, TData& data) {
    const auto outputs = pointCount(PointKind::EventOut);
    for (std::size_t n = 0; n < outputs; ++n)
        fire(static_cast<std::uint16_t>(n), data);
}

// DoData

void DoData::work(std::uint16_t, TData&) {
    fire(onEventData_, readValue(data_));
}

// GetData

GetData::GetData() {
    declareSurface<Surface>();
    GetData::numberPoints();
}

void GetData::numberPoints() {
    setNumberedPoints(PointKind::DataOut, "Var", settingsAs<Surface::Settings>().outCount.n);
}

void GetData::answer(std::uint16_t, TData& data) {
    // A set link decides alone: if its source fills nothing, the setting is not tried. With
    // neither link nor setting, data stays as the reader passed it.
    if (const TLink& link = dataLink(data_); link.isSet())
        link.call(data);
    else if (!preset(data_).isNull())
        data = preset(data_);
}

// If_else

bool compareData(const TData& op1, const TData& op2, If_else::Comparison type) {
    switch (op1.kind) {
    case Kind::Null:
        // Null compares false under every type, so null is neither Equal nor NotEqual to null.
        return false;
    case Kind::Int:
        return order(op1.i, op2.toInt(), type);
    case Kind::Real:
        return order(op1.r, op2.toReal(), type);
    case Kind::Text:
        if (type == If_else::Equal || type == If_else::NotEqual)
            return order<const std::string&>(op1.s, op2.toText(), type);
        // "abc" against "zz" is Greater, since 3 > 2, although it comes first in the alphabet.
        return order(op1.s.size(), op2.toText().size(), type);
    }
    return false;
}

If_else::If_else() {
    declareSurface<Surface>();
}

void If_else::configure(const BuildContext&) {
    const auto s = settingsAs<Surface::Settings>();
    type_ = s.type;
    mode_ = s.dataMode;
}

void If_else::work(std::uint16_t, TData& data) {
    const TData incoming = data;
    // A read may take the offered value and leave null, so Op1 has first claim on it. Both
    // unlinked, incoming 9 and Op2 set to 4: Op1 gets 9, Op2 finds nothing offered and reads 4,
    // and Equal fires onFalse.
    TData offered = mode_ == OfferToOperands || mode_ == OfferAndPassOn ? data : TData::null();
    const TData op1 = readValue(op1_, offered);
    const TData op2 = readValue(op2_, offered);
    const bool result = compareData(op1, op2, type_);
    const bool passOn = mode_ == PassOn || mode_ == OfferAndPassOn;
    fire(result ? onTrue_ : onFalse_, passOn ? incoming : TData::null());
}

// Case

void Case::work(std::uint16_t, TData& data) {
    // The incoming value is the first operand, so its kind sets the rule, and a null one goes to
    // onElse even when Value is null.
    if (compareData(data, readValue(value_), If_else::Equal))
        fire(onMatch_, TData::null());
    else
        fire(onElse_, data);
}

// For

void For::configure(const BuildContext& context) {
    gate_ = context.gate;
}

void For::work(std::uint16_t in, TData& data) {
    if (in == doFor_) {
        run(data);
    } else {
        // The request first: a loop that sees the index moved sees the request too.
        stop_ = true;
        index_ = readInt(end_, data);
    }
}

void For::run(TData& data) {
    // Drops a stop request left from before, which would otherwise end this run at its first test.
    stop_ = false;
    // The three reads share one incoming value, and the first to take it uses it up. With the
    // default settings, no links and an incoming 3, Start (0) takes the 3 and the loop fires 3 to
    // 10.
    index_ = readInt(start_, data);
    std::int32_t end = readInt(end_, data);
    const std::int32_t step = readInt(step_, data);
    if (step == 0) return;
    for (;;) {
        // A thread waiting for the network runs here, between two passes; its doStop counts.
        gate_->yield();
        const std::int32_t i = index_;
        if (stop_.exchange(false) || (step > 0 ? i > end : i < end)) return;
        fire(onEvent_, TData::fromInt(i));
        // doStop may have moved the index meanwhile, in the pass or from another thread while
        // the step is worked out: the step goes in only over the index it was worked out from,
        // and the stop request ends the loop anyway.
        std::int32_t current = index_;
        // Worked out in 64 bits: with End at INT32_MAX the step past it does not fit the index,
        // and the loop ends here instead of wrapping round.
        const std::int64_t next = std::int64_t{current} + step;
        if (next > INT32_MAX || next < INT32_MIN) return;
        index_.compare_exchange_strong(current, static_cast<std::int32_t>(next));
        end = readInt(end_);
    }
}

// After a full run from 1 to 3 by 1 this gives 4, the index that failed the test.
void For::answer(std::uint16_t, TData& data) {
    data = TData::fromInt(index_);
}

// Counter

void Counter::configure(const BuildContext&) {
    const auto s = settingsAs<Surface::Settings>();
    min_ = s.min;
    max_ = s.max;
    step_ = s.step;
    up_ = s.direction == Up;
}

void Counter::work(std::uint16_t in, TData&) {
    // The first doNext sets the start and then steps as well: going up with Min 1 and Step 1 it
    // fires 2, not 1, just as after doReset.
    if (in == doReset_ || !started_) {
        value_ = start();
        started_ = true;
        if (in == doReset_) return;
    }
    // 64 bits keep the sum and the negated step from overflowing. A wrap drops the overshoot:
    // going up with Min 1, Max 10 and Step 4, 9 goes to 1, not 3.
    std::int64_t v = std::int64_t{value_} + (up_ ? step_ : -std::int64_t{step_});
    if (v > max_)
        v = min_;
    else if (v < min_)
        v = max_;
    value_ = static_cast<std::int32_t>(v);
    fire(onNext_, TData::fromInt(value_));
}

void Counter::answer(std::uint16_t, TData& data) {
    data = TData::fromInt(value_);
}

// Memory

void Memory::configure(const BuildContext&) {
    default_ = held_ = settingsAs<Surface::Settings>().defaultValue;
}

void Memory::work(std::uint16_t in, TData& data) {
    // Stored before firing, so an element that reads Value while handling onData gets the new one.
    held_ = in == doValue_ ? data : default_;
    fire(onData_, held_);
}

void Memory::answer(std::uint16_t, TData& data) {
    data = held_;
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
    // Goes straight to the link of the container's data input, so a setting of that input is not
    // read here.
    if (container_) container_->dataLink(out).call(data);
}

void ChildContainer::numberPoints() {
    const auto s = settingsAs<Surface::Settings>();
    setNumberedPoints(PointKind::EventIn, "doWork", s.workCount.n);
    setNumberedPoints(PointKind::EventOut, "onEvent", s.eventCount.n);
    setNumberedPoints(PointKind::DataIn, "Data", s.dataCount.n);
    setNumberedPoints(PointKind::DataOut, "Var", s.varCount.n);
}

void ChildContainer::setContent(const Schema& content) {
    schema_ = &content;
}

void ChildContainer::configure(const BuildContext& context) {
    if (!schema_) return;
    // Finds the EditMulti among the content's elements and gives it the container's counts crossed
    // over: two doWork inputs outside become two doWork outputs inside.
    const auto join = [this](Element& e) {
        auto* inner = dynamic_cast<EditMulti*>(&e);
        if (!inner) return;
        if (inner_) throw SchemaError(role() + " holds two EditMulti");
        inner_ = inner;
        inner->setCounts(pointCount(PointKind::EventIn), pointCount(PointKind::EventOut),
                         pointCount(PointKind::DataIn), pointCount(PointKind::DataOut));
        inner->joinContainer(this);
    };
    // The content gets the container's own gate, so a For inside it yields the same lock as the
    // loops outside.
    content_ = Network::build(*schema_, *context.kinds,
                              {.parent = parent(),
                               .partial = context.partial,
                               .created = join,
                               .reporter = context.reporter,
                               .gate = context.gate});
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
    kinds.add<Hub>();
    kinds.add<DoData>();
    kinds.add<GetData>();
    kinds.add<If_else>();
    kinds.add<Case>();
    kinds.add<For>();
    kinds.add<Counter>();
    kinds.add<Memory>();
    // These three are added by name, since their classes declare no kind in a Surface.
    kinds.add("EditMulti", [] { return std::make_unique<EditMulti>(); });
    kinds.add("ChildPanel", [] { return std::make_unique<ChildPanel>(); });
    kinds.add("ChildGroupBox", [] { return std::make_unique<ChildGroupBox>(); });
}

} // namespace pendrel
