#include "evaluator.h"

#include "tdata.h"

#include <fast_float/fast_float.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace pendrel {

namespace {

constexpr char endMark = '\x01';
constexpr double pi = 3.141592653589793;
constexpr double euler = 2.718281828459045;
constexpr double notFinite = std::numeric_limits<double>::infinity();

enum class Token { End, Name, Real, Whole, Bracket, Operator };

struct Value {
    double value;
    bool ok;
};

bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

bool isNameStart(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 192;
}

bool isNameChar(unsigned char c) {
    return isNameStart(c) || isDigit(c);
}

// "^": whole exponents by repeated squaring, others through the logarithm.
double power(double a, double b) {
    if (b == 0) return 1;
    if (a == 0 && b > 0) return 0;
    if (b == std::trunc(b) && std::fabs(b) <= 2147483647.0) {
        auto n = static_cast<std::uint32_t>(std::fabs(b));
        double result = 1;
        for (double x = a;; x *= x) {
            if (n & 1) result *= x;
            n >>= 1;
            if (n == 0) break;
        }
        return b < 0 ? 1 / result : result;
    }
    // exp(b ln a); a negative base has no logarithm.
    return a < 0 ? std::numeric_limits<double>::quiet_NaN() : std::pow(a, b);
}

enum class Function { Cos, Sin, Tg, Ctg, Arccos, Arcsin, Ln, Sqrt };

struct NamedFunction {
    std::string_view name;
    Function function;
};

constexpr NamedFunction functions[] = {
    {"cos", Function::Cos}, {"sin", Function::Sin},       {"tg", Function::Tg},
    {"ctg", Function::Ctg}, {"arccos", Function::Arccos}, {"arcsin", Function::Arcsin},
    {"ln", Function::Ln},   {"sqrt", Function::Sqrt},
};

const NamedFunction* findFunction(std::string_view name) {
    for (const auto& f : functions)
        if (f.name == name) return &f;
    return nullptr;
}

double apply(Function f, double x) {
    switch (f) {
    case Function::Cos:
        return std::cos(x);
    case Function::Sin:
        return std::sin(x);
    case Function::Tg:
        return std::tan(x);
    case Function::Ctg:
        return 1 / std::tan(x);
    case Function::Arccos:
        return std::atan2(std::sqrt(1 - x * x), x);
    case Function::Arcsin:
        return std::atan2(x, std::sqrt(1 - x * x));
    case Function::Ln:
        return x > 0 ? std::log(x) : 0;
    case Function::Sqrt:
        return std::sqrt(x);
    }
    return 0;
}

// One evaluation over a working text that ends with the end mark. Names are lower-cased and
// decimal commas turned into points in place.
struct Parser {
    Parser(char* workingText, ParseErrorReporter* errors) : text(workingText), reporter(errors) {}

    char* text;
    ParseErrorReporter* reporter;
    std::size_t pos = 0;
    Token token = Token::End;
    std::string_view tokenText;
    double number = 0;
    int depth = 0;
    bool failed = false; // a domain error or too deep nesting: the evaluation is over

    void report() {
        if (reporter) reporter->parseError();
    }

    // Ends the evaluation with one message; every later token is the end token.
    void fail() {
        if (!failed) report();
        failed = true;
        token = Token::End;
        tokenText = {};
    }

    // Every number and every operation's result passes here: NaN or infinity fails the
    // evaluation and goes no further (as 0).
    double checked(double v) {
        if (std::isfinite(v)) return v;
        fail();
        return 0;
    }

    void next() {
        tokenText = {};
        if (failed) return;
        for (;;) {
            const auto c = static_cast<unsigned char>(text[pos]);
            const std::size_t start = pos;
            if (c == endMark) {
                token = Token::End;
                return;
            }
            if (c == '(' || c == ')') {
                token = Token::Bracket;
                tokenText = {text + pos++, 1};
                return;
            }
            if (c == '+' || c == '-' || c == '*' || c == '/' || c == '^') {
                token = Token::Operator;
                if (text[++pos] == '=') {
                    token = Token::Bracket;
                    ++pos;
                }
                tokenText = {text + start, pos - start};
                return;
            }
            if (isDigit(c)) {
                readNumber();
                return;
            }
            if (isNameStart(c)) {
                token = Token::Name;
                for (; isNameChar(text[pos]); ++pos)
                    if (text[pos] >= 'A' && text[pos] <= 'Z') text[pos] += 'a' - 'A';
                tokenText = {text + start, pos - start};
                return;
            }
            ++pos; // tab, blank and every other character
        }
    }

    void readNumber() {
        const std::size_t start = pos;
        std::uint32_t whole = 0; // wraps modulo 2^32, as the 32-bit integer it becomes
        for (; isDigit(text[pos]); ++pos)
            whole = whole * 10 + static_cast<std::uint32_t>(text[pos] - '0');
        if (text[pos] != '.' && text[pos] != ',') {
            token = Token::Whole;
            number = static_cast<std::int32_t>(whole);
        } else {
            token = Token::Real;
            text[pos++] = '.';
            while (isDigit(text[pos]))
                ++pos;
            // "5." reads as 5; correctly rounded, too large is infinite (notFinite), too small 0.
            fast_float::from_chars(text + start, text + pos, number, fast_float::fixed);
        }
        tokenText = {text + start, pos - start};
    }

