// Fuzz entry for the formula evaluator. Input: an optional first line of input values separated
// by "|" (each read by the lenient text-to-number rule, at most 16), then the formula text.
#include "evaluator.h"
#include "pendrel_test_support.h"
#include "tdata.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static pendrel::test::CountingReporter reporter;
    static pendrel::Evaluator evaluator(&reporter); // reused, as an element reuses its own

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
    return 0;
}
