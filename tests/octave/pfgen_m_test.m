% pfgen_m_test.m - end-to-end test of the pfgen_m module in Octave: the bytes of "model.src"
% in the current directory, a listed pair, a second call, bad calls.
1;
addpath(getenv('PF_MEX_DIR'));
addpath(fileparts(mfilename('fullpath')));  % file_bytes
fixtures = fullfile(getenv('PF_SOURCE_DIR'), 'tests', 'data', 'generators');

here = pwd();
work = tempname();
mkdir(work);
cd(work);
unwind_protect
  expected = file_bytes(fullfile(fixtures, 'model_src_1_0_1.src'));
  assert(numel(expected), 516);

  out = pfgen_m([1 0 1], [], [], 0);
  assert(out, 0);
  assert(size(out), [1 1]);
  assert(isequal(file_bytes('model.src'), expected), 'model.src differs from the sample');

  % The pair (2, 1) listed: bus 2 loses its coupling to bus 1; line ends stay CR CR LF.
  pfgen_m([1; 0; 1], 2, 1, 1);
  text = char(file_bytes('model.src'));
  crcrlf = char([13 13 10]);
  assert(!isempty(strfind(text, [crcrlf 'f1[2,1]:=((e[2]*(e[2]*g[2,2]))-p[2]):' crcrlf])));
  assert(!isempty(strfind(text, [crcrlf 'f2[1,1]:=((0-(e[2]*(e[2]*b[2,2])))-q[2]):' crcrlf])));
  assert(isempty(strfind(strrep(text, crcrlf, ''), char(10))), 'a line end is not CR CR LF');

  % A second call replaces the whole file; counts are truncated toward zero.
  pfgen_m([1.9 0.2 1.7], [], [], 0.5);
  assert(isequal(file_bytes('model.src'), expected), 'the second call did not replace the file');

  % Bad calls stop with a message and leave the file alone.
  bad = {
    {[1 0 1], [], []},          'pfgen_m: needs 4 inputs (bus counts, first buses, second buses, pair count); got 3';
    {[1 0], [], [], 0},         'pfgen_m: input 1 (bus counts) needs at least 3 real double elements; got 2';
    {[1 0 1] + 1i, [], [], 0},  'pfgen_m: input 1 (bus counts) must be a full real double array; got a complex array';
    {[1 0 1], sparse(2), 1, 1}, 'pfgen_m: input 2 (first buses) must be a full real double array; got a sparse array';
    {[1 0 1], [], [], int32(0)}, 'pfgen_m: input 4 (pair count) must be a full real double array; got an int32 array';
    {[1 NaN 1], [], [], 0},     'pfgen_m: input 1 (bus counts) element 2 is NaN or outside the signed 32-bit range';
    {[1 0 1], [2 1], 1, 2},     'pfgen_m: input 3 (second buses) needs at least 2 real double elements; got 1';
    {[1 0 20000], [], [], 0},   'pfgen_m: n_gen + m_pv + s_pq = 20001 buses; a model has at most 5000 buses';
  };
  for k = 1:rows(bad)
    args = bad{k, 1};
    try
      pfgen_m(args{:});
      error('pfgen_m_test:noerror', 'bad call %d did not fail', k);
    catch err
      assert(strcmp(err.message, bad{k, 2}), 'bad call %d: got "%s"', k, err.message);
    end
  end
  assert(isequal(file_bytes('model.src'), expected), 'a bad call touched the file');
unwind_protect_cleanup
  cd(here);
  confirm_recursive_rmdir(false, 'local');
  rmdir(work, 's');
end_unwind_protect
printf('pfgen_m_test: all checks passed\n');
