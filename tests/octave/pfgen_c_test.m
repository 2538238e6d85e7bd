% pfgen_c_test.m - end-to-end test of the pfgen_c module in Octave: the bytes of "model.c"
% in the current directory (CR CR LF line ends, lone-CR breaks), a listed pair, bad calls.
1;
addpath(getenv('PF_MEX_DIR'));
addpath(fileparts(mfilename('fullpath')));  % file_bytes
fixtures = fullfile(getenv('PF_SOURCE_DIR'), 'tests', 'data', 'generators');

here = pwd();
work = tempname();
mkdir(work);
cd(work);
unwind_protect
  expected = file_bytes(fullfile(fixtures, 'model_c_1_0_1.c'));
  assert(numel(expected), 2266);

  out = pfgen_c([1 0 1], [], [], 0);
  assert(out, 0);
  assert(isequal(file_bytes('model.c'), expected), 'model.c differs from the sample');
  % 11 lone-CR breaks and 38 line ends stored as CR CR LF.
  text = char(expected);
  assert(numel(strfind(text, char([13 13 10]))), 38);
  assert(sum(text == 13), 11 + 2 * 38);

  % The pair (1, 2) listed: bus 1's equation and both of its entries.
  pfgen_c([1 1 0], 1, 2, 1);
  lines = strsplit(char(file_bytes('model.c')), char([13 13 10]), 'CollapseDelimiters', false);
  assert(lines{6}, 'f1[1]=((e[1]*(e[1]*g[1][1]))-p[1]);');
  assert(lines{8}, '             /*The derivative with respect to th[1]  */');
  assert(lines{9}, 'j[1][1]=0;');
  assert(lines{11}, '             /*The derivative with respect to th[2]  */');
  assert(lines{12}, 'j[1][2]=0;');

  % Several PQ buses: that header line ends CR CR CR LF on disk.
  pfgen_c([1 0 2], [], [], 0);
  text = char(file_bytes('model.c'));
  assert(!isempty(strfind(text, ['bus #2 to bus #3*/' char([13 13 13 10])])));

  bad = {
    {[1 0 1], [100000 1], [100000 1], 2}, 'pfgen_c: listed pair 1 (100000, 100000) makes the name b[100000][100000], longer than 15 characters';
    {[1 0 1], [], [], NaN},               'pfgen_c: input 4 (pair count) element 1 is NaN or outside the signed 32-bit range';
    {single([1 0 1]), [], [], 0},         'pfgen_c: input 1 (bus counts) must be a full real double array; got a single array';
    {[1 0 1], int16(1), 2, 1},            'pfgen_c: input 2 (first buses) must be a full real double array; got an int16 array';
    {[-2147483000 0 2147483647], [], [], 0}, 'pfgen_c: the bus counts n_gen = -2147483000, m_pv = 0, s_pq = 2147483647 make the last Jacobian row N + s_pq = 2147484294, outside the signed 32-bit range';
  };
  for k = 1:rows(bad)
    args = bad{k, 1};
    try
      pfgen_c(args{:});
      error('pfgen_c_test:noerror', 'bad call %d did not fail', k);
    catch err
      assert(strcmp(err.message, bad{k, 2}), 'bad call %d: got "%s"', k, err.message);
    end
  end

unwind_protect_cleanup
  cd(here);
  confirm_recursive_rmdir(false, 'local');
  rmdir(work, 's');
end_unwind_protect
printf('pfgen_c_test: all checks passed\n');
