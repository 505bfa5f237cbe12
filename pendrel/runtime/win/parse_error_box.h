// The Windows face of a parse error: a modal box owned by no window.
#pragma once

#include "reporter.h"

namespace pendrel {

// Shows "Parse error!" titled "Debug" with an OK button and waits until it is closed.
struct ParseErrorBox final : ParseErrorReporter {
    void parseError() override;
};

} // namespace pendrel
