// The share of the network that sizes the voltage regulator: the two triggers (Calculate and the
// polled Enter key), the choice between the direct calculation and the exact search, the direct
// calculation of R2, the follow-up hub Hub_Results and the load limits one timer tick later.
#pragma once

#include "network.h"

namespace pendrel {

// Elements in creation order, their event and data links, including the links to and from the
// window elements BitBtn_Calc, Edit_Uout, ComboBox_R1, ChildPanel_Exact and the labels
// Label_R2Value, Label_RloadValue and Label_IminValue.
const Schema& designNetwork();

} // namespace pendrel
