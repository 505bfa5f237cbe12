#include "evaluator.h"

#include "tdata.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

namespace pendrel {

namespace {

constexpr char endMark = '\x01';
constexpr double pi = 3.141592653589793;
constexpr double euler = 2.718281828459045;
constexpr double notFinite = std::numeric_limits<double>::infinity();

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

// The names the language knows (Lexeme::word; 0 is any other name), the functions from Cos on.
enum Word : std::uint8_t { Other, Div, Mod, Pi, E, Cos, Sin, Tg, Ctg, Arccos, Arcsin, Ln, Sqrt };

constexpr std::string_view words[] = {"",   "div", "mod",    "pi",     "e",  "cos", "sin",
                                      "tg", "ctg", "arccos", "arcsin", "ln", "sqrt"};

std::uint8_t findWord(std::string_view name) {
    for (std::uint8_t w = 1; w < std::size(words); ++w)
        if (words[w] == name) return w;
    return Other;
}

double apply(std::uint8_t function, double x) {
    switch (function) {
    case Cos:
        return std::cos(x);
    case Sin:
        return std::sin(x);
    case Tg:
        return std::tan(x);
    case Ctg:
        return 1 / std::tan(x);
    case Arccos:
        return std::atan2(std::sqrt(1 - x * x), x);
    case Arcsin:
        return std::atan2(x, std::sqrt(1 - x * x));
    case Ln:
        return x > 0 ? std::log(x) : 0;
    case Sqrt:
        return std::sqrt(x);
    }
    return 0;
}

// Reads a working text into tokens up to the next end mark and returns the end mark's place.
// Names are lower-cased and decimal commas turned into points in place.
char* lex(char* text, std::vector<Lexeme>& out) {
    for (;;) {
        const auto c = static_cast<unsigned char>(*text);
        char* const start = text;
        if (c == endMark) return text;
        Lexeme l;
        if (c == '(' || c == ')') {
            l.token = Lexeme::Bracket;
            l.sign = *text++;
        } else if (c == '+' || c == '-' || c == '*' || c == '/' || c == '^') {
            l.token = Lexeme::Operator;
            l.sign = *text++;
            if (*text == '=') {
                l = {Lexeme::Bracket};
                ++text;
            }
        } else if (isDigit(c)) {
            std::uint32_t whole = 0; // wraps modulo 2^32, as the 32-bit integer it becomes
            for (; isDigit(*text); ++text)
                whole = whole * 10 + static_cast<std::uint32_t>(*text - '0');
            if (*text != '.' && *text != ',') {
                l.token = Lexeme::Whole;
                l.number = static_cast<std::int32_t>(whole);
            } else {
                l.token = Lexeme::Real;
                *text++ = '.';
                while (isDigit(*text))
                    ++text;
                // "5." reads as 5; correctly rounded, too large is infinite (notFinite), too small
                // 0. The point is "." (the C locale's) whatever the locale.
                l.number = decimalToReal({start, static_cast<std::size_t>(text - start)});
            }
        } else if (isNameStart(c)) {
            l.token = Lexeme::Name;
            for (; isNameChar(*text); ++text)
                if (*text >= 'A' && *text <= 'Z') *text += 'a' - 'A';
            l.word = findWord({start, static_cast<std::size_t>(text - start)});
        } else {
            ++text; // tab, blank and every other character
            continue;
        }
        out.push_back(l);
    }
}

// One evaluation over the tokens of a working text.
struct Parser {
    Parser(const std::vector<Lexeme>& tokens, ParseErrorReporter* errors)
        : at(tokens.data()), end(tokens.data() + tokens.size()), reporter(errors) {}

    const Lexeme* at;
    const Lexeme* end;
    ParseErrorReporter* reporter;
    Lexeme current;
    int depth = 0;
    bool failed = false; // a domain error or too deep nesting: the evaluation is over

    void report() {
        if (reporter) reporter->parseError();
    }

    // Ends the evaluation with one message; every later token is the end token.
    void fail() {
        if (!failed) report();
        failed = true;
        current = {};
    }

    // Every number and every operation's result passes here: NaN or infinity fails the
    // evaluation and goes no further (as 0).
    double checked(double v) {
        if (std::isfinite(v)) return v;
        fail();
        return 0;
    }

    void next() { current = failed || at == end ? Lexeme{} : *at++; }

    bool isSign(char c) const { return current.token == Lexeme::Operator && current.sign == c; }
    bool isBracket(char c) const { return current.token == Lexeme::Bracket && current.sign == c; }
    bool isName(Word w) const { return current.token == Lexeme::Name && current.word == w; }

    // sum: product, then any number of ("+" | "-") product
    Value sum() {
        Value r = product();
        while (isSign('+') || isSign('-')) {
            const bool plus = current.sign == '+';
            next();
            const Value b = product();
            r = {checked(plus ? r.value + b.value : r.value - b.value), b.ok};
        }
        return r;
    }

