// networks.cpp - bus counts and coupled pairs of the evaluators' networks.
#include "evaluators/common/networks.h"

#include <utility>

namespace powerflow {
namespace {

// Pairs given as each lower bus with its higher partners.
std::vector<BusPair> pairsByLowerBus(const std::vector<std::pair<int, std::vector<int>>>& rows) {
  // Keeps the order given, lower bus outer. NetworkIndex sorts its neighbour lists, but
  // network().pairs keeps this order, and NetworkIndex rejects any pair whose first bus is not the
  // lower. For example, {1, {22, 31}} gives {1, 22}, {1, 31}.
  std::vector<BusPair> pairs;
  for (const auto& row : rows) {
    for (int higher : row.second) pairs.push_back({row.first, higher});
  }
  return pairs;
}

}  // namespace

// Each network is a function-local static, built on the first call and shared by every caller for
// the rest of the program.
const NetworkDescription& network2() {
  // With the full layout, parameterCount is 1 + 2 x 2 x 2 = 9.
  static const NetworkDescription network{"pf2", 2, 1, {{1, 2}}, ParameterLayout::Full};
  return network;
}

const NetworkDescription& network3() {
  // n_x = 1 + 2 = 3 and n_eq = 3 + 1 = 4; the full layout gives 2 + 2 x 9 = 20 parameters.
  static const NetworkDescription network{
      "pf3", 3, 2, {{1, 2}, {1, 3}, {2, 3}}, ParameterLayout::Full};
  return network;
}

const NetworkDescription& network3a() {
  // With the packed layout, nnz = 3 + 2 x 2 = 7, so there are 2 + 14 = 16 parameters.
  static const NetworkDescription network{"pf3a", 3, 2, {{1, 3}, {2, 3}}, ParameterLayout::Packed};
  return network;
}

const NetworkDescription& network5a() {
  // n_x = 2 + 2 x 2 = 6, n_eq = 5 + 2 = 7, nnz = 5 + 8 = 13, giving 3 + 26 = 29 parameters.
  static const NetworkDescription network{
      "pf5a", 5, 3, {{1, 4}, {2, 4}, {3, 5}, {4, 5}}, ParameterLayout::Packed};
  return network;
}

const NetworkDescription& network14() {
  // 20 pairs: n_x = 4 + 18 = 22, n_eq = 14 + 9 = 23, nnz = 14 + 40 = 54.
  static const NetworkDescription network{
      "pf14", 14, 5,
      {{1, 2}, {1, 7}, {2, 3}, {2, 6}, {2, 7}, {3, 6}, {4, 7}, {4, 11}, {4, 12}, {4, 13},
       {5, 8}, {6, 7}, {6, 8}, {6, 9}, {8, 9}, {9, 10}, {9, 14}, {10, 11}, {12, 13}, {13, 14}},
      ParameterLayout::Packed};
  return network;
}

const NetworkDescription& network30() {
  // 41 pairs: n_x = 5 + 48 = 53, n_eq = 30 + 24 = 54, nnz = 30 + 82 = 112.
  static const NetworkDescription network{
      "pf30", 30, 6,
      {{1, 6},   {1, 30},  {2, 17},  {3, 23},  {4, 24},  {4, 27},  {5, 6},   {5, 26},  {6, 27},
       {6, 29},  {7, 8},   {7, 16},  {8, 9},   {8, 28},  {9, 10},  {9, 11},  {11, 12}, {11, 19},
       {11, 24}, {12, 19}, {13, 14}, {13, 20}, {14, 15}, {15, 16}, {16, 17}, {16, 18}, {17, 18},
       {17, 22}, {17, 29}, {20, 21}, {20, 23}, {20, 25}, {20, 27}, {20, 28}, {21, 22}, {23, 27},
       {24, 27}, {25, 28}, {26, 27}, {27, 29}, {29, 30}},
      ParameterLayout::Packed};
  return network;
}

const NetworkDescription& network118() {
  // 179 pairs: n_x = 53 + 128 = 181, n_eq = 118 + 64 = 182, nnz = 118 + 358 = 476. A bus without
  // higher partners, such as 51, has no row here.
  static const NetworkDescription network{
      "pf118", 118, 54,
      pairsByLowerBus({
          {1, {22, 31, 36, 81, 93, 95}}, {2, {55, 56}}, {3, {57, 60}}, {4, {57, 58}},
          {5, {57, 59, 71}}, {6, {59}}, {7, {55, 56, 58, 60, 62, 63, 117}},
          {8, {10, 61, 62, 64, 72}}, {9, {10, 64}}, {10, {17, 65}},
          {11, {31, 32, 68}}, {12, {13, 14, 68}}, {13, {71}}, {14, {16, 69, 116}},
          {15, {16, 64, 70}}, {16, {53, 68, 115}}, {17, {18, 74, 78}}, {18, {73}},
          {19, {20, 74, 76, 77}}, {20, {22, 77}},
          {21, {80, 81, 82}}, {22, {23, 30, 80, 81, 82, 83, 84}}, {23, {24, 25, 26, 86}},
          {24, {25, 26}}, {25, {26, 87, 88}}, {26, {27, 89, 90}}, {27, {28, 89, 91}},
          {28, {30, 89, 92}}, {29, {30, 75, 91, 93}}, {30, {92}},
          {31, {34, 94, 95}}, {32, {94}}, {33, {94}}, {34, {95}}, {35, {36, 118}},
          {36, {37, 95, 96, 99}}, {37, {44, 97, 98, 107, 108, 109}},
          {38, {40, 100, 101, 102, 103}}, {39, {102}}, {40, {41, 43, 103}},
          {41, {42}}, {42, {43}}, {43, {45, 104, 105, 111}}, {44, {45}},
          {45, {46, 47, 105, 109, 110, 112}}, {46, {47, 48, 50}}, {47, {48}},
          {48, {49, 112, 113}}, {49, {112}}, {50, {51, 52, 114}},
          {53, {64}}, {54, {93}}, {56, {57}}, {57, {60}}, {60, {61}},
          {63, {64}}, {64, {71}}, {65, {66}}, {66, {67}}, {67, {68}}, {69, {70}},
          {71, {75}}, {72, {74}}, {73, {74}}, {74, {75, 76}}, {78, {79}}, {79, {80}},
          {83, {87}}, {84, {85, 88}}, {85, {86}}, {90, {91}},
          {93, {98}}, {95, {118}}, {96, {97}}, {99, {100, 107}}, {100, {101}},
          {104, {105}}, {105, {106, 107}}, {106, {107}}, {107, {108}}, {110, {111}},
          {113, {114}}, {115, {116}},
      }),
      ParameterLayout::Packed};
  return network;
}

// Pointers to the statics above, valid for the whole program, in the order the functions are
// listed.
std::vector<const NetworkDescription*> allNetworks() {
  return {&network2(), &network3(), &network3a(), &network5a(),
          &network14(), &network30(), &network118()};
}

}  // namespace powerflow