    // Operator tokens are one character; a bracket token is "(", ")" or a sign followed by "=".
    bool isSign(char c) const { return token == Token::Operator && tokenText[0] == c; }
    bool isBracket(char c) const {
        return token == Token::Bracket && tokenText.size() == 1 && tokenText[0] == c;
    }
    bool isName(std::string_view s) const { return token == Token::Name && tokenText == s; }

    // sum: product, then any number of ("+" | "-") product
    Value sum() {
        Value r = product();
        while (isSign('+') || isSign('-')) {
            const bool plus = tokenText[0] == '+';
            next();
            const Value b = product();
            r = {checked(plus ? r.value + b.value : r.value - b.value), b.ok};
        }
        return r;
    }

    // product: power, then any number of ("*" | "/" | "div" | "mod") power
    Value product() {
        Value r = power();
        while (isSign('*') || isSign('/') || isName("div") || isName("mod")) {
            const char op = tokenText[0]; // '*', '/', 'd' or 'm'
            next();
            const Value b = power();
            r = {checked(multiply(op, r.value, b.value)), b.ok};
        }
        return r;
    }

    double multiply(char op, double a, double b) {
        switch (op) {
        case '*':
            return a * b;
        case '/':
            return b == 0 ? 0 : a / b;
        default:
            return integerDivide(op == 'd', a, b);
        }
    }

    // div and mod on operands rounded halves to even into 64 bits.
    double integerDivide(bool quotient, double a, double b) {
        a = std::nearbyint(a);
        b = std::nearbyint(b);
        constexpr double limit = 9223372036854775808.0; // 2^63
        if (b == 0 || a < -limit || a >= limit || b < -limit || b >= limit) return notFinite;
        const auto x = static_cast<std::int64_t>(a);
        const auto y = static_cast<std::int64_t>(b);
        if (y == -1) return quotient ? -a : 0; // INT64_MIN / -1 does not fit
        return static_cast<double>(quotient ? x / y : x % y);
    }

    // power: signed, then any number of "^" signed (left to right)
    Value power() {
        Value r = signedPrimary();
        while (isSign('^')) {
            next();
            const Value b = signedPrimary();
            r = {checked(pendrel::power(r.value, b.value)), b.ok};
        }
        return r;
    }

    // signed: ["+" | "-"] primary
    Value signedPrimary() {
        const bool minus = isSign('-');
        if (minus || isSign('+')) next();
        Value r = primary();
        if (minus) r.value = -r.value;
        return r;
    }

    // The "(" sum of a group or a function call; its ")" is checked by the caller.
    Value group() {
        if (++depth > maxNestingDepth) {
            fail();
            return {0, false};
        }
        next();
        const Value r = sum();
        --depth;
        return r;
    }

    // primary: "(" sum ")" | number | "pi" | "e" | function "(" sum ")"
    Value primary() {
        Value r{0, false};
        if (token == Token::Whole || token == Token::Real) {
            r = {checked(number), true};
        } else if (isBracket('(')) {
            const Value inner = group();
            r = {inner.value, inner.ok && isBracket(')')};
        } else if (isName("pi")) {
            r = {pi, true};
        } else if (isName("e")) {
            r = {euler, true};
        } else if (const NamedFunction* f =
                       token == Token::Name ? findFunction(tokenText) : nullptr) {
            next();
            if (isBracket('(')) {
                const Value inner = group();
                if (isBracket(')')) r = {checked(apply(f->function, inner.value)), inner.ok};
            }
        }
        if (failed) return {0, false};
        if (!r.ok) report();
        next(); // a failed primary skips the token it failed on
        return r;
    }
};

// Writes the text of values[k-1] over every "%k", k = 1, 2, ... in order; each search goes on
// after the text it inserted.
void substitute(std::string& text, std::string& scratch, std::span<const double> values) {
    char pattern[24] = {'%'};
    for (std::size_t k = 1; k <= values.size(); ++k) {
        const auto end = std::to_chars(pattern + 1, pattern + sizeof pattern, k).ptr;
        const std::string_view placeholder(pattern, static_cast<std::size_t>(end - pattern));
        std::size_t at = text.find(placeholder);
        if (at == std::string::npos) continue;
        const std::string value = realToText(values[k - 1]);
        scratch.clear();
        std::size_t from = 0;
        for (; at != std::string::npos; at = text.find(placeholder, from)) {
            scratch.append(text, from, at - from).append(value);
            from = at + placeholder.size();
        }
        scratch.append(text, from);
        text.swap(scratch);
    }
}

} // namespace

double Evaluator::calculate(std::string_view formula, std::span<const double> values) {
    // The buffers are taken out while in use: an evaluation started while this one waits in a
    // parse-error box (its modal loop runs timers) works on buffers of its own.
    std::string text = std::move(work_), scratch = std::move(scratch_);
    text.assign(formula);
    substitute(text, scratch, values);
    if (text.size() > maxFormulaLength) text.resize(maxFormulaLength);
    text.push_back(endMark);
    Parser parser(text.data(), reporter_);
    parser.next();
    const Value r = parser.sum();
    work_ = std::move(text);
    scratch_ = std::move(scratch);
    return r.ok && !parser.failed ? r.value : 0;
}

} // namespace pendrel
