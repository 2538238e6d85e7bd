// pf118: pattern tables, sub-term store and stages of the evaluation.
//   [F, J] = pf118(p, x, s, w)   p NetworkParameters (1006: V_1..V_54, then B and G
//                                on their pattern), x StateVector (181), s InjectionVector
//                                (182), w DirectionVector (181); F MismatchVector 182 x 1,
//                                J ExtendedJacobian 182 x 362, sparse, 2120 entries
// Network: 118 buses, 54 fixed-magnitude buses; layout packed; pairs (1,22) (1,31) (1,36) (1,81)
//   (1,93) (1,95) (2,55) (2,56) (3,57) (3,60) (4,57) (4,58) (5,57) (5,59) (5,71) (6,59) (7,55)
//   (7,56) (7,58) (7,60) (7,62) (7,63) (7,117) (8,10) (8,61) (8,62) (8,64) (8,72) (9,10) (9,64)
//   (10,17) (10,65) (11,31) (11,32) (11,68) (12,13) (12,14) (12,68) (13,71) (14,16) (14,69)
//   (14,116) (15,16) (15,64) (15,70) (16,53) (16,68) (16,115) (17,18) (17,74) (17,78) (18,73)
//   (19,20) (19,74) (19,76) (19,77) (20,22) (20,77) (21,80) (21,81) (21,82) (22,23) (22,30)
//   (22,80) (22,81) (22,82) (22,83) (22,84) (23,24) (23,25) (23,26) (23,86) (24,25) (24,26)
//   (25,26) (25,87) (25,88) (26,27) (26,89) (26,90) (27,28) (27,89) (27,91) (28,30) (28,89)
//   (28,92) (29,30) (29,75) (29,91) (29,93) (30,92) (31,34) (31,94) (31,95) (32,94) (33,94)
//   (34,95) (35,36) (35,118) (36,37) (36,95) (36,96) (36,99) (37,44) (37,97) (37,98) (37,107)
//   (37,108) (37,109) (38,40) (38,100) (38,101) (38,102) (38,103) (39,102) (40,41) (40,43)
//   (40,103) (41,42) (42,43) (43,45) (43,104) (43,105) (43,111) (44,45) (45,46) (45,47) (45,105)
//   (45,109) (45,110) (45,112) (46,47) (46,48) (46,50) (47,48) (48,49) (48,112) (48,113) (49,112)
//   (50,51) (50,52) (50,114) (53,64) (54,93) (56,57) (57,60) (60,61) (63,64) (64,71) (65,66)
//   (66,67) (67,68) (69,70) (71,75) (72,74) (73,74) (74,75) (74,76) (78,79) (79,80) (83,87)
//   (84,85) (84,88) (85,86) (90,91) (93,98) (95,118) (96,97) (99,100) (99,107) (100,101)
//   (104,105) (105,106) (105,107) (106,107) (107,108) (110,111) (113,114) (115,116).
// Closed forms, for bus i and neighbour j, with c and s the cosine and sine of the pair's
// angle (higher bus minus lower bus; sigma = +1 when i is the higher bus, else -1):
//   T_ij = G_ij c + sigma B_ij s        U_ij = sigma G_ij s - B_ij c
//   P_i = V_i^2 G_ii + sum_j V_i V_j T_ij       Q_i = -V_i^2 B_ii + sum_j V_i V_j U_ij
//   F = (P, Q) - s; J: the derivatives of F by the state, then those of (dF/dx) w; a
//   second-block coefficient equal to a first-block value (sign included) is read back.
// c[k] is cell k of SubtermCache.
// Emitted by evaluators/emitter/pf118 from network "pf118" and plan "pf118".
// Do not edit: change those, re-run.
#ifndef PF_EVALUATORS_PF118_STAGES_H
#define PF_EVALUATORS_PF118_STAGES_H

#include <cstdint>

