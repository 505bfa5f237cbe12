// The share of the network that sizes R3 of the current regulator from the load current, with its
// power, its standard power rating and the range warning box. It hangs on Hub_Results.
#pragma once

#include "network.h"

namespace pendrel {

// Elements in creation order, their event and data links, including the links to Edit_Iload and
// the labels Label_R3Value, Label_P3Value and Label_RatingValue.
const Schema& currentRegulator();

} // namespace pendrel
