%IEEE14_POWERFLOW   Solves the IEEE 14-bus power flow with the pf14 module by Newton's method.
%   octave-cli --no-gui --norc --no-history examples/ieee14_powerflow.m
%
%   Builds the inputs of pf14 from the IEEE 14-bus case in examples/data/ieee/case14.json: G and
%   B from the branch table (pi model, taps) and the bus shunts, the generator voltage set
%   points, and the injections (generation minus load), all in pf14's bus numbering (reference
%   bus, then PV buses, then PQ buses). Solves by Newton's method from a flat start, dropping
%   the reference bus's P row from each step (the slack power is free), and prints the mismatch
%   per iteration (it falls quadratically) and the solved voltages beside the published ones.
%   Ends with an error unless the mismatch falls below 1e-10 and the voltages agree with the
%   published solution within its rounding (3 decimals p.u., 2 decimals in degrees).
%   The modules come from the directory in PF_MEX_DIR (default: build/mex).
%
%   Example:
%     PF_MEX_DIR=build/mex octave-cli --no-gui --norc --no-history examples/ieee14_powerflow.m
%     % or, in Octave, with examples/ and build/mex on the path:
%     in = ieee_case_inputs('examples/data/ieee/case14.json');
%     x = newton_powerflow(@pf14, in.NetworkParameters, in.StateVector, ...
%                          in.InjectionVector, in.DirectionVector);
%     [Vm, Va] = state_voltages(x, in.V_fixed);
%
%   See also IEEE30_POWERFLOW, IEEE118_POWERFLOW, SOLVE_IEEE_CASE, NEWTON_POWERFLOW,
%   IEEE_CASE_INPUTS, PF2_POINT.
here = fileparts(mfilename('fullpath'));
addpath(here);
add_module_path();

result = solve_ieee_case(@pf14, fullfile(here, 'data', 'ieee', 'case14.json'));
check_powerflow(result, 1e-10, 2e-3, 0.02);
