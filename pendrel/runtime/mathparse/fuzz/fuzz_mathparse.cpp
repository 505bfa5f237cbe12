// Fuzz entry for the formula evaluator. Input: an optional first line of input values separated
// by "|" (each read by the lenient text-to-number rule, at most 16), then the formula text. The
// result must be finite, and the same when the values' texts are written into the formula
// beforehand: the evaluator reads a value's text apart from the formula's when it can (bound
// tokens) and the whole text otherwise, and the two must agree.
#include "evaluator.h"
#include "pendrel_test_support.h"
#include "tdata.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The formula with the text of values[k-1] over every "%k", k = 1, 2, ... in order, each search
// going on after the text it inserted.
std::string withValues(std::string_view formula, const std::vector<double>& values) {
    std::string text(formula);
    for (std::size_t k = 1; k <= values.size(); ++k) {
        const std::string placeholder = "%" + std::to_string(k),
                          value = pendrel::realToText(values[k - 1]);
        for (auto at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static pendrel::test::CountingReporter reporter;
    static pendrel::Evaluator evaluator(&reporter); // reused, as an element reuses its own
    static pendrel::Evaluator wholeText(&reporter);

    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<double> values;
    if (const auto eol = input.find('\n'); eol != std::string_view::npos) {
        std::string_view line = input.substr(0, eol);
        input.remove_prefix(eol + 1);
        while (values.size() < 16) {
            const auto bar = line.find('|');
            values.push_back(pendrel::textToReal(line.substr(0, bar)));
            if (bar == std::string_view::npos) break;
            line.remove_prefix(bar + 1);
        }
    }
    const double result = evaluator.calculate(input, values);
    if (!std::isfinite(result)) std::abort();
    const double read = wholeText.calculate(withValues(input, values), {});
    if (std::bit_cast<std::uint64_t>(read) != std::bit_cast<std::uint64_t>(result)) std::abort();
    return 0;
}
