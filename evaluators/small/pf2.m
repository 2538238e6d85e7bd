%PF2    Mismatch and extended Jacobian of the 2-bus, 1-pair network.
%
%   [F, J] = pf2(P, X, S, W) evaluates the power-flow equations of the network
%   below with parameters P at the state X: F (3 x 1) is the mismatch, computed
%   minus specified injections S, and J (3 x 4, dense) the extended Jacobian
%   [dF/dX, d(dF/dX*W)/dX] for the direction W.
%
%   Network: 2 buses. Bus 1 has a fixed voltage magnitude and is the angle
%   reference (angle 0, not part of X); bus 2 is a PQ bus, whose magnitude and
%   angle are both in X. 1 coupled pair; no other pair of buses is coupled:
%     1-2
%   The equations of bus i, with theta_ij = theta_i - theta_j and each sum over
%   the buses j coupled to bus i, use the entries (i,j) of G and B only; no
%   symmetry is assumed:
%     P_i = V_i^2 G(i,i)
%           + sum_j V_i V_j (G(i,j) cos theta_ij + B(i,j) sin theta_ij)
%     Q_i = -V_i^2 B(i,i)
%           + sum_j V_i V_j (G(i,j) sin theta_ij - B(i,j) cos theta_ij)
%
%   Inputs, real double arrays of at least these lengths:
%     P   NetworkParameters, at least 9 elements, full layout: P(1) is the
%         fixed magnitude V_1; P(2:5) every entry of B, column by column,
%         B(i,j) = P(1 + 2(j-1) + i); P(6:9) every entry of G in the same
%         order, G(i,j) = P(5 + 2(j-1) + i). B(i,i) of bus 1 is present but
%         never read.
%     X   StateVector, at least 2 elements: the magnitude and the angle of each
%         PQ bus k in ascending order, X(2k-3) = V_k and X(2k-2) = theta_k.
%     S   InjectionVector, at least 3 elements: S(1:2) the specified real-power
%         injections of buses 1 and 2, then the specified reactive-power
%         injection of each PQ bus k at S(k+1).
%     W   DirectionVector, at least 2 elements, ordered like X.
%
%   Where the quantities of each bus lie (kind: ref the reference, PV a bus of
%   fixed magnitude, PQ a PQ bus): X its angle, or its magnitude and angle; B
%   and G column bus of the matrix, rows 1 to 2:
%     bus  kind  coupled with  X       B       G
%       1  ref   2             -       P(2:3)  P(6:7)
%       2  PQ    1             X(1:2)  P(4:5)  P(8:9)
%
%   Outputs:
%     F   MismatchVector, 3 x 1: F(i) = P_i - S(i) for each bus i, and F(k+1) =
%         Q_k - S(k+1) for each PQ bus k.
%     J   ExtendedJacobian, rows as in F: J(:,m) = dF/dX(m) for m = 1 to 2 (the
%         first block) and J(:,2+m) = d(J(:,1:2)*W)/dX(m), W held fixed (the
%         second block). Column m of either block is structurally nonzero in
%         the rows of the bus of X(m) and of the buses coupled to it (rows P,
%         and Q of the PQ buses among them): 6 cells per block. J is dense,
%         3 x 4: every other cell is exactly 0.
%
%   Checks: a call needs at least 4 inputs and at most 2 outputs, and each
%   input must be a real, full (not sparse) double array of at least its length
%   above; any other call stops with an error that names the input. The lengths
%   are minimums: the further elements of a longer input are never read. Values
%   are not checked: NaN and Inf flow into the outputs.
%
%   Example: every parameter 1 at a flat start (magnitudes 1, angles 0), no
%   injections, W = 0:
%     x = zeros(2, 1);  x(1) = 1;
%     [F, J] = pf2(ones(9, 1), x, zeros(3, 1), zeros(2, 1));
%     F(1:2)'          % 2 2: 1 + the number of partners of each bus
%     F(3)'            % -2: row Q of bus 2
%     find(J(:, 1))'   % 1 2 3: the rows of bus 2 and of its partners
%
%   See also PF3, PF3A, PF5A, PF14, PF30, PF118, PFGEN_C, PFGEN_M.
