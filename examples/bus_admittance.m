function [G, B, coupled] = bus_admittance(c, bus_index)
%BUS_ADMITTANCE   Bus conductance and susceptance matrices of a case, in a chosen numbering.
%   [G, B, COUPLED] = BUS_ADMITTANCE(C, BUS_INDEX) builds Y = G + jB (N x N, sparse, p.u.) from
%   the in-service branches and the bus shunts of the decoded case C; BUS_INDEX(n) is the row of
%   Y that bus number n of the case takes. COUPLED is the sparse 0/1 pattern of Y as the
%   topology gives it: every diagonal entry and both (f, t) and (t, f) of every branch, so a
%   lossless line keeps its G entries (zeros) in the pattern.
%
%   Each branch from bus f to bus t is the usual pi model, with series admittance
%   ys = 1 / (r + jx), total line charging b and complex tap a = ratio * exp(j * angle)
%   (ratio 0 means 1, angle in degrees) on the from side:
%
%      | If |   | Yff  Yft |   | Vf |        Ytt = ys + jb/2,       Yff = Ytt / |a|^2,
%      |    | = |          | * |    |        Yft = -ys / conj(a),   Ytf = -ys / a.
%      | It |   | Ytf  Ytt |   | Vt |
%
%   A bus shunt Gs + jBs (MW and MVAr drawn at 1 p.u.) adds (Gs + jBs) / baseMVA to its diagonal.
%   Parallel branches add up.
%
%   Example:
%     c = jsondecode(fileread('examples/data/ieee/case14.json'));
%     [G, B] = bus_admittance(c, 1:14);        % original numbering
%
%   See also IEEE_CASE_INPUTS, PACK_PARAMETERS.
  live = c;                                    % the case with its in-service branches only
  live.branch = c.branch(case_column(c, 'branch', 'status') > 0, :);
  column = @(name) case_column(live, 'branch', name);
  bus_index = bus_index(:);
  f = bus_index(column('fbus'));
  t = bus_index(column('tbus'));
  r = column('r');
  x = column('x');
  b = column('b');
  ratio = column('ratio');
  shift = column('angle');

  ratio(ratio == 0) = 1;
  a = ratio .* exp(1j * pi / 180 * shift);     % complex tap on the from side
  ys = 1 ./ (r + 1j * x);                      % series admittance
  Ytt = ys + 1j * b / 2;
  Yff = Ytt ./ (a .* conj(a));
  Yft = -ys ./ conj(a);
  Ytf = -ys ./ a;

  N = numel(case_column(c, 'bus', 'bus_i'));
  buses = bus_index(case_column(c, 'bus', 'bus_i'));
  Ysh = (case_column(c, 'bus', 'Gs') + 1j * case_column(c, 'bus', 'Bs')) / c.baseMVA;

  Y = sparse([f; f; t; t], [f; t; f; t], [Yff; Yft; Ytf; Ytt], N, N) ...
      + sparse(buses, buses, Ysh, N, N);
  G = real(Y);
  B = imag(Y);
  coupled = spones(sparse([f; t; buses], [t; f; buses], 1, N, N));
end
