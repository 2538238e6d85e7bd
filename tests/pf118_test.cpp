// pf118_test - Unit tests for evaluators/pf118: the pattern tables, worked rows, the sub-term
// store, the stage cut and the exact equalities of the read-back values.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "evaluators/common/networks.h"
#include "evaluators/common/reference_evaluator.h"
#include "evaluators/common/sample_inputs.h"
#include "evaluators/pf118/pf118.h"
#include "evaluators/pf118/pf118_stages.h"

namespace {

using powerflow::EvaluatorInputs;
using powerflow::NetworkIndex;

// Built once and shared by every test in this file.
const NetworkIndex& index118() {
  static const NetworkIndex ix(powerflow::network118());
  return ix;
}

struct Values {
  // One slot per mismatch row and per compressed Jacobian value.
  std::vector<double> F = std::vector<double>(pf118::kRows);
  std::vector<double> J = std::vector<double>(pf118::kEntries);
};

Values evaluate(const EvaluatorInputs& in) {
  Values out;
  pf118::evaluateModel(out.F.data(), out.J.data(), in.p.data(), in.x.data(), in.s.data(),
                       in.w.data());
  return out;
}

// Compares the representations, so -0.0 differs from 0.0 and a NaN equals an identical NaN,
// neither of which == would give.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Rows of column h, from the tables.
std::vector<int> rowsOf(int column) {
  // The column's rows are the slice of jacobianRowIndices between its start and the next column's
  // start.
  return std::vector<int>(pf118::jacobianRowIndices + pf118::jacobianColumnStarts[column],
                          pf118::jacobianRowIndices + pf118::jacobianColumnStarts[column + 1]);
}

// Entry of (row, column), from the tables.
int entryOf(int row, int column) {
  const std::vector<int> rows = rowsOf(column);
  const auto at = std::find(rows.begin(), rows.end(), row);
  // Yields -1 when the row is not in the column's pattern, otherwise the column's start plus the
  // row's place within its slice.
  return at == rows.end() ? -1 : pf118::jacobianColumnStarts[column] + int(at - rows.begin());
}

TEST(Pf118Pattern, TablesFollowTheRowRule) {
  const NetworkIndex& ix = index118();
  EXPECT_EQ(pf118::jacobianColumnStarts[0], 0);
  // Columns 0 to 180 form the first block with 1060 entries, and columns 181 to 361 repeat it,
  // ending at 2120.
  EXPECT_EQ(pf118::jacobianColumnStarts[181], 1060);
  EXPECT_EQ(pf118::jacobianColumnStarts[362], 2120);
  for (int column = 0; column < 362; ++column) {
    EXPECT_EQ(rowsOf(column), ix.columnRows(column)) << "column " << column;
    // Starts shifted by exactly 1060 mean each second-block column holds just the rows of its
    // first-block twin.
    if (column < 181) {
      EXPECT_EQ(pf118::jacobianColumnStarts[column + 181],
                pf118::jacobianColumnStarts[column] + 1060);
    }
  }
}

TEST(Pf118Pattern, SampleColumnsAndCounts) {
  EXPECT_EQ(rowsOf(0), (std::vector<int>{1, 54, 55, 118, 119}));
  EXPECT_EQ(rowsOf(20), (std::vector<int>{0, 19, 21, 22, 29, 79, 80, 81, 82, 83, 143, 144, 145,
                                          146, 147}));
  EXPECT_EQ(rowsOf(52), (std::vector<int>{53, 92, 156}));
  EXPECT_EQ(rowsOf(53), (std::vector<int>{1, 6, 54, 118}));
  EXPECT_EQ(rowsOf(54), rowsOf(53));
  EXPECT_EQ(rowsOf(179), (std::vector<int>{34, 94, 117, 158, 181}));
  EXPECT_EQ(rowsOf(180), rowsOf(179));
  EXPECT_EQ(rowsOf(181), rowsOf(0));
  EXPECT_EQ(pf118::jacobianColumnStarts[181], 1060);
  EXPECT_EQ(rowsOf(358), (std::vector<int>{6, 116, 180}));  // V_117: rows P_7, P_117, Q_117
  // 99 exceeds any column length here, so the first std::min already takes a real size.
  std::size_t fewest = 99, most = 0;
  for (int column = 0; column < 181; ++column) {
    fewest = std::min(fewest, rowsOf(column).size());
    most = std::max(most, rowsOf(column).size());
  }
  EXPECT_EQ(fewest, 2u);
  EXPECT_EQ(most, 15u);
  EXPECT_EQ(rowsOf(5).size(), 15u);
  EXPECT_EQ(rowsOf(49).size(), 2u);
  EXPECT_EQ(rowsOf(50).size(), 2u);
  // Row 0 lies in the columns of buses 22, 31, 36, 81, 93 and 95 only (both blocks).
  std::vector<int> withRow0;
  for (int column = 0; column < 362; ++column) {
    if (entryOf(0, column) >= 0) withRow0.push_back(column);
  }
  // Nine columns per block: the single angle columns 20, 29 and 34 and the magnitude and angle
  // pairs 105/106, 129/130 and 133/134, then each of them plus 181.
  EXPECT_EQ(withRow0, (std::vector<int>{20, 29, 34, 105, 106, 129, 130, 133, 134, 201, 210, 215,
                                        286, 287, 310, 311, 314, 315}));
}

TEST(Pf118, WorkedRows0And118) {
  const EvaluatorInputs in = powerflow::randomInputs(index118(), 31);
  const std::vector<double>& p = in.p;
  const std::vector<double>& x = in.x;
  const std::vector<double>& s = in.s;
  // p[530] = 54 leading parameters + 476 pattern places + packed place 0 of (1,1), the G of the
  // diagonal; in each term G and B sit 476 apart, e.g. p[621] and p[145].
  const double row0 = p[0] * p[0] * p[530] +
                      p[0] * p[21] * (p[621] * std::cos(x[20]) - p[145] * std::sin(x[20])) +
                      p[0] * p[30] * (p[674] * std::cos(x[29]) - p[198] * std::sin(x[29])) +
                      p[0] * p[35] * (p[691] * std::cos(x[34]) - p[215] * std::sin(x[34])) +
                      p[0] * x[105] * (p[874] * std::cos(x[106]) - p[398] * std::sin(x[106])) +
                      p[0] * x[129] * (p[914] * std::cos(x[130]) - p[438] * std::sin(x[130])) +
                      p[0] * x[133] * (p[923] * std::cos(x[134]) - p[447] * std::sin(x[134])) -
                      s[0];
  // The diagonal term is -V_55²·B_55,55 with B at 54 + 248 = 302, and the coupling terms use sin
  // and cos of theta_55 − theta_k.
  const double row118 =
      -x[53] * x[53] * p[302] +
      x[53] * p[1] * (p[538] * std::sin(x[54] - x[0]) - p[62] * std::cos(x[54] - x[0])) +
      x[53] * p[6] * (p[553] * std::sin(x[54] - x[5]) - p[77] * std::cos(x[54] - x[5])) - s[118];
  const Values out = evaluate(in);
  // The tolerance is an absolute 1e-10.
  EXPECT_NEAR(out.F[0], row0, 1e-12 * 100);
  EXPECT_NEAR(out.F[118], row118, 1e-12 * 100);
}

TEST(Pf118, MismatchMatchesReferenceWithUnreadSusceptancesNaN) {
  const powerflow::ReferenceEvaluator reference(powerflow::network118());
  const NetworkIndex& ix = index118();
  for (std::uint32_t seed = 40; seed < 45; ++seed) {
    EvaluatorInputs in = powerflow::randomInputs(ix, seed);
    const std::vector<int> unread = powerflow::unreadParameters(ix);
    ASSERT_EQ(unread.size(), 54u);
    // Each unread parameter becomes NaN; a NaN that reached a row would make it NaN and fail the
    // comparison, which covers F only.
    for (int k : unread) in.p[k] = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> F(182), J(ix.jacobianSize());
    reference.evaluate(F.data(), J.data(), in.p.data(), in.x.data(), in.s.data(), in.w.data());
    const Values out = evaluate(in);
    for (int r = 0; r < 182; ++r) {
      // The tolerance is relative, with a floor of 1 for rows near zero.
      EXPECT_NEAR(out.F[r], F[r], 1e-12 * std::max(1.0, std::fabs(F[r]))) << "row " << r;
    }
  }
}

TEST(Pf118, StoreContentBeforeACallChangesNothing) {
  const EvaluatorInputs in = powerflow::randomInputs(index118(), 51);
  const Values clean = evaluate(in);
  // NaN in every store cell would show in the outputs if a cell were read before this call wrote
  // it.
  std::fill(pf118::SubtermCache, pf118::SubtermCache + pf118::kSubtermCacheCells,
            std::numeric_limits<double>::quiet_NaN());
  const Values afterNaN = evaluate(in);
  // A call with other inputs in between leaves nothing behind either.
  evaluate(powerflow::randomInputs(index118(), 52));
  const Values afterOther = evaluate(in);
  for (int r = 0; r < 182; ++r) {
    EXPECT_TRUE(sameBits(afterNaN.F[r], clean.F[r])) << "row " << r;
    EXPECT_TRUE(sameBits(afterOther.F[r], clean.F[r])) << "row " << r;
  }
  for (int e = 0; e < pf118::kEntries; ++e) {
    EXPECT_TRUE(sameBits(afterNaN.J[e], clean.J[e])) << "entry " << e;
    EXPECT_TRUE(sameBits(afterOther.J[e], clean.J[e])) << "entry " << e;
  }
}

// Each stage stores exactly its mismatch rows and value entries.
TEST(Pf118, EachStageStoresExactlyItsRowsAndEntries) {
  using Stage = void (*)(double*, double*, const double*, const double*, const double*,
                         const double*);
  // The stages run in order on the same buffers, so after stage k the outputs of stages 1 to k are
  // in place.
  const Stage stages[26] = {
      pf118::evaluateStage1,  pf118::evaluateStage2,  pf118::evaluateStage3,
      pf118::evaluateStage4,  pf118::evaluateStage5,  pf118::evaluateStage6,
      pf118::evaluateStage7,  pf118::evaluateStage8,  pf118::evaluateStage9,
      pf118::evaluateStage10, pf118::evaluateStage11, pf118::evaluateStage12,
      pf118::evaluateStage13, pf118::evaluateStage14, pf118::evaluateStage15,
      pf118::evaluateStage16, pf118::evaluateStage17, pf118::evaluateStage18,
      pf118::evaluateStage19, pf118::evaluateStage20, pf118::evaluateStage21,
      pf118::evaluateStage22, pf118::evaluateStage23, pf118::evaluateStage24,
      pf118::evaluateStage25, pf118::evaluateStage26};
  // Only stages 1 to 11 write rows, ending at row 181; stages 1 to 10 write no entries (-1), stage
  // 11 ends at entry 148 and stage 26 at 2119; lastRow's unlisted elements are zero, hence the k <
  // 11 guard.
  const int lastRow[26] = {9, 20, 28, 40, 53, 68, 83, 98, 115, 168, 181};
  const int lastEntry[26] = {-1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
                             -1,   148,  341,  511,  684,  904,  1099, 1202, 1386,
                             1584, 1779, 1849, 1898, 1951, 1997, 2061, 2119};
  const EvaluatorInputs in = powerflow::randomInputs(index118(), 61);
  const Values want = evaluate(in);
  // -123456.75 is exactly representable, so != detects any write, and J spans kCapacity so a write
  // past kEntries is caught too.
  const double sentinel = -123456.75;
  std::vector<double> F(182, sentinel), J(pf118::kCapacity, sentinel);
  int rowsDone = 0, entriesDone = 0;
  for (int k = 0; k < 26; ++k) {
    stages[k](F.data(), J.data(), in.p.data(), in.x.data(), in.s.data(), in.w.data());
    if (k < 11) rowsDone = lastRow[k] + 1;
    if (lastEntry[k] >= 0) entriesDone = lastEntry[k] + 1;
    for (int r = 0; r < 182; ++r) {
      // Each completed row must be written and bit-identical to a full evaluateModel call, and no
      // later row may be touched yet.
      ASSERT_EQ(F[r] != sentinel, r < rowsDone) << "stage " << k + 1 << ", row " << r;
      if (r < rowsDone) {
        ASSERT_TRUE(sameBits(F[r], want.F[r])) << "row " << r;
      }
    }
    for (int e = 0; e < pf118::kCapacity; ++e) {
      ASSERT_EQ(J[e] != sentinel, e < entriesDone) << "stage " << k + 1 << ", entry " << e;
      if (e < entriesDone) {
        ASSERT_TRUE(sameBits(J[e], want.J[e])) << "entry " << e;
      }
    }
  }
}

// With one direction component 1 and the rest 0, a read-back coefficient is its value.
TEST(Pf118, ReadBackValuesAreExact) {
  const NetworkIndex& ix = index118();
  EvaluatorInputs in = powerflow::randomInputs(ix, 71);
  auto only = [&](int element) {
    std::fill(in.w.begin(), in.w.end(), 0.0);
    in.w[element] = 1.0;
    return evaluate(in);
  };
  Values out = only(ix.angleState(7));
  // A unit w at theta_7 makes second-block entry 1399 carry exactly the bits of first-block entry
  // 26.
  EXPECT_TRUE(sameBits(out.J[1399], out.J[26]));
  EXPECT_TRUE(sameBits(out.J[1099], out.J[1048]));
  out = only(ix.angleState(117));
  EXPECT_TRUE(sameBits(out.J[1092], out.J[1049]));
  // These two agree only to rounding, not bit for bit.
  EXPECT_NEAR(out.J[1092], -out.J[39], 1e-12 * std::fabs(out.J[39]));
  out = only(ix.angleState(2));
  EXPECT_TRUE(sameBits(out.J[1061], out.J[3]));
  // wV_88 alone: the own-magnitude values are the doubled diagonal entries.
  out = only(ix.magnitudeState(88));
  EXPECT_EQ(ix.magnitudeState(88), 119);
  // Products by 1 and 0 only, so exact equality holds and the middle entry is exactly zero.
  EXPECT_EQ(out.J[1780], 2 * in.p[ix.conductanceParameter(88, 88)]);
  EXPECT_EQ(out.J[1782], -2 * in.p[ix.susceptanceParameter(88, 88)]);
  EXPECT_EQ(out.J[1781], 0.0);
}

TEST(Pf118, DirectionOnlyReachesTheSecondBlock) {
  EvaluatorInputs in = powerflow::randomInputs(index118(), 81);
  const Values with = evaluate(in);
  std::fill(in.w.begin(), in.w.end(), 0.0);
  const Values without = evaluate(in);
  // w reaches only the second block: the first 1060 entries are bit-identical with and without it,
  // and with w zero the second block is all zeros.
  for (int e = 0; e < 1060; ++e) EXPECT_TRUE(sameBits(with.J[e], without.J[e])) << e;
  for (int e = 1060; e < 2120; ++e) EXPECT_EQ(without.J[e], 0.0) << e;
  // Entry 1060 (row P_2, second-block column theta_2) moves with wtheta_2, wV_55, wtheta_55,
  // wV_56 and wtheta_56 only.
  const NetworkIndex& ix = index118();
  const std::vector<int> moving = {ix.angleState(2), ix.magnitudeState(55), ix.angleState(55),
                                   ix.magnitudeState(56), ix.angleState(56)};
  // Each of the 181 direction elements alone must leave entry 1060 nonzero exactly when it is one
  // of the five listed.
  for (int m = 0; m < 181; ++m) {
    std::fill(in.w.begin(), in.w.end(), 0.0);
    in.w[m] = 1.0;
    const bool moves = std::find(moving.begin(), moving.end(), m) != moving.end();
    EXPECT_EQ(evaluate(in).J[1060] != 0.0, moves) << "direction element " << m;
  }
  // No value up to entry 1779 involves bus 106 (w[155], w[156]).
  for (int m : {155, 156}) {
    std::fill(in.w.begin(), in.w.end(), 0.0);
    in.w[m] = 1.0;
    const Values out = evaluate(in);
    for (int e = 1060; e < 1780; ++e) EXPECT_EQ(out.J[e], 0.0) << "w[" << m << "], entry " << e;
  }
}

// The table-driven suite sees pf118 through a dense J.
void evaluateDense(double* F, double* J, const double* p, const double* x, const double* s,
                   const double* w) {
  // The compressed values go to scratch and are scattered into a column-major dense J with leading
  // dimension kRows; the zero fill covers every place outside the pattern.
  std::vector<double> values(pf118::kEntries);
  pf118::evaluateModel(F, values.data(), p, x, s, w);
  std::fill(J, J + pf118::kRows * pf118::kColumns, 0.0);
  for (int column = 0; column < pf118::kColumns; ++column) {
    for (int e = pf118::jacobianColumnStarts[column]; e < pf118::jacobianColumnStarts[column + 1];
         ++e) {
      J[column * pf118::kRows + pf118::jacobianRowIndices[e]] = values[e];
    }
  }
}

}  // namespace

#include "evaluator_suite.h"
// Runs the shared table-driven suite on network118 through the dense adapter.
REGISTER_EVALUATOR_CASE(pf118, powerflow::network118, evaluateDense);
