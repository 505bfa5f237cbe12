#include "mathparse.h"

#include <memory>

namespace pendrel {

// The inputs follow ArgCount as the tables set it, before the links are made.
void MathParse::applySetting(std::string_view name, const TData& value) {
    Element::applySetting(name, value);
    if (name != "ArgCount") return;
    const std::int32_t n = value.toInt();
    if (n < 0 || n > 255)
        throw SchemaError("ArgCount of " + role() + " out of range: " + value.toText());
    setNumberedPoints(PointKind::DataIn, "X", static_cast<std::size_t>(n));
    inputs_.assign(static_cast<std::size_t>(n), 0.0);
}

void MathParse::configure(const BuildContext& context) {
    const auto s = settingsAs<Surface::Settings>();
    formula_ = s.mathStr;
    integerResult_ = s.resultType == 0;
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
    kinds.add<MathParse>();
}

} // namespace pendrel
