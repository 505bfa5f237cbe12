// Time of one doCalc: a single formula with two linked inputs, and the three formulas of the
// direct calculation in a chain, each next to the same arithmetic written in C++.
#include "kinds.h"
#include "mathparse.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace pendrel {
namespace {

Settings formula(const char* text, int resultType) {
    return {{"ArgCount", intValue(2)},
            {"MathStr", TData::fromText(text)},
            {"ResultType", intValue(resultType)}};
}

std::unique_ptr<Network> build(const Schema& schema) {
    KindRegistry kinds;
    registerCoreKinds(kinds);
    registerMathParse(kinds);
    return Network::build(schema, kinds);
}

void BM_DoCalc(benchmark::State& state) {
    Schema s;
    s.elements = {{"GetData_Uout", "GetData", {{"Data", textValue("12")}}},
                  {"GetData_R2Ideal", "GetData", {{"Data", realValue(8600)}}},
                  {"MathParse_Ratio", "MathParse", formula("(%1-0.000059*%2)/1.25-1", 1)}};
    s.data = {{"MathParse_Ratio", "X1", "GetData_Uout", "Var1"},
              {"MathParse_Ratio", "X2", "GetData_R2Ideal", "Var1"}};
    const auto net = build(s);
    Element& calc = net->at("MathParse_Ratio");
    for (auto _ : state) {
        TData d;
        calc.work(MathParse::doCalc, d);
        TData result;
        calc.answer(MathParse::Result, result);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_DoCalc);

void BM_DoCalcNative(benchmark::State& state) {
    const TData uout = textValue("12"), r2ideal = realValue(8600);
    for (auto _ : state) {
        const double result = (uout.toReal() - 0.000059 * r2ideal.toReal()) / 1.25 - 1;
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_DoCalcNative);

// Items: doCalc runs, three per chain.
void BM_DirectChain(benchmark::State& state) {
    Schema s;
    s.elements = {{"Hub_Direct", "Hub", {{"OutCount", intValue(3)}}},
                  {"GetData_Uout", "GetData", {{"Data", textValue("5")}}},
                  {"GetData_R1", "GetData", {{"Data", textValue("240")}}},
                  {"MathParse_R2Ideal", "MathParse", formula("(%1/1.25-1)*%2 ", 1)},
                  {"MathParse_Ratio", "MathParse", formula("(%1-0.000059*%2)/1.25-1", 1)},
                  {"MathParse_R2", "MathParse", formula("%1*%2", 0)}};
    s.events = {{"Hub_Direct", "onEvent1", "MathParse_R2Ideal", "doCalc"},
                {"Hub_Direct", "onEvent2", "MathParse_Ratio", "doCalc"},
                {"Hub_Direct", "onEvent3", "MathParse_R2", "doCalc"}};
    s.data = {{"MathParse_R2Ideal", "X1", "GetData_Uout", "Var1"},
              {"MathParse_R2Ideal", "X2", "GetData_R1", "Var1"},
              {"MathParse_Ratio", "X1", "GetData_Uout", "Var1"},
              {"MathParse_Ratio", "X2", "MathParse_R2Ideal", "Result"},
              {"MathParse_R2", "X1", "MathParse_Ratio", "Result"},
              {"MathParse_R2", "X2", "GetData_R1", "Var1"}};
    const auto net = build(s);
    Element& hub = net->at("Hub_Direct");
    Element& r2 = net->at("MathParse_R2");
    for (auto _ : state) {
        TData d;
        hub.work(0, d);
        TData result;
        r2.answer(MathParse::Result, result);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_DirectChain);

void BM_DirectChainNative(benchmark::State& state) {
    const TData uout = textValue("5"), r1 = textValue("240");
    for (auto _ : state) {
        const double r2ideal = (uout.toReal() / 1.25 - 1) * r1.toReal();
        const double ratio = (uout.toReal() - 0.000059 * r2ideal) / 1.25 - 1;
        const std::int32_t r2 = roundHalfEven32(ratio * r1.toReal());
        benchmark::DoNotOptimize(r2);
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_DirectChainNative);

} // namespace
} // namespace pendrel

BENCHMARK_MAIN();
