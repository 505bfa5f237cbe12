#include "evaluator.h"
#include "pendrel_test_support.h"
#include "tdata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <string>
#include <vector>

namespace pendrel {
namespace {

using test::CountingReporter;

struct Case {
    std::string formula;
    std::vector<double> values;
    double expected;
    int messages = 0;
};

std::string repeat(int n, const std::string& s) {
    std::string r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

std::ostream& operator<<(std::ostream& os, const Case& c) {
    os << '"' << c.formula << "\" with {";
    for (double v : c.values)
        os << v << ' ';
    return os << '}';
}

class EvaluatorTest : public ::testing::Test {
  protected:
    // Exact comparison of the value (printed with 17 digits) and of the number of messages.
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            reporter.count = 0;
            const double got = evaluator.calculate(c.formula, c.values);
            EXPECT_EQ(got, c.expected) << ::testing::PrintToString(c) << std::setprecision(17)
                                       << ": got " << got << ", expected " << c.expected;
            EXPECT_EQ(reporter.count, c.messages) << ::testing::PrintToString(c);
        }
    }

    CountingReporter reporter;
    Evaluator evaluator{&reporter};
};

TEST_F(EvaluatorTest, WorkedExamples) {
    check({
        {"(%1/%2)*1000", {12, 1240}, 9.67741935483871},
        {"(%1-0.000059*%2)/1.25-1", {12, 8600}, (12 - 0.000059 * 8600) / 1.25 - 1},
        {"(%1/1.25-1)*%2 ", {5, 240}, 720},
        {"%1*%2", {3.5, 2}, 7},
    });
    EXPECT_EQ(realToText(evaluator.calculate("(%1-0.000059*%2)/1.25-1", {{12.0, 8600.0}})),
              "8.19408");
}

TEST_F(EvaluatorTest, Arithmetic) {
    check({
        {"5/0", {}, 0},
        {"0/0", {}, 0},
        {"2^3^2", {}, 64},
        {"-2^2", {}, 4},
        {"2^-2", {}, 0.25},
        {"2^0.5", {}, 1.4142135623730951},
        {"0^0", {}, 1},
        {"0^3", {}, 0},
        {"(-2)^3", {}, -8},
        {"2^31", {}, 2147483648.0},
        {"10^-3", {}, 1 / 1000.0},
        {"1+2*3-4/8", {}, 6.5},
        {"2*3^2", {}, 18},
        {"-(2+3)*+2", {}, -10},
        {"10--2", {}, 12},
        {"7 div 2", {}, 3},
        {"-7 div 2", {}, -3},
        {"-7 mod 2", {}, -1},
        {"7 MOD -2", {}, 1},
        {"7.5 div 2", {}, 4},
        {"6.5 div 1", {}, 6},
        {"2.5 Div 1", {}, 2},
        {"-9223372036854775808.0 div -1", {}, 9223372036854775808.0},
        {"-9223372036854775808.0 mod -1", {}, 0},
    });
}

TEST_F(EvaluatorTest, NamesAndFunctions) {
    check({
        {"pi", {}, 3.141592653589793},
        {"PI", {}, 3.141592653589793},
        {"e", {}, 2.718281828459045},
        {"ln(e)", {}, 1},
        {"ln(0)", {}, 0},
        {"ln(-3)", {}, 0},
        {"sqrt(16)", {}, 4},
        {"cos(0)", {}, 1},
        {"SIN(0)", {}, 0},
        {"tg(0)", {}, 0},
        {"ctg(1)", {}, 1 / std::tan(1.0)},
        {"arcsin(1)", {}, 1.5707963267948966},
        {"arcsin(-1)", {}, -1.5707963267948966},
        {"arccos(-1)", {}, 3.141592653589793},
        {"arccos(1)", {}, 0},
        {"sqrt(sqrt(16))*2", {}, 4},
    });
}

// sin, cos, tg, ln and sqrt against <cmath>, on the value that the placeholder text carries.
TEST_F(EvaluatorTest, FunctionsMatchTheLibrary) {
    struct Fn {
        const char* name;
        double (*f)(double);
    };
    const Fn fns[] = {{"sin", [](double x) { return std::sin(x); }},
                      {"cos", [](double x) { return std::cos(x); }},
                      {"tg", [](double x) { return std::tan(x); }},
                      {"ln", [](double x) { return std::log(x); }},
                      {"sqrt", [](double x) { return std::sqrt(x); }}};
    for (const Fn& fn : fns) {
        for (double x = 0.001; x < 1000; x *= 1.7) {
            const double written = evaluator.calculate("%1", {{x}});
            const std::string formula = std::string(fn.name) + "(%1)";
            EXPECT_EQ(evaluator.calculate(formula, {{x}}), fn.f(written)) << formula << " x=" << x;
        }
    }
    EXPECT_EQ(reporter.count, 0);
}

TEST_F(EvaluatorTest, Tokens) {
    check({
        {" \t2 +\t3 ", {}, 5},
        {"2\r\n+3", {}, 5},
        {"1,5*2", {}, 3},
        {"5.*2", {}, 10},
        {"5,", {}, 5},
        {".5", {}, 5},
        {"1.5.5", {}, 1.5},
        {"2.5e3", {}, 2.5}, // no exponents: the number ends before the letter
        {"1.5E-3+1", {}, 1.5},
        {"2147483647", {}, 2147483647},
        {"2147483648", {}, -2147483648.0},
        {"4294967297", {}, 1},
        {"4294967296.0", {}, 4294967296.0},
        {"9007199254740993.0", {}, 9007199254740992.0},                    // halfway: to even
        {"9007199254740993,00000000000000000001", {}, 9007199254740994.0}, // every digit counts
        {"0." + std::string(400, '0') + "1", {}, 0},
        {"2=3", {}, 2},
        {"2 % 3", {}, 2},
        {"2 3", {}, 2},
        {"2*=3", {}, 2},
        {"2+3)", {}, 5},
        {"1\x01+5", {}, 1},
    });
}

TEST_F(EvaluatorTest, Substitution) {
    check({
        {"%1^2", {-3}, 9},
        {"10-%1", {-2}, 12},
        {"%1+%2", {7, 0}, 7},
        {"%1+%3", {1, 2}, 4},                        // "%" skipped, 3 read
        {"%17", {0.1}, 0.17},                        // "0.1" then "7"
        {"%17", {1000}, 10007},                      // "1000" then "7"
        {"%17", {-0.000059}, -0.0000597},            // "-0.000059" then "7"
        {"%1/3", {1.0 / 3}, 0.333333333333333 / 3},  // 15 digits
        {"%10", {4, 0, 0, 0, 0, 0, 0, 0, 0, 9}, 40}, // %1 before %10
        {"%2%1", {1, 2}, 21},
        {"%%1", {5}, 5},
        {"%1%2", {0, 5}, 5},
    });
}

// A value's text joins the characters around it as if typed there, and the same formula read
// again takes its new values (and its new number of values).
TEST_F(EvaluatorTest, ValueTextInItsPlace) {
    check({
        {"2*%1", {-3}, -6},
        {"2 %1", {-3}, -1}, // "2 -3": the sign becomes the operator
        {"2 %1", {3}, 2},   // "2 3"
        {"a%1+2", {5}, 2, 1},
        {"a%1+2", {-5}, -3, 1}, // "a-5+2"
        {"%1.5", {2}, 2.5},
        {"%1.5", {0.25}, 0.25},
        {"%1,5", {3}, 3.5},
        {"(%1)^%2", {-2, 3}, -8},
        {"%1%1", {1}, 11},
        {"%1 mod 7", {100}, 2},
        {"%1e", {1.5}, 1.5},
        {"%1+0", {1e20}, 1661992960}, // all 21 digits, wrapped as a whole number
        {"%1*%2", {2, 5}, 10},
        {"%1*%2", {2}, 4}, // "2*%2": "%" skipped
        {"%1*%2", {-2, -5}, 10},
    });
}

TEST_F(EvaluatorTest, FailedPrimaries) {
    check({
        {"x+2", {}, 2, 1},       {"2+", {}, 0, 1},     {"(2+3", {}, 0, 1},  {"", {}, 0, 1},
        {"   ", {}, 0, 1},       {")", {}, 0, 1},      {"*2", {}, 0, 1},    {"--2", {}, 0, 1},
        {"2^", {}, 0, 1},        {"(x)", {}, 0, 2},    {"(x)+1", {}, 1, 2}, {"3*(x)", {}, 0, 2},
        {"cos(x)+1", {}, 2, 2},                       // the function of the failed sum's value
        {"sqrt(16+1", {}, 0, 1},                      // a missing ")" gives 0
        {"(16+1+(7", {}, 0, 2},  {"sin 5", {}, 0, 1}, // the token after the name is skipped
        {"sin 5 + 1", {}, 1, 1}, {"foo(2)", {}, 0, 1}, {"2*(3", {}, 0, 1},  {"(1)+(2", {}, 0, 1},
        {"mod 3", {}, 0, 1},     {"(2+*=)", {}, 0, 2},
    });
}

// Arithmetic outside an operation's domain ends the evaluation: one message, result 0.
TEST_F(EvaluatorTest, DomainErrorsFailTheEvaluation) {
    check({
        {"1 div 0", {}, 0, 1},
        {"1 mod 0.4", {}, 0, 1},
        {"0^-1", {}, 0, 1},
        {"0^-0.5", {}, 0, 1},
        {"(-8)^(1/3)", {}, 0, 1},
        {"(-1)^3000000000.0", {}, 0, 1},
        {"(-1)^3000000000", {}, 1, 0}, // the whole number wraps to -1294967296
        {"sqrt(-1)", {}, 0, 1},
        {"arcsin(1.5)", {}, 0, 1},
        {"arccos(-2)", {}, 0, 1},
        {"ctg(0)", {}, 0, 1},
        {"10^308*10", {}, 0, 1},
        {"2^1024", {}, 0, 1},
        {"10^200*10^200", {}, 0, 1},
        {"0-10^308-10^308", {}, 0, 1},
        {"9223372036854775808.0 div -1", {}, 0, 1},
        {"2^3000000000.5", {}, 0, 1},
        {std::string(400, '9') + ".5", {}, 0, 1},
        {"10^300 div 1", {}, 0, 1},
        {"sqrt(-1)+x+(", {}, 0, 1}, // nothing after the domain error is evaluated
        {"x+sqrt(-1)", {}, 0, 2},   // x's message, then the domain error's
        {"((sqrt(-1)))", {}, 0, 1},
        {"ctg(x)", {}, 0, 2},
        {"2 div (-8)^0.5", {}, 0, 1}, // the failed power's value goes no further
        {"2 mod 10^400", {}, 0, 1},
        {"2 " + std::string(400, '9') + ".5", {}, 2, 0}, // text after the sum is ignored
    });
}

TEST_F(EvaluatorTest, NestingDepthIsBounded) {
    const auto nested = [](int depth, const std::string& open) {
        return repeat(depth, open) + "1" + std::string(depth, ')');
    };
    check({
        {nested(maxNestingDepth, "("), {}, 1, 0},
        {nested(maxNestingDepth, "sqrt("), {}, 1, 0},
        {nested(maxNestingDepth + 1, "("), {}, 0, 1},
        {nested(maxNestingDepth + 1, "ln("), {}, 0, 1},
        {std::string(60000, '('), {}, 0, 1},
        {repeat(30000, "-(") + "1", {}, 0, 1},
        // The bound is on the depth: groups and calls side by side, far more than it, are fine.
        {repeat(maxNestingDepth * 4, "(1)+") + "0", {}, maxNestingDepth * 4, 0},
        {repeat(maxNestingDepth * 2, "sqrt(4)-(1)+") + "0", {}, maxNestingDepth * 2, 0},
    });
}

// The working text is cut to maxFormulaLength characters after the substitution.
TEST_F(EvaluatorTest, LongTextIsCut) {
    const std::string blanks(maxFormulaLength - 1, ' ');
    check({
        {blanks + "7", {}, 7, 0},
        {blanks + " 7", {}, 0, 1},
        {std::string(maxFormulaLength - 4, ' ') + "%1", {123456}, 1234, 0},
        {repeat(40000, "%1") + "+5", {0}, 5, 0}, // 80,002 characters before, 40,002 after
    });
}

// The program's box runs a modal loop, whose timers may start another evaluation on the same
// evaluator before the box returns; every one of them must come out right. Each report starts one
// with a long text (the buffers grow) that fails once more before it ends, three deep.
TEST(Evaluator, EvaluationFromInsideTheReport) {
    struct Reentering : ParseErrorReporter {
        Evaluator* evaluator = nullptr;
        int depth = 0;
        std::vector<double> inner; // in the order they end: the deepest first
        void parseError() override {
            if (++depth > 3) return;
            const int k = depth;
            const std::string fault = k < 3 ? "y+" : "";
            inner.push_back(evaluator->calculate(
                std::string(5000, ' ') + fault + "%1*" + std::to_string(k), {{21}}));
        }
    } reentering;
    Evaluator evaluator(&reentering);
    reentering.evaluator = &evaluator;
    EXPECT_EQ(evaluator.calculate("x+(%1+%1)*10", {{1}}), 20);
    EXPECT_EQ(reentering.inner, (std::vector<double>{63, 42, 21}));
    EXPECT_EQ(evaluator.calculate("%1*2", {{4}}), 8);
}

TEST(Evaluator, NoReporterIsSilent) {
    Evaluator silent;
    EXPECT_EQ(silent.calculate("x+2", {}), 2);
}

} // namespace
} // namespace pendrel
