// Time of one direct calculation through the program's own tables (Calculate with Uout 5 V and
// R1 240 Ω: R2, then the current regulator's R3, its power and rating, written to the labels),
// next to the R2 arithmetic written in C++. The window and platform kinds are stand-ins.
#include "kinds.h"
#include "mathparse.h"
#include "shares.h"
#include "stand_in_kinds.h"

#include <benchmark/benchmark.h>

namespace pendrel {
namespace {

void BM_Calculate(benchmark::State& state) {
    KindRegistry kinds;
    registerCoreKinds(kinds);
    registerMathParse(kinds);
    test::Journal journal;
    test::addStandIns(kinds, journal);
    const auto net = Network::build(combine(allShares(), creationOrder()), kinds);
    net->get<test::TextInput>("Edit_Uout").text = "5";
    auto& calc = net->get<test::StandIn>("BitBtn_Calc");
    for (auto _ : state) {
        calc.fireOut("onClick");
        journal.clear();
    }
    if (net->get<test::RecordingLabel>("Label_R2Value").caption != "712")
        state.SkipWithError("the calculation did not give R2 = 712");
}
BENCHMARK(BM_Calculate);

void BM_R2Native(benchmark::State& state) {
    const TData uout = textValue("5"), r1 = textValue("240");
    for (auto _ : state) {
        const double r2ideal = (uout.toReal() / 1.25 - 1) * r1.toReal();
        const double ratio = (uout.toReal() - 0.000059 * r2ideal) / 1.25 - 1;
        const std::int32_t r2 = roundHalfEven32(ratio * r1.toReal());
        benchmark::DoNotOptimize(r2);
    }
}
BENCHMARK(BM_R2Native);

} // namespace
} // namespace pendrel

BENCHMARK_MAIN();
