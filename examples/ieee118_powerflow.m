%IEEE118_POWERFLOW   Solves the IEEE 118-bus power flow with the pf118 module by Newton's method.
%   octave-cli --no-gui --norc --no-history examples/ieee118_powerflow.m
%
%   Builds the inputs of pf118 from the IEEE 118-bus case in examples/data/ieee/case118.json
%   (G and B from the branch table with taps and shunts, parallel lines added up, generator set
%   points, generation minus load) in pf118's bus numbering, whose bus 1 is case bus 69. pf118
%   returns its extended Jacobian sparse; each Newton step takes its first block (columns
%   1 to 181) without the reference bus's P row and solves with the backslash operator. Prints
%   the mismatch per iteration and the solved voltages beside the published ones, which are
%   not an exact solution of this data and are compared loosely. Ends with an error unless the
%   mismatch falls below 1e-10 and the voltages are close. Modules: PF_MEX_DIR (default:
%   build/mex).
%
%   Example:
%     PF_MEX_DIR=build/mex octave-cli --no-gui --norc --no-history examples/ieee118_powerflow.m
%     % or, in Octave, with examples/ and build/mex on the path:
%     r = solve_ieee_case(@pf118, 'examples/data/ieee/case118.json');
%
%   See also IEEE14_POWERFLOW, IEEE30_POWERFLOW, SOLVE_IEEE_CASE, NEWTON_POWERFLOW.
here = fileparts(mfilename('fullpath'));
addpath(here);
add_module_path();

% Published |V| of case bus 30 is 0.968 p.u.; this data solves to 0.985 there, with or without
% generator reactive limits (which explain the buses published off their set points: 19, 32,
% 34, 92 and 103, by at most 0.009 p.u.). So |V| is compared to 0.02 p.u., not 0.01.
result = solve_ieee_case(@pf118, fullfile(here, 'data', 'ieee', 'case118.json'));
check_powerflow(result, 1e-10, 0.02, 0.5);
