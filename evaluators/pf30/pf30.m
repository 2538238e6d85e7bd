%PF30   Mismatch and extended Jacobian of the 30-bus, 41-pair network.
%
%   [F, J] = pf30(P, X, S, W) evaluates the power-flow equations of the network
%   below with parameters P at the state X: F (54 x 1) is the mismatch,
%   computed minus specified injections S, and J (54 x 106, dense) the extended
%   Jacobian [dF/dX, d(dF/dX*W)/dX] for the direction W.
%
%   Network: 30 buses. Buses 1 to 6 have a fixed voltage magnitude; bus 1 is
%   the angle reference (angle 0, not part of X); buses 7 to 30 are PQ buses,
%   whose magnitude and angle are both in X. 41 coupled pairs; no other pair of
%   buses is coupled:
%     1-6 1-30 2-17 3-23 4-24 4-27 5-6 5-26 6-27 6-29 7-8 7-16 8-9 8-28 9-10
%     9-11 11-12 11-19 11-24 12-19 13-14 13-20 14-15 15-16 16-17 16-18 17-18
%     17-22 17-29 20-21 20-23 20-25 20-27 20-28 21-22 23-27 24-27 25-28 26-27
%     27-29 29-30
%   The equations of bus i, with theta_ij = theta_i - theta_j and each sum over
%   the buses j coupled to bus i, use the entries (i,j) of G and B only; no
%   symmetry is assumed:
%     P_i = V_i^2 G(i,i)
%           + sum_j V_i V_j (G(i,j) cos theta_ij + B(i,j) sin theta_ij)
%     Q_i = -V_i^2 B(i,i)
%           + sum_j V_i V_j (G(i,j) sin theta_ij - B(i,j) cos theta_ij)
%
%   Inputs, real double arrays of at least these lengths:
%     P   NetworkParameters, at least 230 elements, packed layout: P(1:6) are
%         the fixed magnitudes V_1 to V_6; P(7:118) the 112 values of B on its
%         pattern (every diagonal entry and both entries (i,j) and (j,i) of
%         each coupled pair), column by column, column j holding the rows j and
%         the buses coupled to j in ascending order; P(119:230) the values of G
%         in the same order, so that G(i,j) lies 112 places after B(i,j).
%         B(i,i) of buses 1 to 6 is present but never read.
%     X   StateVector, at least 53 elements: the angles (radians) of buses 2 to
%         6, then the magnitude and the angle of each PQ bus k in ascending
%         order, X(2k-8) = V_k and X(2k-7) = theta_k.
%     S   InjectionVector, at least 54 elements: S(1:30) the specified
%         real-power injections of buses 1 to 30, then the specified
%         reactive-power injection of each PQ bus k at S(k+24).
%     W   DirectionVector, at least 53 elements, ordered like X.
%
%   Where the quantities of each bus lie (kind: ref the reference, PV a bus of
%   fixed magnitude, PQ a PQ bus): X its angle, or its magnitude and angle; B
%   and G column bus of the matrix, rows the bus and the buses coupled to it,
%   ascending:
%     bus  kind  coupled with        X         B           G
%       1  ref   6 30                -         P(7:9)      P(119:121)
%       2  PV    17                  X(1)      P(10:11)    P(122:123)
%       3  PV    23                  X(2)      P(12:13)    P(124:125)
%       4  PV    24 27               X(3)      P(14:16)    P(126:128)
%       5  PV    6 26                X(4)      P(17:19)    P(129:131)
%       6  PV    1 5 27 29           X(5)      P(20:24)    P(132:136)
%       7  PQ    8 16                X(6:7)    P(25:27)    P(137:139)
%       8  PQ    7 9 28              X(8:9)    P(28:31)    P(140:143)
%       9  PQ    8 10 11             X(10:11)  P(32:35)    P(144:147)
%      10  PQ    9                   X(12:13)  P(36:37)    P(148:149)
%      11  PQ    9 12 19 24          X(14:15)  P(38:42)    P(150:154)
%      12  PQ    11 19               X(16:17)  P(43:45)    P(155:157)
%      13  PQ    14 20               X(18:19)  P(46:48)    P(158:160)
%      14  PQ    13 15               X(20:21)  P(49:51)    P(161:163)
%      15  PQ    14 16               X(22:23)  P(52:54)    P(164:166)
%      16  PQ    7 15 17 18          X(24:25)  P(55:59)    P(167:171)
%      17  PQ    2 16 18 22 29       X(26:27)  P(60:65)    P(172:177)
%      18  PQ    16 17               X(28:29)  P(66:68)    P(178:180)
%      19  PQ    11 12               X(30:31)  P(69:71)    P(181:183)
%      20  PQ    13 21 23 25 27 28   X(32:33)  P(72:78)    P(184:190)
%      21  PQ    20 22               X(34:35)  P(79:81)    P(191:193)
%      22  PQ    17 21               X(36:37)  P(82:84)    P(194:196)
%      23  PQ    3 20 27             X(38:39)  P(85:88)    P(197:200)
%      24  PQ    4 11 27             X(40:41)  P(89:92)    P(201:204)
%      25  PQ    20 28               X(42:43)  P(93:95)    P(205:207)
%      26  PQ    5 27                X(44:45)  P(96:98)    P(208:210)
%      27  PQ    4 6 20 23 24 26 29  X(46:47)  P(99:106)   P(211:218)
%      28  PQ    8 20 25             X(48:49)  P(107:110)  P(219:222)
%      29  PQ    6 17 27 30          X(50:51)  P(111:115)  P(223:227)
%      30  PQ    1 29                X(52:53)  P(116:118)  P(228:230)
%
%   Outputs:
%     F   MismatchVector, 54 x 1: F(i) = P_i - S(i) for each bus i, and F(k+24)
%         = Q_k - S(k+24) for each PQ bus k.
%     J   ExtendedJacobian, rows as in F: J(:,m) = dF/dX(m) for m = 1 to 53
%         (the first block) and J(:,53+m) = d(J(:,1:53)*W)/dX(m), W held fixed
%         (the second block). Column m of either block is structurally nonzero
%         in the rows of the bus of X(m) and of the buses coupled to it (rows
%         P, and Q of the PQ buses among them): 382 cells per block. J is
%         dense, 54 x 106: every other cell is exactly 0.
%
%   Checks: a call needs at least 4 inputs and at most 2 outputs, and each
%   input must be a real, full (not sparse) double array of at least its length
%   above; any other call stops with an error that names the input. The lengths
%   are minimums: the further elements of a longer input are never read. Values
%   are not checked: NaN and Inf flow into the outputs.
%
%   Example: every parameter 1 at a flat start (magnitudes 1, angles 0), no
%   injections, W = 0:
%     x = zeros(53, 1);  x(6:2:52) = 1;
%     [F, J] = pf30(ones(230, 1), x, zeros(54, 1), zeros(53, 1));
%     F(1:8)'          % 3 2 2 3 3 5 3 4: 1 + the number of partners of each bus
%     F(31:34)'        % -3 -4 -4 -2: rows Q of buses 7 to 10
%     find(J(:, 1))'   % 2 17 41: the rows of bus 2 and of its partners
%
%   See also PF2, PF3, PF3A, PF5A, PF14, PF118, PFGEN_C, PFGEN_M.