namespace pf118 {

constexpr int kRows = 182;
constexpr int kColumns = 362;
constexpr int kEntries = 2120;
constexpr int kCapacity = 4240;  // nzmax of the sparse output
constexpr int kSubtermCacheCells = 6376;

// JacobianPattern: row of each value entry, column by column, and the first entry of
// each column.
extern const std::int32_t jacobianRowIndices[kEntries];
extern const std::int32_t jacobianColumnStarts[kColumns + 1];

// The stages' one store; every call writes each cell before it reads it.
extern double SubtermCache[kSubtermCacheCells];

// Stage k of the evaluation: F mismatch data, J value array, then the four inputs.
// Plan "pf118": stages 1 to 11 form the mismatch phase (sines and cosines in stages 1 to 9),
// stages 12 to 20 the Jacobian phase, stages 21 to 26 the closing phase; from value entry 1818 on,
// values are formed afresh from the inputs. Stores by stage:
//   1: rows 0-9
//   2: rows 10-20
//   3: rows 21-28
//   4: rows 29-40
//   5: rows 41-53
//   6: rows 54-68
//   7: rows 69-83
//   8: rows 84-98
//   9: rows 99-115
//   10: rows 116-168
//   11: rows 169-181 entries 0-148
//   12: entries 149-341
//   13: entries 342-511
//   14: entries 512-684
//   15: entries 685-904
//   16: entries 905-1099
//   17: entries 1100-1202
//   18: entries 1203-1386
//   19: entries 1387-1584
//   20: entries 1585-1779
//   21: entries 1780-1849
//   22: entries 1850-1898
//   23: entries 1899-1951
//   24: entries 1952-1997
//   25: entries 1998-2061
//   26: entries 2062-2119
// The recomputing run takes the sines and cosines of these pairs again, in order:
//   90-91 27-91 29-91 28-92 30-92 1-93 29-93 54-93 93-98 31-94 32-94 33-94 1-95 31-95 34-95 36-95
//   95-118 36-96 96-97 37-97 37-98 36-99 99-107 99-100 38-100 100-101 38-101 38-102 39-102 38-103
//   40-103 43-104 104-105 43-105 45-105 105-107 105-106 106-107 37-107 107-108 37-108 37-109
//   45-109 45-110 110-111 43-111 45-112 48-112 49-112 48-113 113-114 50-114 16-115 115-116 14-116
//   7-117 35-118
void evaluateStage1(double* F, double* J, const double* p, const double* x, const double* s,
                    const double* w);
void evaluateStage2(double* F, double* J, const double* p, const double* x, const double* s,
                    const double* w);
void evaluateStage3(double* F, double* J, const double* p, const double* x, const double* s,
                    const double* w);
void evaluateStage4(double* F, double* J, const double* p, const double* x, const double* s,
                    const double* w);
void evaluateStage5(double* F, double* J, const double* p, const double* x, const double* s,
                    const double* w);
void evaluateStage6(double* F, double* J, const double* p, const double* x, const double* s,
                    const double* w);
void evaluateStage7(double* F, double* J, const double* p, const double* x, const double* s,
                    const double* w);
void evaluateStage8(double* F, double* J, const double* p, const double* x, const double* s,
                    const double* w);
void evaluateStage9(double* F, double* J, const double* p, const double* x, const double* s,
                    const double* w);
void evaluateStage10(double* F, double* J, const double* p, const double* x, const double* s,
                     const double* w);
void evaluateStage11(double* F, double* J, const double* p, const double* x, const double* s,
                     const double* w);
void evaluateStage12(double* F, double* J, const double* p, const double* x, const double* s,
                     const double* w);
void evaluateStage13(double* F, double* J, const double* p, const double* x, const double* s,
                     const double* w);
void evaluateStage14(double* F, double* J, const double* p, const double* x, const double* s,
                     const double* w);
void evaluateStage15(double* F, double* J, const double* p, const double* x, const double* s,
                     const double* w);
void evaluateStage16(double* F, double* J, const double* p, const double* x, const double* s,
                     const double* w);
void evaluateStage17(double* F, double* J, const double* p, const double* x, const double* s,
                     const double* w);
void evaluateStage18(double* F, double* J, const double* p, const double* x, const double* s,
                     const double* w);
void evaluateStage19(double* F, double* J, const double* p, const double* x, const double* s,
                     const double* w);
void evaluateStage20(double* F, double* J, const double* p, const double* x, const double* s,
                     const double* w);
void evaluateStage21(double* F, double* J, const double* p, const double* x, const double* s,
                     const double* w);
void evaluateStage22(double* F, double* J, const double* p, const double* x, const double* s,
                     const double* w);
void evaluateStage23(double* F, double* J, const double* p, const double* x, const double* s,
                     const double* w);
void evaluateStage24(double* F, double* J, const double* p, const double* x, const double* s,
                     const double* w);
void evaluateStage25(double* F, double* J, const double* p, const double* x, const double* s,
                     const double* w);
void evaluateStage26(double* F, double* J, const double* p, const double* x, const double* s,
                     const double* w);

}  // namespace pf118

#endif  // PF_EVALUATORS_PF118_STAGES_H
