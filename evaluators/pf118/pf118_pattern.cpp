// pf118: the JacobianPattern of the sparse ExtendedJacobian.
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
// Column h's rows: the P rows of its bus and of the bus's neighbours, ascending, then the Q
// rows of the PQ buses among them, ascending; column 181 + h repeats column h.
#include "evaluators/pf118/pf118_stages.h"

namespace pf118 {

const std::int32_t jacobianRowIndices[kEntries] = {
    // column theta_2 (0), from entry 0
     1, 54, 55, 118, 119,
    // column theta_3 (1), from entry 5
     2, 56, 59, 120, 123,
    // column theta_4 (2), from entry 10
     3, 56, 57, 120, 121,
    // column theta_5 (3), from entry 15
     4, 56, 58, 70, 120, 122, 134,
    // column theta_6 (4), from entry 22
     5, 58, 122,
    // column theta_7 (5), from entry 25
     6, 54, 55, 57, 59, 61, 62, 116, 118, 119, 121, 123, 125,
     126, 180,
    // column theta_8 (6), from entry 40
     7, 9, 60, 61, 63, 71, 124, 125, 127, 135,
    // column theta_9 (7), from entry 50
     8, 9, 63, 127,
    // column theta_10 (8), from entry 54
     7, 8, 9, 16, 64, 128,
    // column theta_11 (9), from entry 60
     10, 30, 31, 67, 131,
    // column theta_12 (10), from entry 65
     11, 12, 13, 67, 131,
    // column theta_13 (11), from entry 70
     11, 12, 70, 134,
    // column theta_14 (12), from entry 74
     11, 13, 15, 68, 115, 132, 179,
    // column theta_15 (13), from entry 81
     14, 15, 63, 69, 127, 133,
    // column theta_16 (14), from entry 87
     13, 14, 15, 52, 67, 114, 131, 178,
    // column theta_17 (15), from entry 95
     9, 16, 17, 73, 77, 137, 141,
    // column theta_18 (16), from entry 102
     16, 17, 72, 136,
    // column theta_19 (17), from entry 106
     18, 19, 73, 75, 76, 137, 139, 140,
    // column theta_20 (18), from entry 114
     18, 19, 21, 76, 140,
    // column theta_21 (19), from entry 119
     20, 79, 80, 81, 143, 144, 145,
    // column theta_22 (20), from entry 126
     0, 19, 21, 22, 29, 79, 80, 81, 82, 83, 143, 144, 145,
     146, 147,
    // column theta_23 (21), from entry 141
     21, 22, 23, 24, 25, 85, 149,
    // column theta_24 (22), from entry 148
     22, 23, 24, 25,
    // column theta_25 (23), from entry 152
     22, 23, 24, 25, 86, 87, 150, 151,
    // column theta_26 (24), from entry 160
     22, 23, 24, 25, 26, 88, 89, 152, 153,
    // column theta_27 (25), from entry 169
     25, 26, 27, 88, 90, 152, 154,
    // column theta_28 (26), from entry 176
     26, 27, 29, 88, 91, 152, 155,
    // column theta_29 (27), from entry 183
     28, 29, 74, 90, 92, 138, 154, 156,
    // column theta_30 (28), from entry 191
     21, 27, 28, 29, 91, 155,
    // column theta_31 (29), from entry 197
     0, 10, 30, 33, 93, 94, 157, 158,
    // column theta_32 (30), from entry 205
     10, 31, 93, 157,
    // column theta_33 (31), from entry 209
     32, 93, 157,
    // column theta_34 (32), from entry 212
     30, 33, 94, 158,
    // column theta_35 (33), from entry 216
     34, 35, 117, 181,
    // column theta_36 (34), from entry 220
     0, 34, 35, 36, 94, 95, 98, 158, 159, 162,
    // column theta_37 (35), from entry 230
     35, 36, 43, 96, 97, 106, 107, 108, 160, 161, 170, 171,
     172,
    // column theta_38 (36), from entry 243
     37, 39, 99, 100, 101, 102, 163, 164, 165, 166,
    // column theta_39 (37), from entry 253
     38, 101, 165,
    // column theta_40 (38), from entry 256
     37, 39, 40, 42, 102, 166,
    // column theta_41 (39), from entry 262
     39, 40, 41,
    // column theta_42 (40), from entry 265
     40, 41, 42,
    // column theta_43 (41), from entry 268
     39, 41, 42, 44, 103, 104, 110, 167, 168, 174,
    // column theta_44 (42), from entry 278
     36, 43, 44,
    // column theta_45 (43), from entry 281
     42, 43, 44, 45, 46, 104, 108, 109, 111, 168, 172, 173,
     175,
    // column theta_46 (44), from entry 294
     44, 45, 46, 47, 49,
    // column theta_47 (45), from entry 299
     44, 45, 46, 47,
    // column theta_48 (46), from entry 303
     45, 46, 47, 48, 111, 112, 175, 176,
    // column theta_49 (47), from entry 311
     47, 48, 111, 175,
    // column theta_50 (48), from entry 315
     45, 49, 50, 51, 113, 177,
    // column theta_51 (49), from entry 321
     49, 50,
    // column theta_52 (50), from entry 323
     49, 51,
    // column theta_53 (51), from entry 325
     15, 52, 63, 127,
    // column theta_54 (52), from entry 329
     53, 92, 156,
    // column V_55 (53), from entry 332
     1, 6, 54, 118,
    // column theta_55 (54), from entry 336
     1, 6, 54, 118,
    // column V_56 (55), from entry 340
     1, 6, 55, 56, 119, 120,
    // column theta_56 (56), from entry 346
     1, 6, 55, 56, 119, 120,
    // column V_57 (57), from entry 352
     2, 3, 4, 55, 56, 59, 119, 120, 123,
    // column theta_57 (58), from entry 361
     2, 3, 4, 55, 56, 59, 119, 120, 123,
    // column V_58 (59), from entry 370
     3, 6, 57, 121,
    // column theta_58 (60), from entry 374
     3, 6, 57, 121,
    // column V_59 (61), from entry 378
     4, 5, 58, 122,
    // column theta_59 (62), from entry 382
     4, 5, 58, 122,
    // column V_60 (63), from entry 386
     2, 6, 56, 59, 60, 120, 123, 124,
    // column theta_60 (64), from entry 394
     2, 6, 56, 59, 60, 120, 123, 124,
    // column V_61 (65), from entry 402
     7, 59, 60, 123, 124,
    // column theta_61 (66), from entry 407
     7, 59, 60, 123, 124,
    // column V_62 (67), from entry 412
     6, 7, 61, 125,
    // column theta_62 (68), from entry 416
     6, 7, 61, 125,
    // column V_63 (69), from entry 420
     6, 62, 63, 126, 127,
    // column theta_63 (70), from entry 425
     6, 62, 63, 126, 127,
    // column V_64 (71), from entry 430
     7, 8, 14, 52, 62, 63, 70, 126, 127, 134,
    // column theta_64 (72), from entry 440
     7, 8, 14, 52, 62, 63, 70, 126, 127, 134,
    // column V_65 (73), from entry 450
     9, 64, 65, 128, 129,
    // column theta_65 (74), from entry 455
     9, 64, 65, 128, 129,
    // column V_66 (75), from entry 460
     64, 65, 66, 128, 129, 130,
    // column theta_66 (76), from entry 466
     64, 65, 66, 128, 129, 130,
    // column V_67 (77), from entry 472
     65, 66, 67, 129, 130, 131,
    // column theta_67 (78), from entry 478
     65, 66, 67, 129, 130, 131,
    // column V_68 (79), from entry 484
     10, 11, 15, 66, 67, 130, 131,
    // column theta_68 (80), from entry 491
     10, 11, 15, 66, 67, 130, 131,
    // column V_69 (81), from entry 498
     13, 68, 69, 132, 133,
    // column theta_69 (82), from entry 503
     13, 68, 69, 132, 133,
    // column V_70 (83), from entry 508
     14, 68, 69, 132, 133,
    // column theta_70 (84), from entry 513
     14, 68, 69, 132, 133,
    // column V_71 (85), from entry 518
     4, 12, 63, 70, 74, 127, 134, 138,
    // column theta_71 (86), from entry 526
     4, 12, 63, 70, 74, 127, 134, 138,
    // column V_72 (87), from entry 534
     7, 71, 73, 135, 137,
    // column theta_72 (88), from entry 539
     7, 71, 73, 135, 137,
    // column V_73 (89), from entry 544
     17, 72, 73, 136, 137,
    // column theta_73 (90), from entry 549
     17, 72, 73, 136, 137,
    // column V_74 (91), from entry 554
     16, 18, 71, 72, 73, 74, 75, 135, 136, 137, 138, 139,
    // column theta_74 (92), from entry 566
     16, 18, 71, 72, 73, 74, 75, 135, 136, 137, 138, 139,
    // column V_75 (93), from entry 578
     28, 70, 73, 74, 134, 137, 138,
    // column theta_75 (94), from entry 585
     28, 70, 73, 74, 134, 137, 138,
    // column V_76 (95), from entry 592
     18, 73, 75, 137, 139,
    // column theta_76 (96), from entry 597
     18, 73, 75, 137, 139,
    // column V_77 (97), from entry 602
     18, 19, 76, 140,
    // column theta_77 (98), from entry 606
     18, 19, 76, 140,
    // column V_78 (99), from entry 610
     16, 77, 78, 141, 142,
    // column theta_78 (100), from entry 615
     16, 77, 78, 141, 142,
    // column V_79 (101), from entry 620
     77, 78, 79, 141, 142, 143,
    // column theta_79 (102), from entry 626
     77, 78, 79, 141, 142, 143,
    // column V_80 (103), from entry 632
     20, 21, 78, 79, 142, 143,
    // column theta_80 (104), from entry 638
     20, 21, 78, 79, 142, 143,
    // column V_81 (105), from entry 644
     0, 20, 21, 80, 144,
    // column theta_81 (106), from entry 649
     0, 20, 21, 80, 144,
    // column V_82 (107), from entry 654
     20, 21, 81, 145,
    // column theta_82 (108), from entry 658
     20, 21, 81, 145,
    // column V_83 (109), from entry 662
     21, 82, 86, 146, 150,
    // column theta_83 (110), from entry 667
     21, 82, 86, 146, 150,
    // column V_84 (111), from entry 672
     21, 83, 84, 87, 147, 148, 151,
    // column theta_84 (112), from entry 679
     21, 83, 84, 87, 147, 148, 151,
    // column V_85 (113), from entry 686
     83, 84, 85, 147, 148, 149,
    // column theta_85 (114), from entry 692
     83, 84, 85, 147, 148, 149,
    // column V_86 (115), from entry 698
     22, 84, 85, 148, 149,
    // column theta_86 (116), from entry 703
     22, 84, 85, 148, 149,
    // column V_87 (117), from entry 708
     24, 82, 86, 146, 150,
    // column theta_87 (118), from entry 713
     24, 82, 86, 146, 150,
    // column V_88 (119), from entry 718
     24, 83, 87, 147, 151,
    // column theta_88 (120), from entry 723
     24, 83, 87, 147, 151,
    // column V_89 (121), from entry 728
     25, 26, 27, 88, 152,
    // column theta_89 (122), from entry 733
     25, 26, 27, 88, 152,
    // column V_90 (123), from entry 738
     25, 89, 90, 153, 154,
    // column theta_90 (124), from entry 743
     25, 89, 90, 153, 154,
    // column V_91 (125), from entry 748
     26, 28, 89, 90, 153, 154,
    // column theta_91 (126), from entry 754
     26, 28, 89, 90, 153, 154,
    // column V_92 (127), from entry 760
     27, 29, 91, 155,
    // column theta_92 (128), from entry 764
     27, 29, 91, 155,
    // column V_93 (129), from entry 768
     0, 28, 53, 92, 97, 156, 161,
    // column theta_93 (130), from entry 775
     0, 28, 53, 92, 97, 156, 161,
    // column V_94 (131), from entry 782
     30, 31, 32, 93, 157,
    // column theta_94 (132), from entry 787
     30, 31, 32, 93, 157,
    // column V_95 (133), from entry 792
     0, 30, 33, 35, 94, 117, 158, 181,
    // column theta_95 (134), from entry 800
     0, 30, 33, 35, 94, 117, 158, 181,
    // column V_96 (135), from entry 808
     35, 95, 96, 159, 160,
    // column theta_96 (136), from entry 813
     35, 95, 96, 159, 160,
    // column V_97 (137), from entry 818
     36, 95, 96, 159, 160,
    // column theta_97 (138), from entry 823
     36, 95, 96, 159, 160,
    // column V_98 (139), from entry 828
     36, 92, 97, 156, 161,
    // column theta_98 (140), from entry 833
     36, 92, 97, 156, 161,
    // column V_99 (141), from entry 838
     35, 98, 99, 106, 162, 163, 170,
    // column theta_99 (142), from entry 845
     35, 98, 99, 106, 162, 163, 170,
    // column V_100 (143), from entry 852
     37, 98, 99, 100, 162, 163, 164,
    // column theta_100 (144), from entry 859
     37, 98, 99, 100, 162, 163, 164,
    // column V_101 (145), from entry 866
     37, 99, 100, 163, 164,
    // column theta_101 (146), from entry 871
     37, 99, 100, 163, 164,
    // column V_102 (147), from entry 876
     37, 38, 101, 165,
    // column theta_102 (148), from entry 880
     37, 38, 101, 165,
    // column V_103 (149), from entry 884
     37, 39, 102, 166,
    // column theta_103 (150), from entry 888
     37, 39, 102, 166,
    // column V_104 (151), from entry 892
     42, 103, 104, 167, 168,
    // column theta_104 (152), from entry 897
     42, 103, 104, 167, 168,
    // column V_105 (153), from entry 902
     42, 44, 103, 104, 105, 106, 167, 168, 169, 170,
    // column theta_105 (154), from entry 912
     42, 44, 103, 104, 105, 106, 167, 168, 169, 170,
    // column V_106 (155), from entry 922
     104, 105, 106, 168, 169, 170,
    // column theta_106 (156), from entry 928
     104, 105, 106, 168, 169, 170,
    // column V_107 (157), from entry 934
     36, 98, 104, 105, 106, 107, 162, 168, 169, 170, 171,
    // column theta_107 (158), from entry 945
     36, 98, 104, 105, 106, 107, 162, 168, 169, 170, 171,
    // column V_108 (159), from entry 956
     36, 106, 107, 170, 171,
    // column theta_108 (160), from entry 961
     36, 106, 107, 170, 171,
    // column V_109 (161), from entry 966
     36, 44, 108, 172,
    // column theta_109 (162), from entry 970
     36, 44, 108, 172,
    // column V_110 (163), from entry 974
     44, 109, 110, 173, 174,
    // column theta_110 (164), from entry 979
     44, 109, 110, 173, 174,
    // column V_111 (165), from entry 984
     42, 109, 110, 173, 174,
    // column theta_111 (166), from entry 989
     42, 109, 110, 173, 174,
    // column V_112 (167), from entry 994
     44, 47, 48, 111, 175,
    // column theta_112 (168), from entry 999
     44, 47, 48, 111, 175,
    // column V_113 (169), from entry 1004
     47, 112, 113, 176, 177,
    // column theta_113 (170), from entry 1009
     47, 112, 113, 176, 177,
    // column V_114 (171), from entry 1014
     49, 112, 113, 176, 177,
    // column theta_114 (172), from entry 1019
     49, 112, 113, 176, 177,
    // column V_115 (173), from entry 1024
     15, 114, 115, 178, 179,
    // column theta_115 (174), from entry 1029
     15, 114, 115, 178, 179,
    // column V_116 (175), from entry 1034
     13, 114, 115, 178, 179,
    // column theta_116 (176), from entry 1039
     13, 114, 115, 178, 179,
    // column V_117 (177), from entry 1044
     6, 116, 180,
    // column theta_117 (178), from entry 1047
     6, 116, 180,
    // column V_118 (179), from entry 1050
     34, 94, 117, 158, 181,
    // column theta_118 (180), from entry 1055
     34, 94, 117, 158, 181,
    // second-block column theta_2 (181), from entry 1060
     1, 54, 55, 118, 119,
    // second-block column theta_3 (182), from entry 1065
     2, 56, 59, 120, 123,
    // second-block column theta_4 (183), from entry 1070
     3, 56, 57, 120, 121,
    // second-block column theta_5 (184), from entry 1075
     4, 56, 58, 70, 120, 122, 134,
    // second-block column theta_6 (185), from entry 1082
     5, 58, 122,
    // second-block column theta_7 (186), from entry 1085
     6, 54, 55, 57, 59, 61, 62, 116, 118, 119, 121, 123, 125,
     126, 180,
    // second-block column theta_8 (187), from entry 1100
     7, 9, 60, 61, 63, 71, 124, 125, 127, 135,
    // second-block column theta_9 (188), from entry 1110
     8, 9, 63, 127,
    // second-block column theta_10 (189), from entry 1114
     7, 8, 9, 16, 64, 128,
    // second-block column theta_11 (190), from entry 1120
     10, 30, 31, 67, 131,
    // second-block column theta_12 (191), from entry 1125
     11, 12, 13, 67, 131,
    // second-block column theta_13 (192), from entry 1130
     11, 12, 70, 134,
    // second-block column theta_14 (193), from entry 1134
     11, 13, 15, 68, 115, 132, 179,
    // second-block column theta_15 (194), from entry 1141
     14, 15, 63, 69, 127, 133,
    // second-block column theta_16 (195), from entry 1147
     13, 14, 15, 52, 67, 114, 131, 178,
    // second-block column theta_17 (196), from entry 1155
     9, 16, 17, 73, 77, 137, 141,
    // second-block column theta_18 (197), from entry 1162
     16, 17, 72, 136,
    // second-block column theta_19 (198), from entry 1166
     18, 19, 73, 75, 76, 137, 139, 140,
    // second-block column theta_20 (199), from entry 1174
     18, 19, 21, 76, 140,
    // second-block column theta_21 (200), from entry 1179
     20, 79, 80, 81, 143, 144, 145,
    // second-block column theta_22 (201), from entry 1186
     0, 19, 21, 22, 29, 79, 80, 81, 82, 83, 143, 144, 145,
     146, 147,
    // second-block column theta_23 (202), from entry 1201
     21, 22, 23, 24, 25, 85, 149,
    // second-block column theta_24 (203), from entry 1208
     22, 23, 24, 25,
    // second-block column theta_25 (204), from entry 1212
     22, 23, 24, 25, 86, 87, 150, 151,
    // second-block column theta_26 (205), from entry 1220
     22, 23, 24, 25, 26, 88, 89, 152, 153,
    // second-block column theta_27 (206), from entry 1229
     25, 26, 27, 88, 90, 152, 154,
    // second-block column theta_28 (207), from entry 1236
     26, 27, 29, 88, 91, 152, 155,
    // second-block column theta_29 (208), from entry 1243
     28, 29, 74, 90, 92, 138, 154, 156,
    // second-block column theta_30 (209), from entry 1251
     21, 27, 28, 29, 91, 155,
    // second-block column theta_31 (210), from entry 1257
     0, 10, 30, 33, 93, 94, 157, 158,
    // second-block column theta_32 (211), from entry 1265
     10, 31, 93, 157,
    // second-block column theta_33 (212), from entry 1269
     32, 93, 157,
    // second-block column theta_34 (213), from entry 1272
     30, 33, 94, 158,
    // second-block column theta_35 (214), from entry 1276
     34, 35, 117, 181,
    // second-block column theta_36 (215), from entry 1280
     0, 34, 35, 36, 94, 95, 98, 158, 159, 162,
    // second-block column theta_37 (216), from entry 1290
     35, 36, 43, 96, 97, 106, 107, 108, 160, 161, 170, 171,
     172,
    // second-block column theta_38 (217), from entry 1303
     37, 39, 99, 100, 101, 102, 163, 164, 165, 166,
    // second-block column theta_39 (218), from entry 1313
     38, 101, 165,
    // second-block column theta_40 (219), from entry 1316
     37, 39, 40, 42, 102, 166,
    // second-block column theta_41 (220), from entry 1322
     39, 40, 41,
    // second-block column theta_42 (221), from entry 1325
     40, 41, 42,
    // second-block column theta_43 (222), from entry 1328
     39, 41, 42, 44, 103, 104, 110, 167, 168, 174,
    // second-block column theta_44 (223), from entry 1338
     36, 43, 44,
    // second-block column theta_45 (224), from entry 1341
     42, 43, 44, 45, 46, 104, 108, 109, 111, 168, 172, 173,
     175,
    // second-block column theta_46 (225), from entry 1354
     44, 45, 46, 47, 49,
    // second-block column theta_47 (226), from entry 1359
     44, 45, 46, 47,
    // second-block column theta_48 (227), from entry 1363
     45, 46, 47, 48, 111, 112, 175, 176,
    // second-block column theta_49 (228), from entry 1371
     47, 48, 111, 175,
    // second-block column theta_50 (229), from entry 1375
     45, 49, 50, 51, 113, 177,
    // second-block column theta_51 (230), from entry 1381
     49, 50,
    // second-block column theta_52 (231), from entry 1383
     49, 51,
    // second-block column theta_53 (232), from entry 1385
     15, 52, 63, 127,
    // second-block column theta_54 (233), from entry 1389
     53, 92, 156,
    // second-block column V_55 (234), from entry 1392
     1, 6, 54, 118,
    // second-block column theta_55 (235), from entry 1396
     1, 6, 54, 118,
    // second-block column V_56 (236), from entry 1400
     1, 6, 55, 56, 119, 120,
    // second-block column theta_56 (237), from entry 1406
     1, 6, 55, 56, 119, 120,
    // second-block column V_57 (238), from entry 1412
     2, 3, 4, 55, 56, 59, 119, 120, 123,
    // second-block column theta_57 (239), from entry 1421
     2, 3, 4, 55, 56, 59, 119, 120, 123,
    // second-block column V_58 (240), from entry 1430
     3, 6, 57, 121,
    // second-block column theta_58 (241), from entry 1434
     3, 6, 57, 121,
    // second-block column V_59 (242), from entry 1438
     4, 5, 58, 122,
    // second-block column theta_59 (243), from entry 1442
     4, 5, 58, 122,
    // second-block column V_60 (244), from entry 1446
     2, 6, 56, 59, 60, 120, 123, 124,
    // second-block column theta_60 (245), from entry 1454
     2, 6, 56, 59, 60, 120, 123, 124,
    // second-block column V_61 (246), from entry 1462
     7, 59, 60, 123, 124,
    // second-block column theta_61 (247), from entry 1467
     7, 59, 60, 123, 124,
    // second-block column V_62 (248), from entry 1472
     6, 7, 61, 125,
    // second-block column theta_62 (249), from entry 1476
     6, 7, 61, 125,
    // second-block column V_63 (250), from entry 1480
     6, 62, 63, 126, 127,
    // second-block column theta_63 (251), from entry 1485
     6, 62, 63, 126, 127,
    // second-block column V_64 (252), from entry 1490
     7, 8, 14, 52, 62, 63, 70, 126, 127, 134,
    // second-block column theta_64 (253), from entry 1500
     7, 8, 14, 52, 62, 63, 70, 126, 127, 134,
    // second-block column V_65 (254), from entry 1510
     9, 64, 65, 128, 129,
    // second-block column theta_65 (255), from entry 1515
     9, 64, 65, 128, 129,
    // second-block column V_66 (256), from entry 1520
     64, 65, 66, 128, 129, 130,
    // second-block column theta_66 (257), from entry 1526
     64, 65, 66, 128, 129, 130,
    // second-block column V_67 (258), from entry 1532
     65, 66, 67, 129, 130, 131,
    // second-block column theta_67 (259), from entry 1538
     65, 66, 67, 129, 130, 131,
    // second-block column V_68 (260), from entry 1544
     10, 11, 15, 66, 67, 130, 131,
    // second-block column theta_68 (261), from entry 1551
     10, 11, 15, 66, 67, 130, 131,
    // second-block column V_69 (262), from entry 1558
     13, 68, 69, 132, 133,
    // second-block column theta_69 (263), from entry 1563
     13, 68, 69, 132, 133,
    // second-block column V_70 (264), from entry 1568
     14, 68, 69, 132, 133,
    // second-block column theta_70 (265), from entry 1573
     14, 68, 69, 132, 133,
    // second-block column V_71 (266), from entry 1578
     4, 12, 63, 70, 74, 127, 134, 138,
    // second-block column theta_71 (267), from entry 1586
     4, 12, 63, 70, 74, 127, 134, 138,
    // second-block column V_72 (268), from entry 1594
     7, 71, 73, 135, 137,
    // second-block column theta_72 (269), from entry 1599
     7, 71, 73, 135, 137,
    // second-block column V_73 (270), from entry 1604
     17, 72, 73, 136, 137,
    // second-block column theta_73 (271), from entry 1609
     17, 72, 73, 136, 137,
    // second-block column V_74 (272), from entry 1614
     16, 18, 71, 72, 73, 74, 75, 135, 136, 137, 138, 139,
    // second-block column theta_74 (273), from entry 1626
     16, 18, 71, 72, 73, 74, 75, 135, 136, 137, 138, 139,
    // second-block column V_75 (274), from entry 1638
     28, 70, 73, 74, 134, 137, 138,
    // second-block column theta_75 (275), from entry 1645
     28, 70, 73, 74, 134, 137, 138,
    // second-block column V_76 (276), from entry 1652
     18, 73, 75, 137, 139,
    // second-block column theta_76 (277), from entry 1657
     18, 73, 75, 137, 139,
    // second-block column V_77 (278), from entry 1662
     18, 19, 76, 140,
    // second-block column theta_77 (279), from entry 1666
     18, 19, 76, 140,
    // second-block column V_78 (280), from entry 1670
     16, 77, 78, 141, 142,
    // second-block column theta_78 (281), from entry 1675
     16, 77, 78, 141, 142,
    // second-block column V_79 (282), from entry 1680
     77, 78, 79, 141, 142, 143,
    // second-block column theta_79 (283), from entry 1686
     77, 78, 79, 141, 142, 143,
    // second-block column V_80 (284), from entry 1692
     20, 21, 78, 79, 142, 143,
    // second-block column theta_80 (285), from entry 1698
     20, 21, 78, 79, 142, 143,
    // second-block column V_81 (286), from entry 1704
     0, 20, 21, 80, 144,
    // second-block column theta_81 (287), from entry 1709
     0, 20, 21, 80, 144,
    // second-block column V_82 (288), from entry 1714
     20, 21, 81, 145,
    // second-block column theta_82 (289), from entry 1718
     20, 21, 81, 145,
    // second-block column V_83 (290), from entry 1722
     21, 82, 86, 146, 150,
    // second-block column theta_83 (291), from entry 1727
     21, 82, 86, 146, 150,
    // second-block column V_84 (292), from entry 1732
     21, 83, 84, 87, 147, 148, 151,
    // second-block column theta_84 (293), from entry 1739
     21, 83, 84, 87, 147, 148, 151,
    // second-block column V_85 (294), from entry 1746
     83, 84, 85, 147, 148, 149,
    // second-block column theta_85 (295), from entry 1752
     83, 84, 85, 147, 148, 149,
    // second-block column V_86 (296), from entry 1758
     22, 84, 85, 148, 149,
    // second-block column theta_86 (297), from entry 1763
     22, 84, 85, 148, 149,
    // second-block column V_87 (298), from entry 1768
     24, 82, 86, 146, 150,
    // second-block column theta_87 (299), from entry 1773
     24, 82, 86, 146, 150,
    // second-block column V_88 (300), from entry 1778
     24, 83, 87, 147, 151,
    // second-block column theta_88 (301), from entry 1783
     24, 83, 87, 147, 151,
    // second-block column V_89 (302), from entry 1788
     25, 26, 27, 88, 152,
    // second-block column theta_89 (303), from entry 1793
     25, 26, 27, 88, 152,
    // second-block column V_90 (304), from entry 1798
     25, 89, 90, 153, 154,
    // second-block column theta_90 (305), from entry 1803
     25, 89, 90, 153, 154,
    // second-block column V_91 (306), from entry 1808
     26, 28, 89, 90, 153, 154,
    // second-block column theta_91 (307), from entry 1814
     26, 28, 89, 90, 153, 154,
    // second-block column V_92 (308), from entry 1820
     27, 29, 91, 155,
    // second-block column theta_92 (309), from entry 1824
     27, 29, 91, 155,
    // second-block column V_93 (310), from entry 1828
     0, 28, 53, 92, 97, 156, 161,
    // second-block column theta_93 (311), from entry 1835
     0, 28, 53, 92, 97, 156, 161,
    // second-block column V_94 (312), from entry 1842
     30, 31, 32, 93, 157,
    // second-block column theta_94 (313), from entry 1847
     30, 31, 32, 93, 157,
    // second-block column V_95 (314), from entry 1852
     0, 30, 33, 35, 94, 117, 158, 181,
    // second-block column theta_95 (315), from entry 1860
     0, 30, 33, 35, 94, 117, 158, 181,
    // second-block column V_96 (316), from entry 1868
     35, 95, 96, 159, 160,
    // second-block column theta_96 (317), from entry 1873
     35, 95, 96, 159, 160,
    // second-block column V_97 (318), from entry 1878
     36, 95, 96, 159, 160,
    // second-block column theta_97 (319), from entry 1883
     36, 95, 96, 159, 160,
    // second-block column V_98 (320), from entry 1888
     36, 92, 97, 156, 161,
    // second-block column theta_98 (321), from entry 1893
     36, 92, 97, 156, 161,
    // second-block column V_99 (322), from entry 1898
     35, 98, 99, 106, 162, 163, 170,
    // second-block column theta_99 (323), from entry 1905
     35, 98, 99, 106, 162, 163, 170,
    // second-block column V_100 (324), from entry 1912
     37, 98, 99, 100, 162, 163, 164,
    // second-block column theta_100 (325), from entry 1919
     37, 98, 99, 100, 162, 163, 164,
    // second-block column V_101 (326), from entry 1926
     37, 99, 100, 163, 164,
    // second-block column theta_101 (327), from entry 1931
     37, 99, 100, 163, 164,
    // second-block column V_102 (328), from entry 1936
     37, 38, 101, 165,
    // second-block column theta_102 (329), from entry 1940
     37, 38, 101, 165,
    // second-block column V_103 (330), from entry 1944
     37, 39, 102, 166,
    // second-block column theta_103 (331), from entry 1948
     37, 39, 102, 166,
    // second-block column V_104 (332), from entry 1952
     42, 103, 104, 167, 168,
    // second-block column theta_104 (333), from entry 1957
     42, 103, 104, 167, 168,
    // second-block column V_105 (334), from entry 1962
     42, 44, 103, 104, 105, 106, 167, 168, 169, 170,
    // second-block column theta_105 (335), from entry 1972
     42, 44, 103, 104, 105, 106, 167, 168, 169, 170,
    // second-block column V_106 (336), from entry 1982
     104, 105, 106, 168, 169, 170,
    // second-block column theta_106 (337), from entry 1988
     104, 105, 106, 168, 169, 170,
    // second-block column V_107 (338), from entry 1994
     36, 98, 104, 105, 106, 107, 162, 168, 169, 170, 171,
    // second-block column theta_107 (339), from entry 2005
     36, 98, 104, 105, 106, 107, 162, 168, 169, 170, 171,
    // second-block column V_108 (340), from entry 2016
     36, 106, 107, 170, 171,
    // second-block column theta_108 (341), from entry 2021
     36, 106, 107, 170, 171,
    // second-block column V_109 (342), from entry 2026
     36, 44, 108, 172,
    // second-block column theta_109 (343), from entry 2030
     36, 44, 108, 172,
    // second-block column V_110 (344), from entry 2034
     44, 109, 110, 173, 174,
    // second-block column theta_110 (345), from entry 2039
     44, 109, 110, 173, 174,
    // second-block column V_111 (346), from entry 2044
     42, 109, 110, 173, 174,
    // second-block column theta_111 (347), from entry 2049
     42, 109, 110, 173, 174,
    // second-block column V_112 (348), from entry 2054
     44, 47, 48, 111, 175,
    // second-block column theta_112 (349), from entry 2059
     44, 47, 48, 111, 175,
    // second-block column V_113 (350), from entry 2064
     47, 112, 113, 176, 177,
    // second-block column theta_113 (351), from entry 2069
     47, 112, 113, 176, 177,
    // second-block column V_114 (352), from entry 2074
     49, 112, 113, 176, 177,
    // second-block column theta_114 (353), from entry 2079
     49, 112, 113, 176, 177,
    // second-block column V_115 (354), from entry 2084
     15, 114, 115, 178, 179,
    // second-block column theta_115 (355), from entry 2089
     15, 114, 115, 178, 179,
    // second-block column V_116 (356), from entry 2094
     13, 114, 115, 178, 179,
    // second-block column theta_116 (357), from entry 2099
     13, 114, 115, 178, 179,
    // second-block column V_117 (358), from entry 2104
     6, 116, 180,
    // second-block column theta_117 (359), from entry 2107
     6, 116, 180,
    // second-block column V_118 (360), from entry 2110
     34, 94, 117, 158, 181,
    // second-block column theta_118 (361), from entry 2115
     34, 94, 117, 158, 181,
};

const std::int32_t jacobianColumnStarts[kColumns + 1] = {
    0, 5, 10, 15, 22, 25, 40, 50, 54, 60,  // columns 0 to 9
    65, 70, 74, 81, 87, 95, 102, 106, 114, 119,  // columns 10 to 19
    126, 141, 148, 152, 160, 169, 176, 183, 191, 197,  // columns 20 to 29
    205, 209, 212, 216, 220, 230, 243, 253, 256, 262,  // columns 30 to 39
    265, 268, 278, 281, 294, 299, 303, 311, 315, 321,  // columns 40 to 49
    323, 325, 329, 332, 336, 340, 346, 352, 361, 370,  // columns 50 to 59
    374, 378, 382, 386, 394, 402, 407, 412, 416, 420,  // columns 60 to 69
    425, 430, 440, 450, 455, 460, 466, 472, 478, 484,  // columns 70 to 79
    491, 498, 503, 508, 513, 518, 526, 534, 539, 544,  // columns 80 to 89
    549, 554, 566, 578, 585, 592, 597, 602, 606, 610,  // columns 90 to 99
    615, 620, 626, 632, 638, 644, 649, 654, 658, 662,  // columns 100 to 109
    667, 672, 679, 686, 692, 698, 703, 708, 713, 718,  // columns 110 to 119
    723, 728, 733, 738, 743, 748, 754, 760, 764, 768,  // columns 120 to 129
    775, 782, 787, 792, 800, 808, 813, 818, 823, 828,  // columns 130 to 139
    833, 838, 845, 852, 859, 866, 871, 876, 880, 884,  // columns 140 to 149
    888, 892, 897, 902, 912, 922, 928, 934, 945, 956,  // columns 150 to 159
    961, 966, 970, 974, 979, 984, 989, 994, 999, 1004,  // columns 160 to 169
    1009, 1014, 1019, 1024, 1029, 1034, 1039, 1044, 1047, 1050,  // columns 170 to 179
    1055, 1060, 1065, 1070, 1075, 1082, 1085, 1100, 1110, 1114,  // columns 180 to 189
    1120, 1125, 1130, 1134, 1141, 1147, 1155, 1162, 1166, 1174,  // columns 190 to 199
    1179, 1186, 1201, 1208, 1212, 1220, 1229, 1236, 1243, 1251,  // columns 200 to 209
    1257, 1265, 1269, 1272, 1276, 1280, 1290, 1303, 1313, 1316,  // columns 210 to 219
    1322, 1325, 1328, 1338, 1341, 1354, 1359, 1363, 1371, 1375,  // columns 220 to 229
    1381, 1383, 1385, 1389, 1392, 1396, 1400, 1406, 1412, 1421,  // columns 230 to 239
    1430, 1434, 1438, 1442, 1446, 1454, 1462, 1467, 1472, 1476,  // columns 240 to 249
    1480, 1485, 1490, 1500, 1510, 1515, 1520, 1526, 1532, 1538,  // columns 250 to 259
    1544, 1551, 1558, 1563, 1568, 1573, 1578, 1586, 1594, 1599,  // columns 260 to 269
    1604, 1609, 1614, 1626, 1638, 1645, 1652, 1657, 1662, 1666,  // columns 270 to 279
    1670, 1675, 1680, 1686, 1692, 1698, 1704, 1709, 1714, 1718,  // columns 280 to 289
    1722, 1727, 1732, 1739, 1746, 1752, 1758, 1763, 1768, 1773,  // columns 290 to 299
    1778, 1783, 1788, 1793, 1798, 1803, 1808, 1814, 1820, 1824,  // columns 300 to 309
    1828, 1835, 1842, 1847, 1852, 1860, 1868, 1873, 1878, 1883,  // columns 310 to 319
    1888, 1893, 1898, 1905, 1912, 1919, 1926, 1931, 1936, 1940,  // columns 320 to 329
    1944, 1948, 1952, 1957, 1962, 1972, 1982, 1988, 1994, 2005,  // columns 330 to 339
    2016, 2021, 2026, 2030, 2034, 2039, 2044, 2049, 2054, 2059,  // columns 340 to 349
    2064, 2069, 2074, 2079, 2084, 2089, 2094, 2099, 2104, 2107,  // columns 350 to 359
    2110, 2115, 2120,  // columns 360 to 362
};

}  // namespace pf118
