// The share of the network that searches R2 upward from 2 Ω on a worker thread until the modelled
// output voltage 1.253 × (1 + R2/R1) + 0.0000475 × R2 exceeds the wanted Uout.
#pragma once

#include "network.h"

namespace pendrel {

// Elements in creation order, their event and data links, including the links from
// If_else_Exact and Hub_Results and into Hub_R2Show and Hub_R2Known.
const Schema& exactSearch();

} // namespace pendrel
