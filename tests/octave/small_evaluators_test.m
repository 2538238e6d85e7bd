% small_evaluators_test.m - end-to-end test of pf3, pf3a, pf5a, pf14 and pf30 in Octave: the
% worked 3-bus values, every module against a loop over the power-flow equations, the sizes
% of both outputs and a bad call.
1;
addpath(getenv('PF_MEX_DIR'));

% NetworkParameters and StateVector of a network from bus magnitudes V, angles theta and full
% matrices G and B (packed: only the pattern entries, column by column).
function [p, x] = evaluatorInputs(net, V, theta, G, B)
  if net.packed
    p = [V(1:net.nf), B(net.pattern)', G(net.pattern)'];
  else
    p = [V(1:net.nf), B(:)', G(:)'];
  end
  x = theta(2:net.nf);
  for k = net.nf + 1:net.N
    x = [x, V(k), theta(k)];
  end
end

% The mismatch vector at state x, from the equations bus by bus.
function F = mismatchByLoops(net, V, G, B, x, s)
  theta = zeros(1, net.N);
  theta(2:net.nf) = x(1:net.nf - 1);
  for k = net.nf + 1:net.N
    V(k) = x(net.nf - 1 + 2 * (k - net.nf) - 1);
    theta(k) = x(net.nf - 1 + 2 * (k - net.nf));
  end
  P = zeros(net.N, 1);
  Q = zeros(net.N, 1);
  for i = 1:net.N
    P(i) = V(i)^2 * G(i, i);
    Q(i) = -V(i)^2 * B(i, i);
    for j = find(net.pattern(i, :) & (1:net.N) != i)
      d = theta(i) - theta(j);
      P(i) += V(i) * V(j) * (G(i, j) * cos(d) + B(i, j) * sin(d));
      Q(i) += V(i) * V(j) * (G(i, j) * sin(d) - B(i, j) * cos(d));
    end
  end
  F = [P; Q(net.nf + 1:net.N)] - s(:);
end

function net = network(name, N, nf, pairs, packed)
  net = struct('name', name, 'N', N, 'nf', nf, 'packed', packed);
  net.pattern = logical(eye(N));
  for k = 1:rows(pairs)
    net.pattern(pairs(k, 1), pairs(k, 2)) = true;
    net.pattern(pairs(k, 2), pairs(k, 1)) = true;
  end
end

nets = {
  network('pf3', 3, 2, [1 2; 1 3; 2 3], false);
  network('pf3a', 3, 2, [1 3; 2 3], true);
  network('pf5a', 5, 3, [1 4; 2 4; 3 5; 4 5], true);
  network('pf14', 14, 5, [1 2; 1 7; 2 3; 2 6; 2 7; 3 6; 4 7; 4 11; 4 12; 4 13; 5 8; 6 7; 6 8; ...
                          6 9; 8 9; 9 10; 9 14; 10 11; 12 13; 13 14], true);
  network('pf30', 30, 6, [1 6; 1 30; 2 17; 3 23; 4 24; 4 27; 5 6; 5 26; 6 27; 6 29; 7 8; 7 16; ...
                          8 9; 8 28; 9 10; 9 11; 11 12; 11 19; 11 24; 12 19; 13 14; 13 20; ...
                          14 15; 15 16; 16 17; 16 18; 17 18; 17 22; 17 29; 20 21; 20 23; 20 25; ...
                          20 27; 20 28; 21 22; 23 27; 24 27; 25 28; 26 27; 27 29; 29 30], true);
};

% The worked 3-bus point (NaN in B_11 and B_22, never read).
x3 = [-0.05, 0.97, -0.12];
s3 = [0.6, 0.4, -0.9, -0.3];
w3 = [0.2, -0.1, 0.4];
[F, J] = pf3([1.02, 1.01, NaN, 4.0, 3.0, 4.2, NaN, 5.0, 3.1, 5.2, -8.0, 2.0, -1.0, -0.9, -1.1, ...
              2.5, -1.2, -0.8, -1.3, 2.2], x3, s3, w3);
