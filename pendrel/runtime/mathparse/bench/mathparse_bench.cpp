// Time of one doCalc: a single formula with two linked inputs, next to the same arithmetic
// written in C++ (a whole calculation through the tables: network_bench).
#include "kinds.h"
#include "mathparse.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace pendrel {
namespace {

// ArgCount has to cover the placeholders in the text, here %1 and %2, fed by X1 and X2.
Settings formula(const char* text, int resultType) {
    return {{"ArgCount", intValue(2)},
            {"MathStr", TData::fromText(text)},
            {"ResultType", intValue(resultType)}};
}

// The registry ends with this call, while the network it built lives on in the caller.
std::unique_ptr<Network> build(const Schema& schema) {
    KindRegistry kinds;
    registerCoreKinds(kinds);
    registerMathParse(kinds);
    return Network::build(schema, kinds);
}

// Works out (12 - 0.000059 * 8600) / 1.25 - 1, about 8.194. Formula and inputs never change, so
// this is the time of a repeated calculation, not of a first one.
void BM_DoCalc(benchmark::State& state) {
    Schema s;
    s.elements = {{"GetData_Uout", "GetData", {{"Data", textValue("12")}}},
                  {"GetData_R2Ideal", "GetData", {{"Data", realValue(8600)}}},
                  {"MathParse_Ratio", "MathParse", formula("(%1-0.000059*%2)/1.25-1", 1)}};
    s.data = {{"MathParse_Ratio", "X1", "GetData_Uout", "Var1"},
              {"MathParse_Ratio", "X2", "GetData_R2Ideal", "Var1"}};
    const auto net = build(s);
    Element& calc = net->at("MathParse_Ratio");
    // Points are looked up by name before the loop to keep the search out of the timing.
    const auto doCalc = *calc.findPoint(PointKind::EventIn, "doCalc");
    const auto result = *calc.findPoint(PointKind::DataOut, "Result");
    for (auto _ : state) {
        TData d;
        calc.work(doCalc, d);
        TData value;
        calc.answer(result, value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_DoCalc);

void BM_DoCalcNative(benchmark::State& state) {
    // The same kinds as the linked inputs, so converting the text "12" is timed here too.
    const TData uout = textValue("12"), r2ideal = realValue(8600);
    for (auto _ : state) {
        const double result = (uout.toReal() - 0.000059 * r2ideal.toReal()) / 1.25 - 1;
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_DoCalcNative);

} // namespace
} // namespace pendrel

BENCHMARK_MAIN();
