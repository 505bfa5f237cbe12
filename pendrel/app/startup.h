// The program's start-up: the network built from the tables, then the main window's message loop.
#pragma once

#include <span>
#include <string_view>

#include "network.h"

namespace pendrel {

// Every kind of the program: the core kinds, the window and platform kinds, MathParse.
KindRegistry programKinds();

// Builds the network of `shares` strictly, its elements in `order`, with `kinds` and the
// "Parse error!" box as the parse-error reporter, then shows the main window and runs until the
// program ends (the process ends there). A fault in the tables (an unknown role, point, kind or
// setting, a row out of the order), a window that cannot be made or any other error while the
// network is built is shown in a box instead, and 1 returned.
int runNetwork(std::span<const Schema* const> shares, std::span<const std::string_view> order,
               const KindRegistry& kinds = programKinds());

} // namespace pendrel
