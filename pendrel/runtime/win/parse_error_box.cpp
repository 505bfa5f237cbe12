#include "parse_error_box.h"

#include <windows.h>

namespace pendrel {

void ParseErrorBox::parseError() {
    MessageBoxW(nullptr, L"Parse error!", L"Debug", MB_OK);
}

} // namespace pendrel
