/*
 * Holds the caller in a modal box with the gate open.
 */
#include "parse_error_box.h"

#include <windows.h>

namespace pendrel {

void ParseErrorBox::parseError() {
    GateRelease open(gate_);
    MessageBoxW(nullptr, L"Parse error!", L"Debug", MB_OK);
}

} // namespace pendrel
