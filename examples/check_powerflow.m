function check_powerflow(result, mismatch_limit, Vm_limit, Va_limit)
%CHECK_POWERFLOW   Stops with an error unless a solve converged close to the published voltages.
%   CHECK_POWERFLOW(RESULT, MISMATCH_LIMIT, VM_LIMIT, VA_LIMIT) takes the RESULT of
%   SOLVE_IEEE_CASE and requires a converged solve with a mismatch below MISMATCH_LIMIT, a
%   state within 1e-8 of the exact solution of the same data (where the case has one), and
%   voltages within VM_LIMIT (p.u.) and VA_LIMIT (degrees) of the published ones.
%
%   Example:
%     check_powerflow(solve_ieee_case(@pf14, 'examples/data/ieee/case14.json'), 1e-10, 2e-3, 0.02);
%
%   See also SOLVE_IEEE_CASE.
  if ~result.converged || ~(result.mismatch < mismatch_limit)
    error('check_powerflow: no convergence: mismatch %g after %d iterations (limit %g)', ...
          result.mismatch, result.iterations, mismatch_limit);
  end
  % The published voltages are rounded; the exact solution of the same data is not.
  exact_limit = 1e-8;
  if result.exact_difference > exact_limit
    error('check_powerflow: the solved state differs from the exact solution of the data by %g (limit %g)', ...
          result.exact_difference, exact_limit);
  end
  if ~(result.max_Vm_difference <= Vm_limit && result.max_Va_difference <= Va_limit)
    error('check_powerflow: solved voltages differ from the published ones by %g p.u. and %g degrees (limits %g, %g)', ...
          result.max_Vm_difference, result.max_Va_difference, Vm_limit, Va_limit);
  end
  fprintf('  converged in %d iterations to %.1e; within %g p.u. and %g degrees of the published voltages\n', ...
          result.iterations, result.mismatch, Vm_limit, Va_limit);
end
