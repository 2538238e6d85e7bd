function [p, rows, columns] = pack_parameters(V_fixed, G, B, coupled)
%PACK_PARAMETERS   NetworkParameters of an evaluator in the packed layout.
%   [P, ROWS, COLUMNS] = PACK_PARAMETERS(V_FIXED, G, B, COUPLED) returns
%
%      P = [V_1 .. V_nf, B on the pattern, G on the pattern]'
%
%   where the pattern is the nonzero set of COUPLED (every diagonal entry and both orientations
%   of every coupled pair), taken column by column with rows ascending; ROWS and COLUMNS list
%   the (row, column) of each packed value in that order.
%
%   Example:
%     p = pack_parameters(1.06, [2 -1; -1 2], [-9 5; 5 -10], ones(2));
%     % p = [1.06; -9; 5; 5; -10; 2; -1; -1; 2]
%
%   See also BUS_ADMITTANCE, IEEE_CASE_INPUTS.
  [rows, columns] = find(coupled);             % column-major, rows ascending
  on_pattern = sub2ind(size(coupled), rows, columns);
  p = [V_fixed(:); full(B(on_pattern)); full(G(on_pattern))];
end
