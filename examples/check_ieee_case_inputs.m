%CHECK_IEEE_CASE_INPUTS   Checks the evaluator inputs built from the IEEE case data.
%   octave-cli --no-gui --norc --no-history examples/check_ieee_case_inputs.m
%
%   For the 14-, 30- and 118-bus cases, compares what IEEE_CASE_INPUTS builds from the raw
%   tables with the ready inputs of caseNN.inputs.json at its exact solution point: the packed
%   pattern, NetworkParameters (fixed magnitudes, B, G) and every InjectionVector row but the
%   slack bus's P (the slack power there is the solved one). It then evaluates the power-flow
%   equations in Octave, from G and B, at that point's state: the non-slack mismatch rows must
%   vanish. Needs no evaluator module; stops with an error at the first difference.
%
%   Example:
%     octave-cli --no-gui --norc --no-history examples/check_ieee_case_inputs.m
%
%   See also IEEE_CASE_INPUTS, BUS_ADMITTANCE, PACK_PARAMETERS.
1;

function F = mismatch_of(in, x, s)
  % Computed minus specified injections, the evaluator's rows: P of every bus, Q of PQ buses.
  [Vm, Va] = state_voltages(x, in.V_fixed);
  V = Vm .* exp(1j * Va);
  S = V .* conj((in.G + 1j * in.B) * V);
  F = [real(S); imag(S(in.n_f + 1:end))] - s;
end

function check_close(what, got, want, tolerance)
  difference = max(abs(got(:) - want(:)) ./ max(1, abs(want(:))));
  fprintf('  %-44s %9.2e\n', what, difference);
  if ~(difference <= tolerance)
    error('check_ieee_case_inputs: %s differs by %g (limit %g)', what, difference, tolerance);
  end
end

here = fileparts(mfilename('fullpath'));
addpath(here);
exact_point = 'matpower_runpf';                % an exact Newton solution of the same data

for name = {'case14', 'case30', 'case118'}
  in = ieee_case_inputs(fullfile(here, 'data', 'ieee', [name{1} '.json']));
  ready = jsondecode(fileread(fullfile(here, 'data', 'ieee', [name{1} '.inputs.json'])));
  point = ready.(exact_point);
  fprintf('%s: N = %d, n_f = %d, %d packed values per matrix\n', in.name, in.N, in.n_f, ...
          numel(in.pattern_rows));

  assert([in.N, in.n_f, in.n_x, in.n_eq], [ready.N, ready.n_f, numel(point.StateVector), ...
                                           numel(point.InjectionVector)]);
  if ~isequal([in.pattern_rows, in.pattern_columns], ready.pattern_entries_1based)
    error('check_ieee_case_inputs: the packed pattern of %s differs', in.name);
  end
  check_close('NetworkParameters', in.NetworkParameters, point.NetworkParameters, 1e-12);
  check_close('InjectionVector (all rows but slack P)', in.InjectionVector(2:end), ...
              point.InjectionVector(2:end), 1e-12);
  F = mismatch_of(in, point.StateVector, in.InjectionVector);
  check_close('mismatch at the exact solution (non-slack)', F(2:end), 0, 1e-9);

  % The flat start: angles 0, PQ magnitudes 1, and a zero direction.
  [Vm, Va] = state_voltages(in.StateVector, in.V_fixed);
  assert(Vm, [in.V_fixed; ones(in.n_pq, 1)]);
  assert(Va, zeros(in.N, 1));
  assert(in.DirectionVector, zeros(in.n_x, 1));
end
fprintf('The inputs built from the case data agree with the ready inputs.\n');
