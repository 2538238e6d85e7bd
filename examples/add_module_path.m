function mex_dir = add_module_path()
%ADD_MODULE_PATH   Puts the built evaluator modules on the Octave path.
%   MEX_DIR = ADD_MODULE_PATH() adds the directory named by the environment variable
%   PF_MEX_DIR, or else build/mex of the repository that holds these examples, and returns it.
%
%   Example:
%     add_module_path();  [F, J] = pf2([1 -9 5 5 -10 2 -1 -1 2], [1 0], [0.5 -0.5 0.25], [1 2]);
%
%   See also IEEE14_POWERFLOW, PF2_POINT.
  mex_dir = getenv('PF_MEX_DIR');
  if isempty(mex_dir)
    mex_dir = fullfile(fileparts(mfilename('fullpath')), '..', 'build', 'mex');
  end
  addpath(mex_dir);
end
