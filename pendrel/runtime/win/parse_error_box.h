// The Windows face of a parse error: a modal box owned by no window.
#pragma once

#include "gate.h"
#include "reporter.h"

namespace pendrel {

// Shows "Parse error!" titled "Debug" with an OK button and waits until it is closed, the
// network's gate released while it is open (as every box of the program).
class ParseErrorBox final : public ParseErrorReporter {
  public:
    explicit ParseErrorBox(Gate& gate) : gate_(gate) {}
    void parseError() override;

  private:
    Gate& gate_;
};

} // namespace pendrel
