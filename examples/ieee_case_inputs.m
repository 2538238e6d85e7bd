function inputs = ieee_case_inputs(case_file)
%IEEE_CASE_INPUTS   Evaluator inputs of an IEEE case, in the evaluator's bus numbering.
%   INPUTS = IEEE_CASE_INPUTS(CASE_FILE) reads a case file (JSON: baseMVA, the bus, gen and
%   branch tables with their column names, the published voltages and evaluator_numbering)
%   and returns a struct with the fields
%
%      N, n_f, n_pq, n_x, n_eq   buses, fixed-magnitude buses, PQ buses, state and equation sizes
%      bus_numbers               case bus number of each evaluator bus
%      G, B, coupled             bus admittance G + jB and its pattern (sparse, N x N)
%      pattern_rows, pattern_columns   (row, column) of each packed B and G value
%      NetworkParameters         [V_1 .. V_nf, B and G on the pattern], V = generator set points
%      InjectionVector           [P_1 .. P_N, Q of each PQ bus], generation minus load, p.u.
%      StateVector               flat start: every angle 0, every PQ magnitude 1
%      DirectionVector           zeros
%      V_fixed                   V_1 .. V_nf
%      published_Vm, published_Va   the published solution (p.u., degrees)
%
%   In the evaluator numbering bus 1 is the reference (slack) bus, buses 2 .. n_f are the
%   other fixed-magnitude (PV) buses and buses n_f + 1 .. N the PQ buses; the state is
%
%      x = [theta_2 .. theta_nf, V_(nf+1), theta_(nf+1), .., V_N, theta_N]   (radians)
%
%   so that n_x = (n_f - 1) + 2 n_pq and n_eq = N + n_pq = n_x + 1.
%
%   Example:
%     in = ieee_case_inputs('examples/data/ieee/case14.json');
%     [F, J] = pf14(in.NetworkParameters, in.StateVector, in.InjectionVector, in.DirectionVector);
%
%   See also BUS_ADMITTANCE, PACK_PARAMETERS, NEWTON_POWERFLOW.
  c = jsondecode(fileread(case_file));
  [~, c.name] = fileparts(case_file);          % 'case' is a keyword, so not the JSON field
  bus_numbers = c.evaluator_numbering.evaluator_to_orig(:);
  case_buses = case_column(c, 'bus', 'bus_i');
  N = numel(case_buses);
  if ~isequal(sort(bus_numbers), sort(case_buses))
    error('ieee_case_inputs: the evaluator numbering of %s does not list each bus once', c.name);
  end
  bus_index = zeros(max(case_buses), 1);       % case bus number -> evaluator bus
  bus_index(bus_numbers) = 1:N;
  row_of = zeros(N, 1);                        % evaluator bus -> row of the bus table
  row_of(bus_index(case_buses)) = 1:N;

  % Bus types: 3 reference, 2 PV, 1 PQ. The numbering puts them in that order.
  bus_type = case_column(c, 'bus', 'type');
  bus_type = bus_type(row_of);
  n_f = nnz(bus_type >= 2);
  if bus_type(1) ~= 3 || any(bus_type(2:n_f) ~= 2) || any(bus_type(n_f + 1:end) ~= 1)
    error('ieee_case_inputs: the evaluator numbering of %s does not put the reference bus, then the PV buses, then the PQ buses', c.name);
  end
  n_pq = N - n_f;
  pq = (n_f + 1:N)';

  [G, B, coupled] = bus_admittance(c, bus_index);

  % Specified injections: in-service generation minus load, per unit.
  on = case_column(c, 'gen', 'status') > 0;
  gen_bus = bus_index(case_column(c, 'gen', 'bus'));
  gen_bus = gen_bus(on);
  Pg = case_column(c, 'gen', 'Pg');
  Qg = case_column(c, 'gen', 'Qg');
  Vg = case_column(c, 'gen', 'Vg');
  Pd = case_column(c, 'bus', 'Pd');
  Qd = case_column(c, 'bus', 'Qd');
  P = (accumarray(gen_bus, Pg(on), [N, 1]) - Pd(row_of)) / c.baseMVA;
  Q = (accumarray(gen_bus, Qg(on), [N, 1]) - Qd(row_of)) / c.baseMVA;

  % Fixed magnitudes: the set point of the first in-service generator of each bus (walking
  % the generators backwards lets the first one write last).
  V_fixed = NaN(n_f, 1);
  Vg = Vg(on);
  for k = numel(gen_bus):-1:1
    if gen_bus(k) <= n_f
      V_fixed(gen_bus(k)) = Vg(k);
    end
  end
  if any(isnan(V_fixed))
    error('ieee_case_inputs: a fixed-magnitude bus of %s has no generator in service', c.name);
  end

  [p, rows, columns] = pack_parameters(V_fixed, G, B, coupled);
  n_x = (n_f - 1) + 2 * n_pq;
  x = zeros(n_x, 1);
  x(n_f:2:end) = 1;                            % PQ magnitudes; every angle stays 0
  Vm = case_column(c, 'bus', 'Vm');
  Va = case_column(c, 'bus', 'Va');

  inputs = struct('name', c.name, 'N', N, 'n_f', n_f, 'n_pq', n_pq, 'n_x', n_x, ...
                  'n_eq', N + n_pq, 'bus_numbers', bus_numbers, ...
                  'G', G, 'B', B, 'coupled', coupled, ...
                  'pattern_rows', rows, 'pattern_columns', columns, ...
                  'NetworkParameters', p, 'InjectionVector', [P; Q(pq)], ...
                  'StateVector', x, 'DirectionVector', zeros(n_x, 1), 'V_fixed', V_fixed, ...
                  'published_Vm', Vm(row_of), 'published_Va', Va(row_of));
end
