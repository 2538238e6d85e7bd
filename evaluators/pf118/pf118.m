%PF118  Mismatch and extended Jacobian of the 118-bus, 179-pair network.
%
%   [F, J] = pf118(P, X, S, W) evaluates the power-flow equations of the
%   network below with parameters P at the state X: F (182 x 1) is the
%   mismatch, computed minus specified injections S, and J (182 x 362, sparse)
%   the extended Jacobian [dF/dX, d(dF/dX*W)/dX] for the direction W.
%
%   Network: 118 buses. Buses 1 to 54 have a fixed voltage magnitude; bus 1 is
%   the angle reference (angle 0, not part of X); buses 55 to 118 are PQ buses,
%   whose magnitude and angle are both in X. 179 coupled pairs; no other pair
%   of buses is coupled:
%     1-22 1-31 1-36 1-81 1-93 1-95 2-55 2-56 3-57 3-60 4-57 4-58 5-57 5-59
%     5-71 6-59 7-55 7-56 7-58 7-60 7-62 7-63 7-117 8-10 8-61 8-62 8-64 8-72
%     9-10 9-64 10-17 10-65 11-31 11-32 11-68 12-13 12-14 12-68 13-71 14-16
%     14-69 14-116 15-16 15-64 15-70 16-53 16-68 16-115 17-18 17-74 17-78 18-73
%     19-20 19-74 19-76 19-77 20-22 20-77 21-80 21-81 21-82 22-23 22-30 22-80
%     22-81 22-82 22-83 22-84 23-24 23-25 23-26 23-86 24-25 24-26 25-26 25-87
%     25-88 26-27 26-89 26-90 27-28 27-89 27-91 28-30 28-89 28-92 29-30 29-75
%     29-91 29-93 30-92 31-34 31-94 31-95 32-94 33-94 34-95 35-36 35-118 36-37
%     36-95 36-96 36-99 37-44 37-97 37-98 37-107 37-108 37-109 38-40 38-100
%     38-101 38-102 38-103 39-102 40-41 40-43 40-103 41-42 42-43 43-45 43-104
%     43-105 43-111 44-45 45-46 45-47 45-105 45-109 45-110 45-112 46-47 46-48
%     46-50 47-48 48-49 48-112 48-113 49-112 50-51 50-52 50-114 53-64 54-93
%     56-57 57-60 60-61 63-64 64-71 65-66 66-67 67-68 69-70 71-75 72-74 73-74
%     74-75 74-76 78-79 79-80 83-87 84-85 84-88 85-86 90-91 93-98 95-118 96-97
%     99-100 99-107 100-101 104-105 105-106 105-107 106-107 107-108 110-111
%     113-114 115-116
%   The equations of bus i, with theta_ij = theta_i - theta_j and each sum over
%   the buses j coupled to bus i, use the entries (i,j) of G and B only; no
%   symmetry is assumed:
%     P_i = V_i^2 G(i,i)
%           + sum_j V_i V_j (G(i,j) cos theta_ij + B(i,j) sin theta_ij)
%     Q_i = -V_i^2 B(i,i)
%           + sum_j V_i V_j (G(i,j) sin theta_ij - B(i,j) cos theta_ij)
%
%   Inputs, real double arrays of at least these lengths:
%     P   NetworkParameters, at least 1006 elements, packed layout: P(1:54) are
%         the fixed magnitudes V_1 to V_54; P(55:530) the 476 values of B on
%         its pattern (every diagonal entry and both entries (i,j) and (j,i) of
%         each coupled pair), column by column, column j holding the rows j and
%         the buses coupled to j in ascending order; P(531:1006) the values of
%         G in the same order, so that G(i,j) lies 476 places after B(i,j).
%         B(i,i) of buses 1 to 54 is present but never read.
%     X   StateVector, at least 181 elements: the angles (radians) of buses 2
%         to 54, then the magnitude and the angle of each PQ bus k in ascending
%         order, X(2k-56) = V_k and X(2k-55) = theta_k.
%     S   InjectionVector, at least 182 elements: S(1:118) the specified
%         real-power injections of buses 1 to 118, then the specified
%         reactive-power injection of each PQ bus k at S(k+64).
%     W   DirectionVector, at least 181 elements, ordered like X.
%
%   Where the quantities of each bus lie (kind: ref the reference, PV a bus of
%   fixed magnitude, PQ a PQ bus): X its angle, or its magnitude and angle; B
%   and G column bus of the matrix, rows the bus and the buses coupled to it,
%   ascending:
%   bus  kind  coupled with                 X           B           G
%     1  ref   22 31 36 81 93 95            -           P(55:61)    P(531:537)
%     2  PV    55 56                        X(1)        P(62:64)    P(538:540)
%     3  PV    57 60                        X(2)        P(65:67)    P(541:543)
%     4  PV    57 58                        X(3)        P(68:70)    P(544:546)
%     5  PV    57 59 71                     X(4)        P(71:74)    P(547:550)
%     6  PV    59                           X(5)        P(75:76)    P(551:552)
%     7  PV    55 56 58 60 62 63 117        X(6)        P(77:84)    P(553:560)
%     8  PV    10 61 62 64 72               X(7)        P(85:90)    P(561:566)
%     9  PV    10 64                        X(8)        P(91:93)    P(567:569)
%    10  PV    8 9 17 65                    X(9)        P(94:98)    P(570:574)
%    11  PV    31 32 68                     X(10)       P(99:102)   P(575:578)
%    12  PV    13 14 68                     X(11)       P(103:106)  P(579:582)
%    13  PV    12 71                        X(12)       P(107:109)  P(583:585)
%    14  PV    12 16 69 116                 X(13)       P(110:114)  P(586:590)
%    15  PV    16 64 70                     X(14)       P(115:118)  P(591:594)
%    16  PV    14 15 53 68 115              X(15)       P(119:124)  P(595:600)
%    17  PV    10 18 74 78                  X(16)       P(125:129)  P(601:605)
%    18  PV    17 73                        X(17)       P(130:132)  P(606:608)
%    19  PV    20 74 76 77                  X(18)       P(133:137)  P(609:613)
%    20  PV    19 22 77                     X(19)       P(138:141)  P(614:617)
%    21  PV    80 81 82                     X(20)       P(142:145)  P(618:621)
%    22  PV    1 20 23 30 80 81 82 83 84    X(21)       P(146:155)  P(622:631)
%    23  PV    22 24 25 26 86               X(22)       P(156:161)  P(632:637)
%    24  PV    23 25 26                     X(23)       P(162:165)  P(638:641)
%    25  PV    23 24 26 87 88               X(24)       P(166:171)  P(642:647)
%    26  PV    23 24 25 27 89 90            X(25)       P(172:178)  P(648:654)
%    27  PV    26 28 89 91                  X(26)       P(179:183)  P(655:659)
%    28  PV    27 30 89 92                  X(27)       P(184:188)  P(660:664)
%    29  PV    30 75 91 93                  X(28)       P(189:193)  P(665:669)
%    30  PV    22 28 29 92                  X(29)       P(194:198)  P(670:674)
%    31  PV    1 11 34 94 95                X(30)       P(199:204)  P(675:680)
%    32  PV    11 94                        X(31)       P(205:207)  P(681:683)
%    33  PV    94                           X(32)       P(208:209)  P(684:685)
%    34  PV    31 95                        X(33)       P(210:212)  P(686:688)
%    35  PV    36 118                       X(34)       P(213:215)  P(689:691)
%    36  PV    1 35 37 95 96 99             X(35)       P(216:222)  P(692:698)
%    37  PV    36 44 97 98 107 108 109      X(36)       P(223:230)  P(699:706)
%    38  PV    40 100 101 102 103           X(37)       P(231:236)  P(707:712)
%    39  PV    102                          X(38)       P(237:238)  P(713:714)
%    40  PV    38 41 43 103                 X(39)       P(239:243)  P(715:719)
%    41  PV    40 42                        X(40)       P(244:246)  P(720:722)
%    42  PV    41 43                        X(41)       P(247:249)  P(723:725)
%    43  PV    40 42 45 104 105 111         X(42)       P(250:256)  P(726:732)
%    44  PV    37 45                        X(43)       P(257:259)  P(733:735)
%    45  PV    43 44 46 47 105 109 110 112  X(44)       P(260:268)  P(736:744)
%    46  PV    45 47 48 50                  X(45)       P(269:273)  P(745:749)
%    47  PV    45 46 48                     X(46)       P(274:277)  P(750:753)
%    48  PV    46 47 49 112 113             X(47)       P(278:283)  P(754:759)
%    49  PV    48 112                       X(48)       P(284:286)  P(760:762)
%    50  PV    46 51 52 114                 X(49)       P(287:291)  P(763:767)
%    51  PV    50                           X(50)       P(292:293)  P(768:769)
%    52  PV    50                           X(51)       P(294:295)  P(770:771)
%    53  PV    16 64                        X(52)       P(296:298)  P(772:774)
%    54  PV    93                           X(53)       P(299:300)  P(775:776)
%    55  PQ    2 7                          X(54:55)    P(301:303)  P(777:779)
%    56  PQ    2 7 57                       X(56:57)    P(304:307)  P(780:783)
%    57  PQ    3 4 5 56 60                  X(58:59)    P(308:313)  P(784:789)
%    58  PQ    4 7                          X(60:61)    P(314:316)  P(790:792)
%    59  PQ    5 6                          X(62:63)    P(317:319)  P(793:795)
%    60  PQ    3 7 57 61                    X(64:65)    P(320:324)  P(796:800)
%    61  PQ    8 60                         X(66:67)    P(325:327)  P(801:803)
%    62  PQ    7 8                          X(68:69)    P(328:330)  P(804:806)
%    63  PQ    7 64                         X(70:71)    P(331:333)  P(807:809)
%    64  PQ    8 9 15 53 63 71              X(72:73)    P(334:340)  P(810:816)
%    65  PQ    10 66                        X(74:75)    P(341:343)  P(817:819)
%    66  PQ    65 67                        X(76:77)    P(344:346)  P(820:822)
%    67  PQ    66 68                        X(78:79)    P(347:349)  P(823:825)
%    68  PQ    11 12 16 67                  X(80:81)    P(350:354)  P(826:830)
%    69  PQ    14 70                        X(82:83)    P(355:357)  P(831:833)
%    70  PQ    15 69                        X(84:85)    P(358:360)  P(834:836)
%    71  PQ    5 13 64 75                   X(86:87)    P(361:365)  P(837:841)
%    72  PQ    8 74                         X(88:89)    P(366:368)  P(842:844)
%    73  PQ    18 74                        X(90:91)    P(369:371)  P(845:847)
%    74  PQ    17 19 72 73 75 76            X(92:93)    P(372:378)  P(848:854)
%    75  PQ    29 71 74                     X(94:95)    P(379:382)  P(855:858)
%    76  PQ    19 74                        X(96:97)    P(383:385)  P(859:861)
%    77  PQ    19 20                        X(98:99)    P(386:388)  P(862:864)
%    78  PQ    17 79                        X(100:101)  P(389:391)  P(865:867)
%    79  PQ    78 80                        X(102:103)  P(392:394)  P(868:870)
%    80  PQ    21 22 79                     X(104:105)  P(395:398)  P(871:874)
%    81  PQ    1 21 22                      X(106:107)  P(399:402)  P(875:878)
%    82  PQ    21 22                        X(108:109)  P(403:405)  P(879:881)
%    83  PQ    22 87                        X(110:111)  P(406:408)  P(882:884)
%    84  PQ    22 85 88                     X(112:113)  P(409:412)  P(885:888)
%    85  PQ    84 86                        X(114:115)  P(413:415)  P(889:891)
%    86  PQ    23 85                        X(116:117)  P(416:418)  P(892:894)
%    87  PQ    25 83                        X(118:119)  P(419:421)  P(895:897)
%    88  PQ    25 84                        X(120:121)  P(422:424)  P(898:900)
%    89  PQ    26 27 28                     X(122:123)  P(425:428)  P(901:904)
%    90  PQ    26 91                        X(124:125)  P(429:431)  P(905:907)
%    91  PQ    27 29 90                     X(126:127)  P(432:435)  P(908:911)
%    92  PQ    28 30                        X(128:129)  P(436:438)  P(912:914)
%    93  PQ    1 29 54 98                   X(130:131)  P(439:443)  P(915:919)
%    94  PQ    31 32 33                     X(132:133)  P(444:447)  P(920:923)
%    95  PQ    1 31 34 36 118               X(134:135)  P(448:453)  P(924:929)
%    96  PQ    36 97                        X(136:137)  P(454:456)  P(930:932)
%    97  PQ    37 96                        X(138:139)  P(457:459)  P(933:935)
%    98  PQ    37 93                        X(140:141)  P(460:462)  P(936:938)
%    99  PQ    36 100 107                   X(142:143)  P(463:466)  P(939:942)
%   100  PQ    38 99 101                    X(144:145)  P(467:470)  P(943:946)
%   101  PQ    38 100                       X(146:147)  P(471:473)  P(947:949)
%   102  PQ    38 39                        X(148:149)  P(474:476)  P(950:952)
%   103  PQ    38 40                        X(150:151)  P(477:479)  P(953:955)
%   104  PQ    43 105                       X(152:153)  P(480:482)  P(956:958)
%   105  PQ    43 45 104 106 107            X(154:155)  P(483:488)  P(959:964)
%   106  PQ    105 107                      X(156:157)  P(489:491)  P(965:967)
%   107  PQ    37 99 105 106 108            X(158:159)  P(492:497)  P(968:973)
%   108  PQ    37 107                       X(160:161)  P(498:500)  P(974:976)
%   109  PQ    37 45                        X(162:163)  P(501:503)  P(977:979)
%   110  PQ    45 111                       X(164:165)  P(504:506)  P(980:982)
%   111  PQ    43 110                       X(166:167)  P(507:509)  P(983:985)
%   112  PQ    45 48 49                     X(168:169)  P(510:513)  P(986:989)
%   113  PQ    48 114                       X(170:171)  P(514:516)  P(990:992)
%   114  PQ    50 113                       X(172:173)  P(517:519)  P(993:995)
%   115  PQ    16 116                       X(174:175)  P(520:522)  P(996:998)
%   116  PQ    14 115                       X(176:177)  P(523:525)  P(999:1001)
%   117  PQ    7                            X(178:179)  P(526:527)  P(1002:1003)
%   118  PQ    35 95                        X(180:181)  P(528:530)  P(1004:1006)
%
%   Outputs:
%     F   MismatchVector, 182 x 1: F(i) = P_i - S(i) for each bus i, and
%         F(k+64) = Q_k - S(k+64) for each PQ bus k.
%     J   ExtendedJacobian, rows as in F: J(:,m) = dF/dX(m) for m = 1 to 181
%         (the first block) and J(:,181+m) = d(J(:,1:181)*W)/dX(m), W held
%         fixed (the second block). Column m of either block is structurally
%         nonzero in the rows of the bus of X(m) and of the buses coupled to it
%         (rows P, and Q of the PQ buses among them): 1060 cells per block. J
%         is sparse, 182 x 362: its stored entries are exactly these cells,
%         2120 in all (room for 4240), stored also where a value is 0.
%
%   Checks: a call needs at least 4 inputs and at most 2 outputs, and each
%   input must be a real, full (not sparse) double array of at least its length
%   above; any other call stops with an error that names the input. The lengths
%   are minimums: the further elements of a longer input are never read. Values
%   are not checked: NaN and Inf flow into the outputs.
%
%   Example: every parameter 1 at a flat start (magnitudes 1, angles 0), no
%   injections, W = 0:
%     x = zeros(181, 1);  x(54:2:180) = 1;
%     [F, J] = pf118(ones(1006, 1), x, zeros(182, 1), zeros(181, 1));
%     F(1:8)'          % 7 3 3 3 4 2 8 6: 1 + the number of partners of each bus
%     F(119:122)'      % -3 -4 -6 -3: rows Q of buses 55 to 58
%     find(J(:, 1))'   % 2 55 56 119 120: the rows of bus 2 and of its partners
%
%   See also PF2, PF3, PF3A, PF5A, PF14, PF30, PFGEN_C, PFGEN_M.
