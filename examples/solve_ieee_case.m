function result = solve_ieee_case(evaluator, case_file)
%SOLVE_IEEE_CASE   Newton power flow of an IEEE case with its evaluator, beside the published voltages.
%   RESULT = SOLVE_IEEE_CASE(EVALUATOR, CASE_FILE) builds the evaluator inputs of the case
%   (IEEE_CASE_INPUTS), solves from a flat start (NEWTON_POWERFLOW, mismatch below 1e-10), and
%   prints the iteration log and, bus by bus, the solved |V| and angle beside the published ones
%   with the differences (solved minus published). RESULT holds the fields
%
%      converged, iterations, mismatch    outcome of the solve (mismatch: max |F| of the rows used)
%      Vm, Va                             solved voltages, evaluator numbering (p.u., degrees;
%                                         angles referred to the published reference angle)
%      max_Vm_difference, max_Va_difference   largest |solved - published| (p.u., degrees)
%      exact_difference                   largest state difference from the exact solution of
%                                         the same data in caseNN.inputs.json (NaN without it)
%
%   Example:
%     addpath examples build/mex
%     r = solve_ieee_case(@pf14, 'examples/data/ieee/case14.json');
%
%   See also IEEE14_POWERFLOW, IEEE30_POWERFLOW, IEEE118_POWERFLOW, NEWTON_POWERFLOW.
  exact_point = 'matpower_runpf';              % point of the inputs file solved to 1e-12
  in = ieee_case_inputs(case_file);
  if ischar(evaluator)
    evaluator = str2func(evaluator);
  end
  fprintf('%s: %d buses (%d fixed-magnitude, %d PQ), %d unknowns, Newton from a flat start\n', ...
          in.name, in.N, in.n_f, in.n_pq, in.n_x);
  [x, converged, history] = newton_powerflow(evaluator, in.NetworkParameters, in.StateVector, ...
                                             in.InjectionVector, in.DirectionVector, 1e-10);
  [Vm, Va] = state_voltages(x, in.V_fixed);
  % The published angles are referred to the reference bus's own published angle (30 degrees
  % in the 118-bus case), the evaluator's to 0: shift ours to compare like with like.
  Va = Va * 180 / pi + in.published_Va(1);
  dVm = Vm - in.published_Vm;
  dVa = Va - in.published_Va;

  fprintf('\n  bus  case bus      |V| solved  published  difference    angle solved  published  difference\n');
  for k = 1:in.N
    fprintf('  %3d  %8d    %11.6f  %9.3f  %10.2e    %12.4f  %9.2f  %10.2e\n', k, ...
            in.bus_numbers(k), Vm(k), in.published_Vm(k), dVm(k), Va(k), in.published_Va(k), dVa(k));
  end
  exact_difference = NaN;
  exact_file = strrep(case_file, '.json', '.inputs.json');
  if exist(exact_file, 'file')
    % The inputs file beside the case holds an exact solution of the same data.
    ready = jsondecode(fileread(exact_file));
    exact_difference = max(abs(x - ready.(exact_point).StateVector));
  end

  [max_Vm_difference, at_Vm] = max(abs(dVm));
  [max_Va_difference, at_Va] = max(abs(dVa));
  fprintf('\n  largest differences from the published voltages: |V| %.2e p.u. (case bus %d), angle %.3f degrees (case bus %d)\n', ...
          max_Vm_difference, in.bus_numbers(at_Vm), max_Va_difference, in.bus_numbers(at_Va));
  fprintf('  largest difference from the exact solution of the same data: %.2e\n', exact_difference);

  result = struct('converged', converged, 'iterations', numel(history) - 1, ...
                  'mismatch', history(end), 'Vm', Vm, 'Va', Va, ...
                  'max_Vm_difference', max_Vm_difference, 'max_Va_difference', max_Va_difference, ...
                  'exact_difference', exact_difference);
end
