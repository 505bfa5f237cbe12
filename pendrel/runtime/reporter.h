// How a formula's parse error reaches the user: the program shows a box, a test counts.
#pragma once

namespace pendrel {

// Receives one call for every parse error, on the evaluating thread. The call may start another
// evaluation on the same thread (a box's modal loop runs timers).
struct ParseErrorReporter {
    virtual ~ParseErrorReporter() = default;
    virtual void parseError() = 0;
};

} // namespace pendrel