    // product: power, then any number of ("*" | "/" | "div" | "mod") power
    Value product() {
        Value r = power();
        while (isSign('*') || isSign('/') || isName(Div) || isName(Mod)) {
            const char op = current.token == Lexeme::Operator ? current.sign
                            : current.word == Div             ? 'd'
                                                              : 'm';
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
        if (current.token == Lexeme::Whole || current.token == Lexeme::Real) {
            r = {checked(current.number), true};
        } else if (isBracket('(')) {
            const Value inner = group();
            r = {inner.value, inner.ok && isBracket(')')};
        } else if (isName(Pi)) {
            r = {pi, true};
        } else if (isName(E)) {
            r = {euler, true};
        } else if (current.token == Lexeme::Name && current.word >= Cos) {
            const std::uint8_t function = current.word;
            next();
            if (isBracket('(')) {
                const Value inner = group();
                if (isBracket(')')) r = {checked(apply(function, inner.value)), inner.ok};
            }
        }
        if (failed) return {0, false};
        if (!r.ok) report();
        next(); // a failed primary skips the token it failed on
        return r;
    }
};

// Writes the text of values[k-1] over every "%k", k = 1, 2, ... in order; each search goes on
// after the text it inserted. With `slots`, each "%k" becomes a slot mark instead: the end mark
// and two capital letters that spell k-1 (k <= 256).
void substitute(std::string& text, std::string& scratch, std::span<const double> values,
                bool slots) {
    char pattern[24] = {'%'};
    char inserted[maxRealTextLength];
    for (std::size_t k = 1; k <= values.size(); ++k) {
        const auto end = std::to_chars(pattern + 1, pattern + sizeof pattern, k).ptr;
        const std::string_view placeholder(pattern, static_cast<std::size_t>(end - pattern));
        std::size_t at = text.find(placeholder);
        if (at == std::string::npos) continue;
        const char mark[] = {endMark, static_cast<char>('A' + (k - 1) / 16),
                             static_cast<char>('A' + (k - 1) % 16)};
        const std::string_view value =
            slots ? std::string_view(mark, 3)
                  : std::string_view(inserted,
                                     static_cast<std::size_t>(
                                         writeRealText(values[k - 1], inserted) - inserted));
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

// The formula with slot marks for its placeholders, read into tokens. A value's text is an
// optional "-", digits and perhaps a point and digits: it stands alone when the character before
// its slot cannot run on into it ('%', a digit, a name's, a point or a comma) and the one after
// cannot continue its number. Otherwise, and for a formula that holds the end mark, the template
// is not used.
bool Evaluator::readTemplate(std::string_view formula, std::span<const double> values) {
    formula_.assign(formula);
    count_ = values.size();
    template_.clear();
    if (values.size() > 256 || formula.find(endMark) != std::string_view::npos) return false;
    valueTokens_.assign(values.size(), {});
    std::string text(formula), scratch;
    substitute(text, scratch, values, true);
    templateLength_ = text.size();
    text.push_back(endMark);
    char* const last = text.data() + text.size() - 1;
    for (char* p = text.data();; p += 3) {
        p = lex(p, template_);
        if (p == last) return true;
        const auto before = static_cast<unsigned char>(p == text.data() ? ' ' : p[-1]);
        if (before == '%' || before == '.' || before == ',' || isNameChar(before)) return false;
        if (isDigit(p[3]) || p[3] == '.' || p[3] == ',') return false;
        templateLength_ -= 3;
        Lexeme slot{Lexeme::Slot};
        slot.slot = static_cast<std::uint8_t>((p[1] - 'A') * 16 + (p[2] - 'A'));
        template_.push_back(slot);
    }
}

// The template's tokens with each slot's value read from its text; false when the working text
// would be longer than maxFormulaLength.
bool Evaluator::fromTemplate(std::span<const double> values, std::vector<Lexeme>& tokens) {
    std::size_t length = templateLength_;
    for (const Lexeme& l : template_) {
        if (l.token != Lexeme::Slot) {
            tokens.push_back(l);
            continue;
        }
        ValueTokens& v = valueTokens_[l.slot];
        const auto bits = std::bit_cast<std::uint64_t>(values[l.slot]);
        if (v.length == 0 || v.bits != bits) {
            char text[maxRealTextLength + 1];
            char* const end = writeRealText(values[l.slot], text);
            *end = endMark;
            const std::size_t first = tokens.size();
            lex(text, tokens);
            v.bits = bits;
            v.length = static_cast<std::size_t>(end - text);
            v.count = tokens.size() - first; // "-" and a number at most
            std::copy(tokens.begin() + static_cast<std::ptrdiff_t>(first), tokens.end(), v.tokens);
        } else {
            tokens.insert(tokens.end(), v.tokens, v.tokens + v.count);
        }
        length += v.length;
    }
    return length <= maxFormulaLength;
}

double Evaluator::calculate(std::string_view formula, std::span<const double> values) {
    // The buffers are taken out while in use: an evaluation started while this one waits in a
    // parse-error box (its modal loop runs timers) works on buffers of its own.
    std::vector<Lexeme> tokens = std::move(tokens_);
    tokens.clear();
    if (formula != formula_ || values.size() != count_) templateOk_ = readTemplate(formula, values);
    if (!templateOk_ || !fromTemplate(values, tokens)) {
        tokens.clear();
        std::string text = std::move(work_), scratch = std::move(scratch_);
        text.assign(formula);
        substitute(text, scratch, values, false);
        if (text.size() > maxFormulaLength) text.resize(maxFormulaLength);
        text.push_back(endMark);
        lex(text.data(), tokens);
        work_ = std::move(text);
        scratch_ = std::move(scratch);
    }
    Parser parser(tokens, reporter_);
    parser.next();
    const Value r = parser.sum();
    tokens_ = std::move(tokens);
    return r.ok && !parser.failed ? r.value : 0;
}

} // namespace pendrel
