function [Vm, Va] = state_voltages(x, V_fixed)
%STATE_VOLTAGES   Bus voltage magnitudes and angles of an evaluator state.
%   [VM, VA] = STATE_VOLTAGES(X, V_FIXED) unpacks the state
%
%      x = [theta_2 .. theta_nf, V_(nf+1), theta_(nf+1), .., V_N, theta_N]
%
%   into magnitudes VM (p.u.) and angles VA (radians) of buses 1 .. N; buses 1 .. nf keep their
%   fixed magnitudes V_FIXED, and bus 1 is the angle reference (0).
%
%   Example:
%     [Vm, Va] = state_voltages([-0.1; 0.98; -0.2], [1.06; 1.04])
%     % Vm = [1.06; 1.04; 0.98],  Va = [0; -0.1; -0.2]
%
%   See also IEEE_CASE_INPUTS, NEWTON_POWERFLOW.
  n_f = numel(V_fixed);
  x = x(:);
  pq = x(n_f:end);
  Vm = [V_fixed(:); pq(1:2:end)];
  Va = [0; x(1:n_f - 1); pq(2:2:end)];
end
