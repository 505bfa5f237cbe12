/*
 * Reads the inputs into one vector, evaluates the formula over them and keeps the result, which
 * later reads convert without evaluating again.
 */
#include "mathparse.h"

#include <memory>

namespace pendrel {

void MathParse::numberPoints() {
    const auto n = static_cast<std::size_t>(settingsAs<Surface::Settings>().argCount.n);
    setNumberedPoints(PointKind::DataIn, "X", n);
    inputs_.assign(n, 0.0);
}

void MathParse::configure(const BuildContext& context) {
    const auto s = settingsAs<Surface::Settings>();
    formula_ = s.mathStr;
    integerResult_ = s.resultType == 0;
    evaluator_ = Evaluator(context.reporter);
}

void MathParse::work(std::uint16_t, TData& data) {
    // Input k, counted from 0, supplies the value of "%(k+1)".
    for (std::size_t k = 0; k < inputs_.size(); ++k)
        inputs_[k] = readReal(static_cast<std::uint16_t>(k), data);
    stored_ = evaluator_.calculate(formula_, inputs_);
    // Stored before firing, so a read of the result during the event gets the new value.
    fire(onResult_, result());
}

void MathParse::answer(std::uint16_t, TData& data) {
    data = result();
}

TData MathParse::result() const {
    // Halves go to even: 2.5 leaves as 2.
    return integerResult_ ? TData::fromInt(roundHalfEven32(stored_)) : TData::fromReal(stored_);
}

void registerMathParse(KindRegistry& kinds) {
    kinds.add<MathParse>();
}

} // namespace pendrel
