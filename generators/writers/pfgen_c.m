%PFGEN_C  Power-flow equations and Jacobian of any network as C, "model.c".
%
%   OUT = pfgen_c(COUNTS, FIRST, SECOND, PAIR_COUNT) writes into the current
%   directory the file "model.c": the power-flow equations of a network of
%   N = N_GEN + M_PV + S_PQ buses as C assignments, each followed by its row of
%   the Jacobian, one assignment per variable. The text is symbolic:
%   admittances, given magnitudes and injections stay names; only the bus
%   counts and the absent pairs shape it. OUT is the 1 x 1 matrix 0.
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
%   "model.c", in this order: three comment lines with the bus ranges and
%   "/*The classic steady state model: */", then for each equation
%     f1[i]=<expression>;    the real power of bus i minus p[i], or
%     f2[k]=<expression>;    the reactive power of the k-th PQ bus, i = N_GEN +
%                            M_PV + k, minus q[i],
%   followed by its Jacobian row, an entry for every variable m:
%                  /*The derivative with respect to th[1]  */
%     j[r][m]=<derivative>;
%   The equations come bus by bus (f1 of bus i, then f2 for a PQ bus); their
%   rows r are the evaluators' mismatch rows: f1[i] is row i, f2[k] row N + k.
%   Symbols: e[k] the voltage magnitude and th[k] the angle (radians) of bus k;
%   g[i][j] and b[i][j] the conductance and susceptance of the pair (i,j), used
%   in the equations of bus i; p[i] and q[i] the specified real and reactive
%   injection of bus i. The magnitudes of buses 1 to N_GEN + M_PV are
%   constants. The variables, in column order m: th[1] to th[N_GEN + M_PV],
%   then e[k] and th[k] of each PQ bus k, N + S_PQ in all; bus 1's angle is a
%   variable too. With t_ij = th[i] - th[j] and each sum over every bus j
%   coupled to bus i, bus i itself included:
%     f1[i] = sum_j e[i] e[j] (g[i][j] cos t_ij + b[i][j] sin t_ij) - p[i]
%     f2[k] = sum_j e[i] e[j] (g[i][j] sin t_ij - b[i][j] cos t_ij) - q[i]
%   Expressions are fully parenthesised. A line break inside one, a lone CR,
%   follows every 11th binary operator (+, - or *) of an equation, counted
%   from its start, and of each Jacobian entry; but the first entry of a row
%   carries on its equation's count, so its first break can come sooner.
%   Every other line end is the bytes CR CR LF, except that the header's PQ
%   line ends CR CR CR LF when S_PQ is 2 or more. The file holds these
%   comments and assignments only: no declaration, no function.
%
%   Checks: a call needs at least 4 inputs and at most 1 output. Each input
%   must be a real, full double array of at least its length above (a longer
%   one's further elements are never read); every count and bus number read
%   must be a number whose integer part fits in 32 bits, every sum of counts
%   the call forms must fit in 32 bits, N must be at most 5000 and the names
%   b[i][j] of the listed pairs at most 15 characters (bus numbers from -9999
%   to 99999 always fit). Any other call stops with an error before the file is
%   opened. A file that cannot be opened or written, a full disk included, is
%   an error that names the file and gives the system's reason ("cannot open
%   model.c: Is a directory", "cannot write model.c: No space left on
%   device"); a file that cannot be opened keeps its bytes, one that fails
%   while it is written keeps what reached it. Out of memory, the call ends
%   with an error and the file keeps what was written before.
%
%   Size: every entry of the Jacobian is written out in full, so that the time
%   and the file grow with N^3 when every pair is coupled:
%     buses  coupling                     peak memory     time     file
%        25  fully coupled                      55 MB   0.07 s   1.3 MB
%        50  fully coupled                      63 MB    0.5 s   8.6 MB
%       100  fully coupled                      92 MB    4.2 s    59 MB
%       200  fully coupled                     210 MB     35 s   455 MB
%       200  ring, 39400 pairs listed          199 MB    1.8 s    20 MB
%       500  ring, 248500 pairs listed         966 MB     19 s   127 MB
%      1000  ring, 997000 pairs listed         3.7 GB     88 s   514 MB
%   Measured in Octave 7.3 on an x86-64 machine, with one generator bus, a
%   tenth PV buses and the rest PQ; "ring": each bus coupled to its two
%   neighbours, every other ordered pair listed. Peak memory is that of the
%   whole session, of which Octave with the module loaded takes 53 MB and the
%   ring's two pair lists 16 bytes a pair; a call larger than the machine's
%   memory can end the session. A call cannot be interrupted.
%
%   Example: bus 1 a generator bus, bus 2 a PQ bus, coupled:
%     pfgen_c([1 0 1], [], [], 0);
%     numel(fileread('model.c'))       % 2266: bytes, with 38 CR CR LF line ends
%     pfgen_c([1 1 0], [1 2], [2 1], 2);
%     numel(fileread('model.c'))       % 552: two buses that are not coupled
%
%   See also PFGEN_M, PF2, PF3, PF3A, PF5A, PF14, PF30, PF118.
