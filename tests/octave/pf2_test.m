% pf2_test.m - end-to-end test of the pf2 module in Octave: worked values, sizes, bad calls.
1;
addpath(getenv('PF_MEX_DIR'));

p = [1, -9, 5, 5, -10, 2, -1, -1, 2];
x = [1, 0];
s = [0.5, -0.5, 0.25];
w = [1, 2];

[F, J] = pf2(p, x, s, w);
assert(size(F), [3, 1]);
assert(size(J), [3, 4]);
assert(F, [0.5; 1.5; 4.75]);
assert(J, [-1, -5, -10, -3; 3, 5, 14, 7; 15, -1, 18, 9]);
assert(isreal(J) && ~issparse(J));

% Column vectors work as well as rows; extra elements are ignored.
[F2, J2] = pf2([p, 99]', x', [s, 7]', w');
assert(F2, F);
assert(J2, J);

% A single output is the mismatch vector.
assert(pf2(p, x, s, w), F);

% The general worked point, and B_11 (offset 1) never read.
[F, J] = pf2([1.05, NaN, 4.9, 5.1, -10.2, 1.9, -1.1, -0.9, 2.05], [0.98, -0.1], ...
             [0.5, -0.5, 0.25], [0.3, -0.7]);
assert(F, [1.197192; 0.8392047; 4.642171], -5e-7);
assert(J(:)', [-0.4056710, 2.355127, 14.98801, -5.314138, 4.903909, -1.629615, ...
               3.795813, -2.272792, 7.284011, -1.905067, 0.3604660, -3.931598], -5e-7);

% Bad calls end in an error that names the module and the input, never a crash.
bad = {
  {p, x, s},                      'pf2: needs 4 inputs';
  {p(1:8), x, s, w},              'pf2: input 1 (NetworkParameters) needs at least 9 real double elements; got 8';
  {p, x(1), s, w},                'pf2: input 2 (StateVector) needs at least 2 real double elements; got 1';
  {p, x, s(1:2), w},              'pf2: input 3 (InjectionVector) needs at least 3';
  {p, x, s, []},                  'pf2: input 4 (DirectionVector) needs at least 2 real double elements; got 0';
  {p, x + 1i, s, w},              'pf2: input 2 (StateVector) must be a full real double array; got a complex array';
  {p, sparse(x), s, w},           'pf2: input 2 (StateVector) must be a full real double array; got a sparse array';
  {single(p), x, s, w},           'pf2: input 1 (NetworkParameters) must be a full real double array; got a single array';
  {p, x, s, 'ab'},                'pf2: input 4 (DirectionVector) must be a full real double array; got a char array';
};
for k = 1:rows(bad)
  args = bad{k, 1};
  try
    pf2(args{:});
    error('pf2_test:noerror', 'bad call %d did not fail', k);
  catch err
    if ~strncmp(err.message, bad{k, 2}, numel(bad{k, 2}))
      error('pf2_test:message', 'bad call %d: got "%s", want "%s..."', k, err.message, bad{k, 2});
    end
  end
end
try
  [a, b, c] = pf2(p, x, s, w);
  error('pf2_test:noerror', 'three outputs did not fail');
catch err
  assert(strncmp(err.message, 'pf2: returns 2 outputs', 22), err.message);
end
printf('pf2_test: all checks passed\n');
