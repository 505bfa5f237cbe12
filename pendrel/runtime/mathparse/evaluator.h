// The formula language of MathParse: placeholder substitution and evaluation.
#pragma once

#include "reporter.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace pendrel {

// The working text holds at most this many characters before its end mark; a longer text is cut to
// this length after the substitution.
inline constexpr std::size_t maxFormulaLength = 65534;

// Groups and function calls nested deeper than this fail the whole evaluation.
inline constexpr int maxNestingDepth = 256;

// Evaluates formulas, telling `reporter` of every parse error (null: nobody). One evaluator must
// not be used by two threads at once; an evaluation started from inside a parse-error report (on
// the same thread) is safe.
class Evaluator {
  public:
    explicit Evaluator(ParseErrorReporter* reporter = nullptr) : reporter_(reporter) {}

    // Writes the text of values[k-1] over every "%k" (k = 1, 2, ... in order), then evaluates.
    // Returns 0 when the evaluation fails; never NaN or infinity.
    double calculate(std::string_view formula, std::span<const double> values);

  private:
    ParseErrorReporter* reporter_;
    std::string work_, scratch_; // kept between evaluations to save allocations
};

} // namespace pendrel
