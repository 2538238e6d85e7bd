% pf118_test.m - end-to-end test of the pf118 module in Octave: the sparse output's structure,
% stored zeros, the dense mismatch vector, one output and bad calls.
1;
addpath(getenv('PF_MEX_DIR'));

rand('seed', 118);
p = 0.9 + 0.2 * rand(1006, 1);
x = 0.9 + 0.2 * rand(181, 1);
s = rand(182, 1) - 0.5;
w = rand(181, 1) - 0.5;

[F, J] = pf118(p, x, s, w);
assert(size(F), [182, 1]);
assert(isreal(F) && ~issparse(F));
assert(issparse(J) && isreal(J));
assert(size(J), [182, 362]);
assert(nzmax(J), 4240);
assert(nnz(J), 2120);

% The second block has the first block's pattern; sample columns (rows counted from 1).
[i1, j1] = find(J(:, 1:181));
[i2, j2] = find(J(:, 182:362));
assert([i1, j1], [i2, j2]);
assert(numel(i1), 1060);
assert(find(J(:, 1))', [2, 55, 56, 119, 120]);
assert(find(J(:, 53))', [54, 93, 157]);
assert(find(J(:, 54))', [2, 7, 55, 119]);
assert(find(J(:, 359))', [7, 117, 181]);
assert(find(J(1, 1:181)), [21, 30, 35, 106, 107, 130, 131, 134, 135]);

% A zero direction makes every second-block value 0, and each is still a stored entry.
[F0, J0] = pf118(p, x, s, zeros(181, 1));
assert(F0, F);
assert(nnz(J0), 2120);
assert(nzmax(J0), 4240);
assert(full(J0(:, 1:181)), full(J(:, 1:181)));
[~, ~, v] = find(J0(:, 182:362));
assert(numel(v), 1060);
assert(all(v == 0));

% A single output is the mismatch vector; row vectors work as well as columns.
assert(pf118(p', x', s', w'), F);

% Bad calls end in an error that names the module and the input.
bad = {
  {p, x, s},               'pf118: needs 4 inputs';
  {p(1:1005), x, s, w},    'pf118: input 1 (NetworkParameters) needs at least 1006 real double elements; got 1005';
  {p, x(1:180), s, w},     'pf118: input 2 (StateVector) needs at least 181 real double elements; got 180';
  {p, x, s, w + 1i},       'pf118: input 4 (DirectionVector) must be a full real double array; got a complex array';
};
for k = 1:rows(bad)
  args = bad{k, 1};
  try
    pf118(args{:});
    error('pf118_test:noerror', 'bad call %d did not fail', k);
  catch err
    if ~strncmp(err.message, bad{k, 2}, numel(bad{k, 2}))
      error('pf118_test:message', 'bad call %d: got "%s", want "%s..."', k, err.message, bad{k, 2});
    end
  end
end
printf('pf118_test: all checks passed\n');
