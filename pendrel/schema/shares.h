// The shares of pendrel's network, and the one order in which their elements are created and
// configured.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "network.h"

namespace pendrel {

// Role of the main window (kind MainForm), the host of the whole network.
inline constexpr std::string_view kMainForm = "MainForm";

// The main window, the single-copy guard and the close hub (main_block.cpp).
const Schema& mainBlock();
// The right-hand column: inputs, buttons, the exact-search check box, labels (controls.cpp).
const Schema& controls();
// The About and Design pages and the switch between them (pages.cpp).
const Schema& pages();
// The title bar: drag, roll up and on top, minimise, close (title.cpp).
const Schema& titleBar();

// Every share in this build.
std::vector<const Schema*> allShares();

// The main window, then the 99 elements of the network in the order of creation and
// configuration; a build without some shares keeps the same relative order.
std::span<const std::string_view> creationOrder();

} // namespace pendrel
