% Power-flow MEX modules: network evaluators and model generators.
%
% Network evaluators, [F, J] = name(P, X, S, W): the mismatch vector F and the
% extended Jacobian J = [dF/dX, d(dF/dX*W)/dX] of one fixed network, from its
% NetworkParameters P, StateVector X, InjectionVector S and DirectionVector W.
%   pf2      - Mismatch and extended Jacobian of the 2-bus, 1-pair network.
%   pf3      - Mismatch and extended Jacobian of the 3-bus, 3-pair network.
%   pf3a     - Mismatch and extended Jacobian of the 3-bus, 2-pair network.
%   pf5a     - Mismatch and extended Jacobian of the 5-bus, 4-pair network.
%   pf14     - Mismatch and extended Jacobian of the 14-bus, 20-pair network.
%   pf30     - Mismatch and extended Jacobian of the 30-bus, 41-pair network.
%   pf118    - Mismatch and extended Jacobian of the 118-bus, 179-pair network.
%
% Model generators, out = name([n_gen, m_pv, s_pq], first, second, pair_count):
% the power-flow equations of any network, written into the current directory;
% first and second list the bus pairs that are NOT coupled.
%   pfgen_c  - Power-flow equations and Jacobian of any network as C, "model.c".
%   pfgen_m  - Power-flow equations of any network as Maple text, "model.src".
%
% Type "help <name>" for a module's inputs, outputs, network and an example.
