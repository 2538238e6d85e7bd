%PF5A   Mismatch and extended Jacobian of the 5-bus, 4-pair network.
%
%   [F, J] = pf5a(P, X, S, W) evaluates the power-flow equations of the network
%   below with parameters P at the state X: F (7 x 1) is the mismatch, computed
%   minus specified injections S, and J (7 x 12, dense) the extended Jacobian
%   [dF/dX, d(dF/dX*W)/dX] for the direction W.
%
%   Network: 5 buses. Buses 1 to 3 have a fixed voltage magnitude; bus 1 is the
%   angle reference (angle 0, not part of X); buses 4 and 5 are PQ buses, whose
%   magnitude and angle are both in X. 4 coupled pairs; no other pair of buses
%   is coupled:
%     1-4 2-4 3-5 4-5
%   The equations of bus i, with theta_ij = theta_i - theta_j and each sum over
%   the buses j coupled to bus i, use the entries (i,j) of G and B only; no
%   symmetry is assumed:
%     P_i = V_i^2 G(i,i)
%           + sum_j V_i V_j (G(i,j) cos theta_ij + B(i,j) sin theta_ij)
%     Q_i = -V_i^2 B(i,i)
%           + sum_j V_i V_j (G(i,j) sin theta_ij - B(i,j) cos theta_ij)
%
%   Inputs, real double arrays of at least these lengths:
%     P   NetworkParameters, at least 29 elements, packed layout: P(1:3) are
%         the fixed magnitudes V_1 to V_3; P(4:16) the 13 values of B on its
%         pattern (every diagonal entry and both entries (i,j) and (j,i) of
%         each coupled pair), column by column, column j holding the rows j and
%         the buses coupled to j in ascending order; P(17:29) the values of G
%         in the same order, so that G(i,j) lies 13 places after B(i,j). B(i,i)
%         of buses 1 to 3 is present but never read.
%     X   StateVector, at least 6 elements: the angles (radians) of buses 2 and
%         3, then the magnitude and the angle of each PQ bus k in ascending
%         order, X(2k-5) = V_k and X(2k-4) = theta_k.
%     S   InjectionVector, at least 7 elements: S(1:5) the specified real-power
%         injections of buses 1 to 5, then the specified reactive-power
%         injection of each PQ bus k at S(k+2).
%     W   DirectionVector, at least 6 elements, ordered like X.
%
%   Where the quantities of each bus lie (kind: ref the reference, PV a bus of
%   fixed magnitude, PQ a PQ bus): X its angle, or its magnitude and angle; B
%   and G column bus of the matrix, rows the bus and the buses coupled to it,
%   ascending:
%     bus  kind  coupled with  X       B         G
%       1  ref   4             -       P(4:5)    P(17:18)
%       2  PV    4             X(1)    P(6:7)    P(19:20)
%       3  PV    5             X(2)    P(8:9)    P(21:22)
%       4  PQ    1 2 5         X(3:4)  P(10:13)  P(23:26)
%       5  PQ    3 4           X(5:6)  P(14:16)  P(27:29)
%
%   Outputs:
%     F   MismatchVector, 7 x 1: F(i) = P_i - S(i) for each bus i, and F(k+2) =
%         Q_k - S(k+2) for each PQ bus k.
%     J   ExtendedJacobian, rows as in F: J(:,m) = dF/dX(m) for m = 1 to 6 (the
%         first block) and J(:,6+m) = d(J(:,1:6)*W)/dX(m), W held fixed (the
%         second block). Column m of either block is structurally nonzero in
%         the rows of the bus of X(m) and of the buses coupled to it (rows P,
%         and Q of the PQ buses among them): 28 cells per block. J is dense,
%         7 x 12: every other cell is exactly 0.
%
%   Checks: a call needs at least 4 inputs and at most 2 outputs, and each
%   input must be a real, full (not sparse) double array of at least its length
%   above; any other call stops with an error that names the input. The lengths
%   are minimums: the further elements of a longer input are never read. Values
%   are not checked: NaN and Inf flow into the outputs.
%
%   Example: every parameter 1 at a flat start (magnitudes 1, angles 0), no
%   injections, W = 0:
%     x = zeros(6, 1);  x(3:2:5) = 1;
%     [F, J] = pf5a(ones(29, 1), x, zeros(7, 1), zeros(6, 1));
%     F(1:5)'          % 2 2 2 4 3: 1 + the number of partners of each bus
%     F(6:7)'          % -4 -3: rows Q of buses 4 and 5
%     find(J(:, 1))'   % 2 4 6: the rows of bus 2 and of its partners
%
%   See also PF2, PF3, PF3A, PF14, PF30, PF118, PFGEN_C, PFGEN_M.
