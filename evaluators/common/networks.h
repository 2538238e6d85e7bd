// networks.h - the fixed networks of the seven evaluators.
#ifndef PF_EVALUATORS_NETWORKS_H
#define PF_EVALUATORS_NETWORKS_H

#include <vector>

#include "evaluators/common/network.h"

namespace powerflow {

const NetworkDescription& network2();    // pf2:   2 buses, 1 fixed, full layout
const NetworkDescription& network3();    // pf3:   3 buses, 2 fixed, full layout
const NetworkDescription& network3a();   // pf3a:  pf3 without the pair {1, 2}, packed
const NetworkDescription& network5a();   // pf5a:  5 buses, 3 fixed, packed
const NetworkDescription& network14();   // pf14:  14 buses, 5 fixed, packed
const NetworkDescription& network30();   // pf30:  30 buses, 6 fixed, packed
const NetworkDescription& network118();  // pf118: 118 buses, 54 fixed, packed

// Every network above, smallest first.
std::vector<const NetworkDescription*> allNetworks();

}  // namespace powerflow

#endif  // PF_EVALUATORS_NETWORKS_H
