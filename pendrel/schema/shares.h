// The shares of pendrel's network, and the one order in which their elements are created and
// configured. A share's rows name the elements of other shares that it links to; the order of its
// element rows is not the program's order: creationOrder() alone decides that.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "network.h"

namespace pendrel {

// Role of the main window (kind MainForm), the host of the whole network.
inline constexpr std::string_view kMainForm = "MainForm";

// The window shares.
// The main window, the single-copy guard and the close hub (main_block.cpp).
const Schema& mainBlock();
// The right-hand column: inputs, buttons, the exact-search check box, labels (controls.cpp).
const Schema& controls();
// The About and Design pages and the switch between them (pages.cpp).
const Schema& pages();
// The title bar: drag, roll up and on top, minimise, close (title.cpp).
const Schema& titleBar();

// The calculation shares. The follow-up hub Hub_Results belongs to the design share; its outputs
// are linked in all three (design_network.cpp lists which output goes where).
// Sizes the voltage regulator: the two triggers (Calculate and the polled Enter key), the choice
// between the direct calculation and the exact search, the direct calculation of R2, the
// follow-up hub Hub_Results and the load limits one timer tick later. Links to and from
// BitBtn_Calc, Edit_Uout, ComboBox_R1, ChildPanel_Exact and the labels Label_R2Value,
// Label_RloadValue and Label_IminValue (design_network.cpp).
const Schema& designNetwork();
// Sizes R3 of the current regulator from the load current, with its power, its standard power
// rating and the range warning box; it hangs on Hub_Results. Links to Edit_Iload and the labels
// Label_R3Value, Label_P3Value and Label_RatingValue (current_regulator.cpp).
const Schema& currentRegulator();
// Searches R2 upward from 2 Ω on a worker thread until the modelled output voltage
// 1.253 × (1 + R2/R1) + 0.0000475 × R2 exceeds the wanted Uout. Links from If_else_Exact and
// Hub_Results and into Hub_R2Show and Hub_R2Known (exact_search.cpp).
const Schema& exactSearch();

// Every share in this build.
std::vector<const Schema*> allShares();

// The main window, then the 99 elements of the network: the order in which the program creates
// and configures them, whatever the order of the shares and of their rows.
std::span<const std::string_view> creationOrder();

// Some of the shares joined for a build of those alone: their elements in creationOrder()'s
// order (a role missing from it throws SchemaError).
Schema combineShares(std::span<const Schema* const> shares);

} // namespace pendrel
