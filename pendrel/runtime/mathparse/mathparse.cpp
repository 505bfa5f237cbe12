#include "mathparse.h"

#include <memory>

namespace pendrel {

MathParse::MathParse() {
    declareSetting("MathStr", TData::fromText({}));
    declareSetting("ArgCount", intValue(0));
    declareSetting("ResultType", intValue(0));
}

void MathParse::applySetting(std::string_view name, const TData& value) {
    Element::applySetting(name, value);
    if (name == "MathStr") {
        formula_ = value.toText();
    } else if (name == "ResultType") {
        integerResult_ = value.toInt() == 0;
    } else if (name == "ArgCount") {
        const std::int32_t n = value.toInt();
        if (n < 0 || n > 255)
            throw SchemaError("ArgCount of " + role() + " out of range: " + value.toText());
        setNumberedPoints(PointKind::DataIn, "X", static_cast<std::size_t>(n));
        inputs_.assign(static_cast<std::size_t>(n), 0.0);
    }
}

void MathParse::configure(const BuildContext& context) {
    evaluator_ = Evaluator(context.reporter);
}

void MathParse::work(std::uint16_t, TData& data) {
    for (std::size_t k = 0; k < inputs_.size(); ++k)
        inputs_[k] = readReal(static_cast<std::uint16_t>(k), data);
    stored_ = evaluator_.calculate(formula_, inputs_);
    fire(onResult_, result());
}

void MathParse::answer(std::uint16_t, TData& data) {
    data = result();
}

TData MathParse::result() const {
    return integerResult_ ? TData::fromInt(roundHalfEven32(stored_)) : TData::fromReal(stored_);
}

void registerMathParse(KindRegistry& kinds) {
    kinds.add("MathParse", [] { return std::make_unique<MathParse>(); });
}

} // namespace pendrel
