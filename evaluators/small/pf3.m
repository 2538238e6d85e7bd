%PF3    Mismatch and extended Jacobian of the 3-bus, 3-pair network.
%
%   [F, J] = pf3(P, X, S, W) evaluates the power-flow equations of the network
%   below with parameters P at the state X: F (4 x 1) is the mismatch, computed
%   minus specified injections S, and J (4 x 6, dense) the extended Jacobian
%   [dF/dX, d(dF/dX*W)/dX] for the direction W.
%
%   Network: 3 buses. Buses 1 and 2 have a fixed voltage magnitude; bus 1 is
%   the angle reference (angle 0, not part of X); bus 3 is a PQ bus, whose
%   magnitude and angle are both in X. 3 coupled pairs; no other pair of buses
%   is coupled:
%     1-2 1-3 2-3
%   The equations of bus i, with theta_ij = theta_i - theta_j and each sum over
%   the buses j coupled to bus i, use the entries (i,j) of G and B only; no
%   symmetry is assumed:
%     P_i = V_i^2 G(i,i)
%           + sum_j V_i V_j (G(i,j) cos theta_ij + B(i,j) sin theta_ij)
%     Q_i = -V_i^2 B(i,i)
%           + sum_j V_i V_j (G(i,j) sin theta_ij - B(i,j) cos theta_ij)
%
%   Inputs, real double arrays of at least these lengths:
%     P   NetworkParameters, at least 20 elements, full layout: P(1:2) are the
%         fixed magnitudes V_1 and V_2; P(3:11) every entry of B, column by
%         column, B(i,j) = P(2 + 3(j-1) + i); P(12:20) every entry of G in the
%         same order, G(i,j) = P(11 + 3(j-1) + i). B(i,i) of buses 1 and 2 is
%         present but never read.
%     X   StateVector, at least 3 elements: the angle (radians) of bus 2, then
%         the magnitude and the angle of each PQ bus k in ascending order,
%         X(2k-4) = V_k and X(2k-3) = theta_k.
%     S   InjectionVector, at least 4 elements: S(1:3) the specified real-power
%         injections of buses 1 to 3, then the specified reactive-power
%         injection of each PQ bus k at S(k+1).
%     W   DirectionVector, at least 3 elements, ordered like X.
%
%   Where the quantities of each bus lie (kind: ref the reference, PV a bus of
%   fixed magnitude, PQ a PQ bus): X its angle, or its magnitude and angle; B
%   and G column bus of the matrix, rows 1 to 3:
%     bus  kind  coupled with  X       B        G
%       1  ref   2 3           -       P(3:5)   P(12:14)
%       2  PV    1 3           X(1)    P(6:8)   P(15:17)
%       3  PQ    1 2           X(2:3)  P(9:11)  P(18:20)
%
%   Outputs:
%     F   MismatchVector, 4 x 1: F(i) = P_i - S(i) for each bus i, and F(k+1) =
%         Q_k - S(k+1) for each PQ bus k.
%     J   ExtendedJacobian, rows as in F: J(:,m) = dF/dX(m) for m = 1 to 3 (the
%         first block) and J(:,3+m) = d(J(:,1:3)*W)/dX(m), W held fixed (the
%         second block). Column m of either block is structurally nonzero in
%         the rows of the bus of X(m) and of the buses coupled to it (rows P,
%         and Q of the PQ buses among them): 12 cells per block. J is dense,
%         4 x 6: every other cell is exactly 0.
%
%   Checks: a call needs at least 4 inputs and at most 2 outputs, and each
%   input must be a real, full (not sparse) double array of at least its length
%   above; any other call stops with an error that names the input. The lengths
%   are minimums: the further elements of a longer input are never read. Values
%   are not checked: NaN and Inf flow into the outputs.
%
%   Example: every parameter 1 at a flat start (magnitudes 1, angles 0), no
%   injections, W = 0:
%     x = zeros(3, 1);  x(2) = 1;
%     [F, J] = pf3(ones(20, 1), x, zeros(4, 1), zeros(3, 1));
%     F(1:3)'          % 3 3 3: 1 + the number of partners of each bus
%     F(4)'            % -3: row Q of bus 3
%     find(J(:, 1))'   % 1 2 3 4: the rows of bus 2 and of its partners
%
%   See also PF2, PF3A, PF5A, PF14, PF30, PF118, PFGEN_C, PFGEN_M.
