%PF14   Mismatch and extended Jacobian of the 14-bus, 20-pair network.
%
%   [F, J] = pf14(P, X, S, W) evaluates the power-flow equations of the network
%   below with parameters P at the state X: F (23 x 1) is the mismatch,
%   computed minus specified injections S, and J (23 x 44, dense) the extended
%   Jacobian [dF/dX, d(dF/dX*W)/dX] for the direction W.
%
%   Network: 14 buses. Buses 1 to 5 have a fixed voltage magnitude; bus 1 is
%   the angle reference (angle 0, not part of X); buses 6 to 14 are PQ buses,
%   whose magnitude and angle are both in X. 20 coupled pairs; no other pair of
%   buses is coupled:
%     1-2 1-7 2-3 2-6 2-7 3-6 4-7 4-11 4-12 4-13 5-8 6-7 6-8 6-9 8-9 9-10 9-14
%     10-11 12-13 13-14
%   The equations of bus i, with theta_ij = theta_i - theta_j and each sum over
%   the buses j coupled to bus i, use the entries (i,j) of G and B only; no
%   symmetry is assumed:
%     P_i = V_i^2 G(i,i)
%           + sum_j V_i V_j (G(i,j) cos theta_ij + B(i,j) sin theta_ij)
%     Q_i = -V_i^2 B(i,i)
%           + sum_j V_i V_j (G(i,j) sin theta_ij - B(i,j) cos theta_ij)
%
%   Inputs, real double arrays of at least these lengths:
%     P   NetworkParameters, at least 113 elements, packed layout: P(1:5) are
%         the fixed magnitudes V_1 to V_5; P(6:59) the 54 values of B on its
%         pattern (every diagonal entry and both entries (i,j) and (j,i) of
%         each coupled pair), column by column, column j holding the rows j and
%         the buses coupled to j in ascending order; P(60:113) the values of G
%         in the same order, so that G(i,j) lies 54 places after B(i,j). B(i,i)
%         of buses 1 to 5 is present but never read.
%     X   StateVector, at least 22 elements: the angles (radians) of buses 2 to
%         5, then the magnitude and the angle of each PQ bus k in ascending
%         order, X(2k-7) = V_k and X(2k-6) = theta_k.
%     S   InjectionVector, at least 23 elements: S(1:14) the specified
%         real-power injections of buses 1 to 14, then the specified
%         reactive-power injection of each PQ bus k at S(k+9).
%     W   DirectionVector, at least 22 elements, ordered like X.
%
%   Where the quantities of each bus lie (kind: ref the reference, PV a bus of
%   fixed magnitude, PQ a PQ bus): X its angle, or its magnitude and angle; B
%   and G column bus of the matrix, rows the bus and the buses coupled to it,
%   ascending:
%     bus  kind  coupled with  X         B         G
%       1  ref   2 7           -         P(6:8)    P(60:62)
%       2  PV    1 3 6 7       X(1)      P(9:13)   P(63:67)
%       3  PV    2 6           X(2)      P(14:16)  P(68:70)
%       4  PV    7 11 12 13    X(3)      P(17:21)  P(71:75)
%       5  PV    8             X(4)      P(22:23)  P(76:77)
%       6  PQ    2 3 7 8 9     X(5:6)    P(24:29)  P(78:83)
%       7  PQ    1 2 4 6       X(7:8)    P(30:34)  P(84:88)
%       8  PQ    5 6 9         X(9:10)   P(35:38)  P(89:92)
%       9  PQ    6 8 10 14     X(11:12)  P(39:43)  P(93:97)
%      10  PQ    9 11          X(13:14)  P(44:46)  P(98:100)
%      11  PQ    4 10          X(15:16)  P(47:49)  P(101:103)
%      12  PQ    4 13          X(17:18)  P(50:52)  P(104:106)
%      13  PQ    4 12 14       X(19:20)  P(53:56)  P(107:110)
%      14  PQ    9 13          X(21:22)  P(57:59)  P(111:113)
%
%   Outputs:
%     F   MismatchVector, 23 x 1: F(i) = P_i - S(i) for each bus i, and F(k+9)
%         = Q_k - S(k+9) for each PQ bus k.
%     J   ExtendedJacobian, rows as in F: J(:,m) = dF/dX(m) for m = 1 to 22
%         (the first block) and J(:,22+m) = d(J(:,1:22)*W)/dX(m), W held fixed
%         (the second block). Column m of either block is structurally nonzero
%         in the rows of the bus of X(m) and of the buses coupled to it (rows
%         P, and Q of the PQ buses among them): 149 cells per block. J is
%         dense, 23 x 44: every other cell is exactly 0.
%
%   Checks: a call needs at least 4 inputs and at most 2 outputs, and each
%   input must be a real, full (not sparse) double array of at least its length
%   above; any other call stops with an error that names the input. The lengths
%   are minimums: the further elements of a longer input are never read. Values
%   are not checked: NaN and Inf flow into the outputs.
%
%   Example: every parameter 1 at a flat start (magnitudes 1, angles 0), no
%   injections, W = 0:
%     x = zeros(22, 1);  x(5:2:21) = 1;
%     [F, J] = pf14(ones(113, 1), x, zeros(23, 1), zeros(22, 1));
%     F(1:8)'          % 3 5 3 5 2 6 5 4: 1 + the number of partners of each bus
%     F(15:18)'        % -6 -5 -4 -5: rows Q of buses 6 to 9
%     find(J(:, 1))'   % 1 2 3 6 7 15 16: the rows of bus 2 and of its partners
%
%   See also PF2, PF3, PF3A, PF5A, PF30, PF118, PFGEN_C, PFGEN_M.