assert(F, [0.1465943; 1.212031e-3; 0.2152180; 0.1826684], -5e-7);
Jtail = [-4.804276, 1.515376, -0.4316018, -0.9424446, 1.428039, 7.639040, -3.139838, ...
         -5.171044, 7.644532, -2.754762];
assert(J(:)', [-4.378070, 9.235205, Jtail, 0.1831104, -0.4689582, 0.1922110, -1.117080, ...
               -1.294778, -1.066195, 1.721812, -2.423536, 0.4911561, 0.7159315, 1.073360e-2, ...
               2.380954], -5e-7);
[F, J] = pf3a([1.02, 1.01, NaN, 3.0, NaN, 5.0, 3.1, 5.2, -8.0, 2.0, -0.9, 2.5, -1.2, -0.8, ...
               -1.3, 2.2], x3, s3, w3);
assert(F, [1.062146; 1.236079; 0.2152180; 0.1826684], -5e-7);
assert(J([1, 13]), [0, 0]);
assert(J(:)', [0, 5.171044, Jtail, 0, -0.7159315, 0.1922110, -1.117080, -1.294778, ...
               -1.066195, 1.721812, -2.423536, 0.4911561, 0.7159315, 1.073360e-2, 2.380954], -5e-7);

% Every module against the equations on an unsymmetric random point.
rand('state', 7);
for n = 1:numel(nets)
  net = nets{n};
  module = str2func(net.name);
  N = net.N;
  npq = N - net.nf;
  nx = net.nf - 1 + 2 * npq;
  V = 0.9 + 0.2 * rand(1, N);
  theta = [0, rand(1, N - 1) - 0.5];
  G = 20 * (rand(N) - 0.5) .* net.pattern;
  B = 20 * (rand(N) - 0.5) .* net.pattern;
  [p, x] = evaluatorInputs(net, V, theta, G, B);
  s = rand(1, N + npq) - 0.5;
  w = rand(1, nx) - 0.5;
  [F, J] = module(p, x, s, w);
  assert(size(F), [N + npq, 1]);
  assert(size(J), [N + npq, 2 * nx]);
  assert(F, mismatchByLoops(net, V, G, B, x, s), -1e-12);
  % First block: central differences of the mismatch; second block: of the first block times w.
  h = 1e-6;
  for m = 1:nx
    up = x;
    up(m) += h;
    down = x;
    down(m) -= h;
    dF = (mismatchByLoops(net, V, G, B, up, s) - mismatchByLoops(net, V, G, B, down, s)) / (2 * h);
    [~, Jup] = module(p, up, s, w);
    [~, Jdown] = module(p, down, s, w);
    dJw = (Jup(:, 1:nx) * w(:) - Jdown(:, 1:nx) * w(:)) / (2 * h);
    scale = 1 + max(abs(J(:)));
    if max(abs(J(:, m) - dF)) > 1e-6 * scale || max(abs(J(:, nx + m) - dJw)) > 1e-6 * scale
      error('small_evaluators_test:jacobian', '%s: column %d disagrees with differences', ...
            net.name, m);
    end
  end
  % A short input ends in an error that names the module and the input, never a crash.
  try
    module(p(1:end - 1), x, s, w);
    error('small_evaluators_test:noerror', '%s: short input did not fail', net.name);
  catch err
    want = sprintf('%s: input 1 (NetworkParameters) needs at least %d real double elements; got %d', ...
                   net.name, numel(p), numel(p) - 1);
    if ~strcmp(err.message, want)
      error('small_evaluators_test:message', '%s: got "%s"', net.name, err.message);
    end
  end
  printf('%s: %d x 1 and %d x %d, agrees with the equations\n', net.name, N + npq, N + npq, 2 * nx);
end
printf('small_evaluators_test: all checks passed\n');
