%PFGEN_M  Power-flow equations of any network as Maple text, "model.src".
%
%   OUT = pfgen_m(COUNTS, FIRST, SECOND, PAIR_COUNT) writes into the current
%   directory the file "model.src": a Maple procedure that assigns the
%   power-flow equations of a network of N = N_GEN + M_PV + S_PQ buses to the
%   globals f1 and f2. The text is symbolic: admittances, given magnitudes and
%   injections stay names; only the bus counts and the absent pairs shape it.
%   No Jacobian is written. OUT is the 1 x 1 matrix 0.
%
%   Buses: 1 to N_GEN are the generator buses, the next M_PV the PV buses (both
%   kinds have a given voltage magnitude), the last S_PQ the PQ buses.
%   Coupling: every ordered pair of buses (i,j) is coupled, unless it is listed.
%   FIRST and SECOND list the pairs that are NOT coupled, (FIRST(k), SECOND(k))
%   for k = 1 to PAIR_COUNT: to model a network, list every ordered pair (i,j),
%   i ~= j, that no line joins, both (i,j) and (j,i). Listing (i,j) removes the
%   term of bus j from the equations of bus i only; listing (i,i) removes the
%   bus's own term. Pairs outside 1 to N change nothing.
%
%   Inputs, real double arrays; counts and bus numbers are truncated toward 0:
%     COUNTS      bus counts, at least 3 elements: [N_GEN, M_PV, S_PQ]; further
%                 elements are ignored.
%     FIRST       first buses, at least PAIR_COUNT elements: the first bus of
%                 each absent pair.
%     SECOND      second buses, at least PAIR_COUNT elements: the second bus of
%                 each absent pair.
%     PAIR_COUNT  pair count, at least 1 element: the number of absent pairs (0,
%                 or less, for none; FIRST and SECOND are then not read).
%
%   "model.src", in this order:
%     model:=proc(X)
%     global n_gen,m_pv,s_pq,f1,f2;
%     n_gen:=<N_GEN>:  m_pv:=<M_PV>:  s_pq:=<S_PQ>:   (one line each)
%     f1:=array(1..<N>,1..1):
%     f2:=array(1..<S_PQ>,1..1):                     (when S_PQ is not 0)
%     f1[i,1]:=<expression>:   the real power of bus i minus p[i], or
%     f2[k,1]:=<expression>:   the reactive power of the k-th PQ bus,
%                              i = N_GEN + M_PV + k, minus q[i]
%     RETURN(1)
%     end:
%   The equations come bus by bus (f1 of bus i, then f2 for a PQ bus), each
%   followed by an empty line. Symbols: e[k] the voltage magnitude of bus k;
%   th[k] the angle (radians) of bus k+1, the angle of bus 1 being 0; g[i,j]
%   and b[i,j] the conductance and susceptance of the pair (i,j), used in the
%   equations of bus i; p[i] and q[i] the specified real and reactive injection
%   of bus i. With the angles a_1 = 0 and a_k = th[k-1], t_ij = a_i - a_j, and
%   each sum over every bus j coupled to bus i, bus i itself included:
%     f1[i,1] = sum_j e[i] e[j] (g[i,j] cos t_ij + b[i,j] sin t_ij) - p[i]
%     f2[k,1] = sum_j e[i] e[j] (g[i,j] sin t_ij - b[i,j] cos t_ij) - q[i]
%   Expressions are fully parenthesised. A line break inside one follows every
%   11th binary operator (+, - or *), counted from the start of its equation.
%   Every line end, the breaks inside expressions included, is the bytes
%   CR CR LF.
%
%   Checks: a call needs at least 4 inputs and at most 1 output. Each input
%   must be a real, full double array of at least its length above (a longer
%   one's further elements are never read); every count and bus number read
%   must be a number whose integer part fits in 32 bits, every sum of counts
%   the call forms must fit in 32 bits, N must be at most 5000 and S_PQ at most
%   7 digits long (so that f2[k,1]:= fits in 15 characters). Any other call
%   stops with an error before the file is opened. A file that cannot be opened
%   or written, a full disk included, is an error that names the file and
%   gives the system's reason ("cannot open model.src: Is a directory",
%   "cannot write model.src: No space left on device"); a file that cannot be
%   opened keeps its bytes, one that fails while it is written keeps what
%   reached it. Out of memory, the call ends with an error and the file keeps
%   at most the procedure's head.
%
%   Size: every equation is built before the first is written, so that the
%   memory grows with N^2 when every pair is coupled:
%     buses  coupling                     peak memory     time     file
%       100  fully coupled                      92 MB   0.27 s   1.9 MB
%       250  fully coupled                     297 MB    1.8 s    13 MB
%       500  fully coupled                     1.0 GB     11 s    53 MB
%      1000  fully coupled                     4.0 GB     47 s   216 MB
%      1500  fully coupled                     9.0 GB    117 s   505 MB
%      1000  ring, 997000 pairs listed          98 MB   0.27 s   0.5 MB
%      5000  ring, 24985000 pairs listed       1.1 GB    5.7 s   3.0 MB
%   Measured in Octave 7.3 on an x86-64 machine, with one generator bus, a
%   tenth PV buses and the rest PQ; "ring": each bus coupled to its two
%   neighbours, every other ordered pair listed. Peak memory is that of the
%   whole session, of which Octave with the module loaded takes 53 MB and the
%   ring's two pair lists 16 bytes a pair; a call larger than the machine's
%   memory can end the session. A call cannot be interrupted.
%
%   Example: bus 1 a generator bus, bus 2 a PQ bus, coupled:
%     pfgen_m([1 0 1], [], [], 0);
%     numel(fileread('model.src'))     % 516: bytes, every line end CR CR LF
%     pfgen_m([1 1 0], [1 2], [2 1], 2);
%     numel(fileread('model.src'))     % 212: two buses that are not coupled
%
%   See also PFGEN_C, PF2, PF3, PF3A, PF5A, PF14, PF30, PF118.
