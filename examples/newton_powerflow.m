function [x, converged, history] = newton_powerflow(evaluator, p, x0, s, w, tolerance, max_iterations)
%NEWTON_POWERFLOW   Solves a power flow by Newton's method with an evaluator module.
%   [X, CONVERGED, HISTORY] = NEWTON_POWERFLOW(EVALUATOR, P, X0, S, W, TOLERANCE, MAX_ITERATIONS)
%   starts from the state X0 and repeats, with [F, J] = EVALUATOR(P, X, S, W),
%
%      r  = 2 .. n_eq                    (the reference bus's P row is dropped: slack power is free)
%      dx = -J(r, 1:n_x) \ F(r)          (the first block of the extended Jacobian is dF/dx)
%      x  = x + dx
%
%   until max(abs(F(r))) < TOLERANCE (default 1e-10) or MAX_ITERATIONS steps (default 20).
%   J may be dense or sparse. Each iteration prints the mismatch and its ratio to the square of
%   the previous one, which stays bounded while the convergence is quadratic. HISTORY lists the
%   mismatch of every iteration; CONVERGED is true once it fell below TOLERANCE. The direction
%   W only feeds the second block of J, which the Newton step does not use.
%
%   Example:
%     in = ieee_case_inputs('examples/data/ieee/case14.json');
%     x = newton_powerflow(@pf14, in.NetworkParameters, in.StateVector, ...
%                          in.InjectionVector, in.DirectionVector);
%
%   See also IEEE_CASE_INPUTS, STATE_VOLTAGES, SOLVE_IEEE_CASE.
  if nargin < 6 || isempty(tolerance)
    tolerance = 1e-10;
  end
  if nargin < 7 || isempty(max_iterations)
    max_iterations = 20;
  end
  if ischar(evaluator)
    evaluator = str2func(evaluator);
  end

  x = x0(:);
  n_x = numel(x);
  rows = 2:n_x + 1;                            % all mismatch rows but the reference bus's P
  history = [];
  converged = false;
  fprintf('  iteration   max |mismatch|   ratio to previous^2\n');
  for iteration = 0:max_iterations
    [F, J] = evaluator(p, x, s, w);
    mismatch = max(abs(F(rows)));
    history(end + 1) = mismatch;
    if iteration == 0
      fprintf('  %9d   %14.3e\n', iteration, mismatch);
    else
      fprintf('  %9d   %14.3e   %10.3g\n', iteration, mismatch, mismatch / history(end - 1)^2);
    end
    if mismatch < tolerance
      converged = true;
      return;
    end
    if ~isfinite(mismatch) || iteration == max_iterations
      return;
    end
    x = x - J(rows, 1:n_x) \ F(rows);
  end
end
