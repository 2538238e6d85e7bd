// network_test - Unit tests for evaluators/common/network.cpp and networks.cpp.
#include <gtest/gtest.h>

#include <map>

#include "evaluators/common/network.h"
#include "evaluators/common/networks.h"

namespace {

using powerflow::NetworkIndex;

// packedPosition enumerates the pattern column by column, with rows ascending inside a column, so
// every place of columns 1 and 2 comes before (1,3); (1,2) is outside the pattern and yields -1.
TEST(NetworkIndex, PackedPositionsFollowTheCompressedColumnEnumeration) {
  // N = 3 with pairs {1, 3}, {2, 3}: (1,1) (3,1) (2,2) (3,2) (1,3) (2,3) (3,3).
  const NetworkIndex ix(powerflow::network3a());
  // The 3 diagonals plus both orientations of each of the 2 pairs give 3 + 2·2 = 7 pattern places.
  EXPECT_EQ(ix.patternCount(), 7);
  const int expected[][3] = {{1, 1, 0}, {3, 1, 1}, {2, 2, 2}, {3, 2, 3},
                             {1, 3, 4}, {2, 3, 5}, {3, 3, 6}};
  for (const auto& e : expected) EXPECT_EQ(ix.packedPosition(e[0], e[1]), e[2]);
  EXPECT_EQ(ix.packedPosition(1, 2), -1);
  // 16 = 2 leading parameters + 7 susceptance slots + 7 conductance slots, so the conductance of
  // (3,2) sits at 2 + 7 + its packed place 3 = 12.
  EXPECT_EQ(ix.parameterCount(), 16);
  EXPECT_EQ(ix.conductanceParameter(3, 2), 2 + 7 + 3);
}

// In every network the equation count is the state count plus one, e.g. 181 states and 182
// equations for pf118.
TEST(NetworkIndex, SizesOfEveryEvaluator) {
  struct Sizes {
    int parameters, states, equations, nonzerosPerBlock;
  };
  const std::map<std::string, Sizes> expected = {
      {"pf2", {9, 2, 3, 6}},          {"pf3", {20, 3, 4, 12}},     {"pf3a", {16, 3, 4, 11}},
      {"pf5a", {29, 6, 7, 28}},       {"pf14", {113, 22, 23, 149}}, {"pf30", {230, 53, 54, 382}},
      {"pf118", {1006, 181, 182, 1060}}};
  for (const auto* network : powerflow::allNetworks()) {
    const NetworkIndex ix(*network);
    // at() throws std::out_of_range for a network name missing from the table, so an unlisted
    // network fails the test instead of being checked against defaults.
    const Sizes& want = expected.at(network->name);
    EXPECT_EQ(ix.parameterCount(), want.parameters) << network->name;
    EXPECT_EQ(ix.stateCount(), want.states) << network->name;
    EXPECT_EQ(ix.equationCount(), want.equations) << network->name;
    EXPECT_EQ(ix.nonzerosPerBlock(), want.nonzerosPerBlock) << network->name;
  }
}

// Bus 1 has no state and bus 5 only an angle (magnitudeState gives -1); a bus with both, such as
// 6, takes its magnitude state first, so bus 14 ends at states 20 and 21.
TEST(NetworkIndex, StateAndRowMaps) {
  const NetworkIndex ix(powerflow::network14());
  EXPECT_EQ(ix.angleState(2), 0);
  EXPECT_EQ(ix.angleState(5), 3);
  EXPECT_EQ(ix.magnitudeState(6), 4);
  EXPECT_EQ(ix.angleState(6), 5);
  EXPECT_EQ(ix.magnitudeState(14), 20);
  EXPECT_EQ(ix.angleState(14), 21);
  EXPECT_EQ(ix.magnitudeState(5), -1);
  EXPECT_EQ(ix.qRow(11), 19);
  EXPECT_EQ(ix.busOfState(21), 14);
  EXPECT_TRUE(ix.isAngleState(21));
  EXPECT_FALSE(ix.isAngleState(20));
  // Worked positions of row P_1: B(1,7) at 29, G(1,7) at 83.
  EXPECT_EQ(ix.susceptanceParameter(1, 7), 29);
  // With 5 leading parameters and 54 pattern places, the packed place 24 of (1,7) puts B at 5 + 24
  // and G at 5 + 54 + 24.
  EXPECT_EQ(ix.conductanceParameter(1, 7), 83);
  EXPECT_EQ(ix.susceptanceParameter(11, 4), 18);
}

TEST(NetworkIndex, The118BusNetwork) {
  const NetworkIndex ix(powerflow::network118());
  EXPECT_EQ(powerflow::network118().pairs.size(), 179u);
  std::map<int, int> busesByPartnerCount;
  // The partner counts add to 7·1 + 56·2 + 19·3 + 15·4 + 11·5 + 6·6 + 2·7 + 8 + 9 = 358 = 2·179
  // pair endpoints.
  for (int bus = 1; bus <= 118; ++bus) ++busesByPartnerCount[ix.neighbours(bus).size()];
  const std::map<int, int> expected = {{1, 7}, {2, 56}, {3, 19}, {4, 15}, {5, 11},
                                       {6, 6}, {7, 2},  {8, 1},  {9, 1}};
  EXPECT_EQ(busesByPartnerCount, expected);
  EXPECT_EQ(ix.packedPosition(2, 2), 7);     // column 2 starts at place 7
  EXPECT_EQ(ix.packedPosition(1, 22), 91);   // column 22 at place 91
  // 118 diagonals plus 2·179 off-diagonal places make 476 places, so the last diagonal sits at
  // 475.
  EXPECT_EQ(ix.packedPosition(118, 118), 475);
  EXPECT_EQ(ix.packedPosition(35, 118), 473);
  // Worked row 118 (Q of bus 55): B_55,55 at p[302], G_55,2 at p[538], B_55,7 at p[77].
  EXPECT_EQ(ix.susceptanceParameter(55, 55), 302);
  EXPECT_EQ(ix.conductanceParameter(55, 2), 538);
  EXPECT_EQ(ix.susceptanceParameter(55, 7), 77);
  EXPECT_EQ(ix.columnRows(0), (std::vector<int>{1, 54, 55, 118, 119}));
}

}  // namespace
