% PF2_POINT   Evaluates the 2-bus module pf2 at one operating point and prints F and J.
%   octave-cli --no-gui --norc --no-history examples/pf2_point.m
%
%   The network has a reference bus (bus 1) and one PQ bus (bus 2) joined by one line.
%   p = [V_1, B_11, B_21, B_12, B_22, G_11, G_21, G_12, G_22]   (full layout)
%   x = [V_2, theta_2],  s = [P_1, P_2, Q_2] injections,  w = [wV_2, wtheta_2]
%
%   Example:
%     [F, J] = pf2([1, -9, 5, 5, -10, 2, -1, -1, 2], [1, 0], [0.5, -0.5, 0.25], [1, 2])
%     % F = [0.5; 1.5; 4.75];  J(:, 1:2) = dF/dx,  J(:, 3:4) = d(F_x * w)/dx
%
%   See also IEEE14_POWERFLOW.
1;
mex_dir = getenv('PF_MEX_DIR');
if isempty(mex_dir)
  mex_dir = fullfile(fileparts(mfilename('fullpath')), '..', 'build', 'mex');
end
addpath(mex_dir);

p = [1, -9, 5, 5, -10, 2, -1, -1, 2];
x = [1, 0];
s = [0.5, -0.5, 0.25];
w = [1, 2];
[F, J] = pf2(p, x, s, w);
printf('Mismatch vector F (rows P_1, P_2, Q_2):\n');
disp(F);
printf('Extended Jacobian J (columns V_2, theta_2, then the second block):\n');
disp(J);
