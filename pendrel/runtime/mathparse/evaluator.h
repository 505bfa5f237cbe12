// The formula language of MathParse: placeholder substitution and evaluation.
#pragma once

#include "reporter.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pendrel {

// The working text holds at most this many characters before its end mark; a longer text is cut to
// this length after the substitution.
inline constexpr std::size_t maxFormulaLength = 65534;

// Groups and function calls nested deeper than this fail the whole evaluation.
inline constexpr int maxNestingDepth = 256;

// A token of the working text (the evaluator's own). `sign`: an operator's character or a
// bracket's, 0 for a sign followed by "=" (a bracket that matches no bracket); `word`: which known
// name a name is; `slot`: the input whose value a placeholder stands for.
struct Lexeme {
    enum Token : std::uint8_t { End, Name, Real, Whole, Bracket, Operator, Slot };
    Token token = End;
    char sign = 0;
    std::uint8_t word = 0;
    std::uint8_t slot = 0;
    double number = 0;
};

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
    bool readTemplate(std::string_view formula, std::span<const double> values);
    bool fromTemplate(std::span<const double> values, std::vector<Lexeme>& tokens);

    ParseErrorReporter* reporter_;
    std::string work_, scratch_; // kept between evaluations to save allocations
    std::vector<Lexeme> tokens_;
    // The last formula and its number of values, read into tokens once with each placeholder a
    // slot, if no value's text can join the text around it (templateOk_); the template's length
    // in characters, without the placeholders.
    std::string formula_;
    std::size_t count_ = 0;
    bool templateOk_ = false;
    std::vector<Lexeme> template_;
    std::size_t templateLength_ = 0;
    // Each value's last tokens (an optional "-" and the number) and the length of its text: a
    // value that comes again is not written and read again.
    struct ValueTokens {
        std::uint64_t bits = 0;
        std::size_t length = 0; // 0: none yet
        std::size_t count = 0;
        Lexeme tokens[2];
    };
    std::vector<ValueTokens> valueTokens_;
};

} // namespace pendrel
