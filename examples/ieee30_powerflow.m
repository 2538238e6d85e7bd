%IEEE30_POWERFLOW   Solves the IEEE 30-bus power flow with the pf30 module by Newton's method.
%   octave-cli --no-gui --norc --no-history examples/ieee30_powerflow.m
%
%   Builds the inputs of pf30 from the IEEE 30-bus case in examples/data/ieee/case30.json (G and
%   B from the branch table with taps and shunts, generator set points, generation minus load)
%   in pf30's bus numbering, solves by Newton's method from a flat start without the reference
%   bus's P row, and prints the mismatch per iteration and the solved voltages beside the
%   published ones. The published voltages of this case are not an exact solution of its own
%   data (bus 2, for one, is published at 1.043 p.u. against its set point 1.045), so they are
%   compared loosely: 0.01 p.u. and 0.5 degrees. Ends with an error unless the mismatch falls
%   below 1e-10 and the voltages are that close. Modules: PF_MEX_DIR (default: build/mex).
%
%   Example:
%     PF_MEX_DIR=build/mex octave-cli --no-gui --norc --no-history examples/ieee30_powerflow.m
%     % or, in Octave, with examples/ and build/mex on the path:
%     r = solve_ieee_case(@pf30, 'examples/data/ieee/case30.json');
%
%   See also IEEE14_POWERFLOW, IEEE118_POWERFLOW, SOLVE_IEEE_CASE, NEWTON_POWERFLOW.
here = fileparts(mfilename('fullpath'));
addpath(here);
add_module_path();

result = solve_ieee_case(@pf30, fullfile(here, 'data', 'ieee', 'case30.json'));
check_powerflow(result, 1e-10, 0.01, 0.5);
