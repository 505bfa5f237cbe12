// The element kind MathParse: a formula with placeholders %1 … %n over the data inputs X1 … Xn.
#pragma once

#include "element.h"
#include "evaluator.h"
#include "network.h"

#include <string>
#include <vector>

namespace pendrel {

// Settings: MathStr (the formula text), ArgCount (0 … 255: creates X1 … Xn), ResultType (0:
// results leave as 32-bit integers, rounded halves to even; otherwise as reals).
// doCalc reads X1 … Xn as reals (the first unlinked input takes the incoming value), evaluates,
// stores the result (0 after a failure) and fires onResult once. Result reads the stored result
// (0 before the first doCalc). Parse errors go to the build's reporter.
class MathParse : public Element {
  public:
    struct Surface {
        static constexpr std::string_view kind = "MathParse";
        static constexpr Points points{
            .eventIn = {"doCalc"}, .eventOut = {"onResult"}, .dataOut = {"Result"}}; // and X1 …
        struct Settings {
            std::string mathStr;
            PointCount argCount{0, 255};
            std::int32_t resultType = 0;
            void fields(FieldVisitor& f) {
                f("MathStr", mathStr);
                f("ArgCount", argCount);
                f("ResultType", resultType);
            }
        };
    };
    MathParse() { declareSurface<Surface>(); }
    void numberPoints() override;
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;

  private:
    TData result() const;

    static constexpr auto onResult_ = Surface::points.eventOut["onResult"];
    std::string formula_;
    bool integerResult_ = true;
    std::vector<double> inputs_;
    double stored_ = 0;
    Evaluator evaluator_;
};

void registerMathParse(KindRegistry& kinds);

} // namespace pendrel
