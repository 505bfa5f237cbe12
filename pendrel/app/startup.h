// The program's start-up: the network built from the tables, then the main window's message loop.
#pragma once

#include <span>
#include <string_view>

#include "network.h"

namespace pendrel {

// Builds the network of `shares` strictly, its elements in `order`, with every kind of the
// program and the "Parse error!" box as the parse-error reporter, then shows the main window and
// runs until the program ends (the process ends there). A fault in the tables (an unknown role,
// point, kind or setting, a row out of the order) or a window that cannot be made is shown in a
// box instead, and 1 returned.
int runNetwork(std::span<const Schema* const> shares, std::span<const std::string_view> order);

} // namespace pendrel
