#!/usr/bin/env python3
"""Benchmark (not a test): quadratic and nonlinear models solved by zolma against
cvxopt (Debian's python3-cvxopt) on the same data, each run a whole process on one
core (start-up, reading and solve), timed with its peak memory.

Models, each generated from a seed at several sizes:
  portfolio  Markowitz variance x'Vx of n assets, V dense (five factors and a diagonal),
             budget row, return row, caps of 0.2
  entropy    sum x log x over n weights with two linear rows (sum 1, a mean)
  smoothing  sum (x - y)^2 + 10 sum (x[i+1] - x[i])^2 over n samples (tridiagonal QP)
  lsq        least squares with residual rows: p regressors, m observations,
             R(i) = Y(i) - sum A(i, j) B(j), minimum sum R^2
  pownorm    linear objective over n columns in hundredths (X >= 0) with a 1.5-power
             row and a Euclidean-norm row, both in thousands; cvxopt solves it in the
             columns' units with the norm row squared

    bench/nlp_bench.py --zolma build/src/zolma [--only portfolio,entropy]
                       [--python /usr/bin/python3] [--core 0] [--timeout 300] [--quick]
                       [--size portfolio=200,400] [--size lsq=40x1000] [--skip-cvxopt]

Prints per model both objectives and their relative difference (zolma prints seven
digits), the wall seconds, the CPU seconds (user and system) and the peak resident
megabytes of each process, the ratios zolma / cvxopt (time and memory; the goal is at
most 1 and at most 2) and the first word
of zolma's verdict. With --runs N each side runs N times, alternately, and the figures
are the medians (at a load from other processes one run's seconds move by half).

Figures (8 cores shared with other builds, load 8 to 20, each run pinned to one core;
seconds wall, MB peak resident; seed 1):
  model             before            after             cvxopt
  portfolio 400     4.1 s, 168 MB     1.5-2.1 s, 112 MB  0.30-0.69 s, 25 MB
  entropy 20000     0.55 s, 60 MB     0.5-0.9 s, 58 MB   0.96-1.5 s, 25 MB
  smoothing 20000   47-117 s, 3.2 GB  0.5-0.9 s, 64 MB   0.25-0.47 s, 26 MB
  lsq 40x1500       0.35 s, 61 MB     0.3-0.7 s, 59 MB   1.65-3.5 s, 90 MB
Every objective within 2.3e-7 of cvxopt's (zolma prints seven digits). Before: the
convexity proof took dense eigenvalues of the whole form (smoothing: 20,000 x 20,000)
and each evaluation re-read every list. After: a sparse semidefinite test, tapes
compiled once per solve, a constant Hessian from the quadratic terms. What remains on
the portfolio is zolma's reading and generation of the 160,000-term objective (about
0.35 s alone), the replayed list (a million nodes) per evaluation over two local
solves, and MUMPS on the dense system; on the smoothing, MUMPS within Ipopt (half of
the run). A bare process start with a solve takes 22 MB.

Second round (load 19 to 20 on 8 cores, core 5, two runs each; before = main at
aff27e8, after = the objective kept as a chain of product leaves, MUMPS's matching and
scaling off for convex QPs of 10,000 columns or more):
  model             before             after              cvxopt
  portfolio 400     2.6-3.2 s, 110 MB  1.5-2.1 s, 79 MB   0.66-0.98 s, 27 MB
  entropy 20000     0.95-1.2 s, 57 MB  0.98-1.1 s, 58 MB  1.8-2.0 s, 27 MB
  smoothing 20000   1.0-1.2 s, 64 MB   0.66-0.80 s, 67 MB 0.63-1.0 s, 27 MB
  lsq 40x1500       0.77-0.93 s, 60 MB 0.56-0.77 s, 60 MB 3.8-5.1 s, 90 MB
Objectives unchanged (the chain replays the nodes' arithmetic bit for bit). perf on
the portfolio after: the solve is a third of the run, MUMPS's dense factorizations
(reference BLAS) most of it, over the two local runs the claim's accuracy takes (10
and 8 iterations); the rest is zolma's reading and generation. On the smoothing:
MUMPS, the tape of the squares (compiled with second partials for the one constant
Hessian) and page faults of fresh memory.

Generation side (reading, compiling, generating and loading; load 12 to 22 on 8 cores,
each run pinned to one core; peak MB is reliable, the seconds are not at that load):
  model             before     after
  portfolio 400     110 MB     103 MB
  entropy 20000      58 MB      56 MB
  smoothing 20000    64 MB      62 MB
  lsq 40x1500        59 MB      55 MB
Compile step of the portfolio (perf samples, same load): 150-590 ms before, 59-69 ms
after. Before, each DATA value took 48 bytes and the values of a statement grew by
doubling (19 MB of first-touched heap for the 160,000 covariances; their copies were
8% of the run), and the Workspace kept counting the pages of the per-variable arrays
that grew to twice the need during the compile and were trimmed before generation
(9 MB of the portfolio's 22). After: 16-byte values with room made once, and the free
Workspace pages given back after generation. Still held through the solve: the
joined instruction list (7 MB for the portfolio; kept until the next generation unless
LOWMEM is set), the one saved copy of the model text (2 MB), the per-variable arrays
(44 bytes a variable) and the library's own copy of the list; the largest part of the
peak is the solver side's (tape, MUMPS).

All four models merged (one core, load about 8, seed 1; s, MB): portfolio 100 / 200 /
400 / 500: 0.40 / 0.96 / 1.85 / 2.95 s against cvxopt's 0.41 / 0.53 / 0.82 / 0.89 s,
24 / 34 / 70 / 95 MB against 16 / 19 / 30 / 42; entropy 20000 0.78 s (cvxopt 1.29 s),
smoothing 20000 0.56 s (0.44 s), lsq 40x1500 0.42 s (2.46 s). cvxopt's absolute
tolerance of 1e-10 leaves its objective up to 1e-10 above the optimum: on the portfolio
of 200 (optimum 2.53e-6) its 2.5305785e-6 is 4.6e-6 relative above zolma's 2.530567e-6,
which cvxopt itself reaches at an absolute tolerance of 1e-15 (2.530567172e-6).

Session 31, solver side (load 25 to 27 on 8 cores, from other builds and test runs,
so the seconds are five to ten times the unloaded ones and move by a third between
runs; each run pinned to core 2, three runs each, before = main at 9310d7e, after =
this branch; seconds wall as the range of the three, MB peak resident):
  model             before               after                cvxopt
  portfolio 200     1.48-1.79 s, 34 MB   1.22-1.63 s, 34 MB   1.24-1.59 s, 18 MB
  portfolio 400     6.28-7.13 s, 70 MB   5.02-6.10 s, 70 MB   3.18-3.76 s, 29 MB
  portfolio 500     8.62-11.6 s, 95 MB   7.52-10.8 s, 96 MB   3.15-4.48 s, 42 MB
  smoothing 2000    2.55-4.12 s, 76 MB   3.36-4.62 s, 78 MB   1.31-1.46 s, 42 MB
  smoothing 20000   2.57-3.37 s, 64 MB   2.18-3.25 s, 62 MB   1.74-2.96 s, 42 MB
  entropy 20000     3.86-4.22 s, 56 MB   3.16-5.00 s, 54 MB   5.06-6.46 s, 42 MB
  lsq 40x1500       2.23-3.59 s, 66 MB   1.63-3.46 s, 67 MB   8.34-11.0 s, 91 MB
Unloaded, the coordinator measured before: portfolio 400 0.62 s / 70 MB against
cvxopt's 0.18 s / 27 MB, smoothing 20000 0.26 s / 64 MB against 0.13 s / 27 MB. perf
before: on the portfolio, reference BLAS's dgemm in MUMPS's dense fronts 19% of the
whole run, the replayed objective 7%; on the smoothing, the one constant Hessian
pushed through the list 20% (a vector of pending entries for each of 200,000 nodes,
and the entries grown by doubling into fresh pages), pow() 4%. After: MUMPS is the
module's own (Debian's static build) and its products of 64^3 multiplications and more
run on a private static OpenBLAS (Haswell kernels, one thread): dgemm fell from 12-19%
of the portfolio's samples to 2-3% (what is left is the small products, kept on the
process's BLAS so that badly scaled small models take their paths as before); each
row's list is replayed once a point instead of once a call; squares are products;
edge pushing keeps its pending entries in one pool. Other data (seeds 2 to 5; zolma
against cvxopt): portfolio 100, 300, 450, 600, smoothing 5000 and 50000, entropy 5000,
lsq 40x1000: every objective within 3e-6 of cvxopt's (on the portfolio of 100 cvxopt's
absolute tolerance, 1.6e-11 above an optimum of 6e-6; the rest within 4e-7), all
"Global optimal". Not reached: the ratio 1.0 on the portfolio (the zolma side's reading
and generation of the 160,000-term objective and the second local run the claim's
accuracy takes stay) and memory within 2x of cvxopt's (portfolio 600: 137 MB against
48 MB; smoothing 50000: 120 MB against 48 MB). Opening the module costs a small model
about 10 ms more (the larger module's relocations, OpenBLAS's start).

Session 31, zolma side (load 10 to 13 on 8 cores, core 5, two runs each; before = main
at 9310d7e; seconds wall, MB peak resident, minor page faults from /usr/bin/time):
  model             before                 after                  cvxopt
  portfolio 400     0.96-1.88 s, 70 MB     0.87-1.02 s, 63 MB     0.45-0.98 s, 22 MB
  portfolio 500     1.85-2.26 s, 95 MB     1.38-1.95 s, 85 MB     0.77-1.01 s, 27 MB
  entropy 20000     0.83-1.00 s, 56 MB     0.67-1.02 s, 54 MB     1.39-1.53 s, 23 MB
  smoothing 20000   0.68-0.98 s, 64 MB     0.63-0.96 s, 64 MB     0.54-0.71 s, 26 MB
  lsq 40x1500       0.92-1.01 s, 66 MB     0.64-0.95 s, 54 MB     2.78-2.93 s, 91 MB
The peaks are now measured by GNU time around each run: ru_maxrss as this script read
it included the script's own peak (40 MB and more once a large portfolio's data were
made), so cvxopt's figures above this paragraph read 30 and 42 MB for the portfolios
of 400 and 500 where cvxopt takes 22 and 27 MB, and 42 MB for models run after them.
Faults: portfolio 3,300 -> 1,570, lsq 4,120 -> 990, entropy 1,630 -> 1,040, smoothing
3,650 -> 3,790. Objectives unchanged. A fresh page costs much more than its use here:
touching 64 MB took 0.3-1 s in 4 KB pages and 7-300 ms in 2 MB pages (compaction), so
the zolma side's time is mostly the first touch of memory. Changes: the scalar lists
that the library copies at the load (7 MB on the portfolio 400) are released when the
solve starts instead of at the next generation (nothing reads them then: the listings
ask the library); the join of the scalar lists keeps the first row's lists in place when
nothing precedes them (the portfolio's objective was copied into 7 MB of fresh memory:
0 to 70 ms, now 0). Shares of the portfolio 400 after (perf, 10 kHz): compile 8.5%
(5.4% the zeroing of pages: the per-variable arrays, 44 bytes a variable, grow to
twice the need while the DATA fill a 160,000-member set, as the layout rule demands,
and are trimmed before the generation), scalarizing 4.5%, structural analysis 2.9%,
reading the text 2.2%, dynamic loading 2%; the library's load 13.7%, the solve 43%.
Held through the solve by the zolma side now: the Workspace (13.7 MB on the portfolio
400: per-variable arrays 7 MB, variable order 1.2 MB, the 160,000 tuples 1.2 MB, model
text and its one saved copy 2 + 2 MB); the library keeps its own copy of the list.
Start-up: a session that only quits takes 10 MB and 38 ms of CPU (an empty C program
8-12 ms); 24 ms of it is the loading of the library's eager dependencies (Clp,
CoinUtils, LAPACK, BLAS, gfortran, quadmath, bz2, z), 2 ms zolma's own start (record,
Workspace reservation, banner); 2 MB is the heap's first large page, 7 MB the pages of
the libraries. A one-variable solve takes 20 MB: Ipopt, MUMPS and scotch are loaded
at the first nonlinear solve and add 10 MB of their pages. unixODBC and the PLplot
chart module are loaded only when a model or command uses them.

Session 32 (load 21 to 25 on 8 cores from other helpers' builds and tests, core 3, two
runs each, before = main at 58b7e02, after = this branch; the seconds are three to
five times the unloaded ones and move by half between runs, the MB are GNU time's):
  model             before               after                cvxopt
  portfolio 200     0.53-1.06 s, 32 MB   0.64-0.65 s, 33 MB   0.43-0.84 s, 16 MB
  portfolio 400     1.84-2.21 s, 65 MB   1.63-2.36 s, 61 MB   0.92-1.46 s, 22 MB
  portfolio 500     3.12-3.23 s, 86 MB   1.99-2.67 s, 78 MB   1.03-2.10 s, 27 MB
  smoothing 2000    1.49-1.89 s, 76 MB   0.48-0.57 s, 25 MB   0.50-0.84 s, 15 MB
  smoothing 20000   1.54-1.68 s, 60 MB   0.71-0.77 s, 58 MB   0.61-1.54 s, 25 MB
  entropy 20000     1.10-1.44 s, 55 MB   0.92-1.09 s, 53 MB   1.81-2.20 s, 23 MB
  lsq 40x1500       0.84-1.27 s, 55 MB   1.05-1.20 s, 54 MB   3.45-8.06 s, 90 MB
Objectives unchanged. perf and massif (the heap at its peak, the Workspace's reserve
left out) before: on the smoothing of 2,000 the Lagrangian bound's test that slopes
left on free columns vanish under a Newton step formed L's Hessian over 1,920 columns
densely and factored a copy (two 32 MB matrices, half of the run); the local solve kept
a copy of every instruction list while zero products were folded (5.8 MB of the
portfolio 400's peak, 1.8 MB of the smoothing's, 1.3 MB of the entropy's), and the
constant Hessian's entries grew by doubling. After: a Hessian diagonally dominant over
those columns (as it stands or at a unit diagonal) is definite and needs no system;
folding keeps only the words it changes. The time of every model here is first of all
fresh memory: the kernel's zeroing of new 2 MB pages (the heap's first 32 MB are marked
for them) took 24% of the portfolio 400's samples and 34% of the smoothing 20000's,
and the rest of its faults 6-8% more; MUMPS's ordering (SCOTCH, through Ipopt's
automatic choice) took 30% of the entropy's run, where AMD, AMF and QAMD order faster
but factor slower (1.0 to 1.4 s of CPU against 0.8 s). The portfolio 400's heap now
peaks at 30 MB while the objective is analysed at the load (its 160,000 terms gathered
into one form: 12.6 MB, beside zolma's lists, 7 MB, and the library's copy of them,
7 MB), and the second local run of settleBound (a gap of 2.7e-4 relative after the
first, the claim needs 1e-7) is a fifth of its samples. Other data (seed 1, after):
portfolio 100 / 300 / 600, smoothing 500 / 1000 / 5000 / 50000, entropy 5000 / 40000
within 1.3e-7 of cvxopt's objectives, all "Global optimal"; memory 24 / 45 / 115 MB
(cvxopt 14 / 18 / 33), 23 / 27 / 32 / 108 MB (14 / 14 / 16 / 42), 32 / 81 MB (16 / 32).
Not reached: the time of the portfolio (ratio 1.5 to 1.9 at this load) and of the
smoothing 20000 (0.9 to 1.3), and memory within 2x of cvxopt's for the portfolios, the
smoothing of 20,000 and more and the entropy. A session started with
OPENBLAS_NUM_THREADS=4 ran four threads in a dense solve (the module's OpenBLAS took the
user's count); it now runs one (tests/qorda/blas_threads_check.py).

Session 33 (load 23 to 27 on 8 cores from other helpers' builds and tests, core 6, two
runs each, before = main at a9a1876, after = this branch; the seconds are two to four
times the unloaded ones and move by half between runs, the MB are GNU time's):
  model             before               after                cvxopt
  portfolio 200     0.82-1.01 s, 32 MB   0.74-0.90 s, 31 MB   0.55-0.88 s, 16 MB
  portfolio 400     2.01-2.75 s, 60 MB   1.32-2.12 s, 56 MB   1.00-1.50 s, 22 MB
  portfolio 500     3.07-3.28 s, 79 MB   2.30-3.11 s, 72 MB   1.01-1.69 s, 27 MB
  smoothing 2000    0.64-0.74 s, 25 MB   0.36-0.57 s, 25 MB   0.42-0.75 s, 15 MB
  smoothing 20000   1.24-1.44 s, 58 MB   0.62-1.10 s, 58 MB   0.78-1.08 s, 25 MB
  entropy 20000     1.66-1.80 s, 51 MB   0.95-1.58 s, 53 MB   1.96-2.80 s, 23 MB
  lsq 40x1500       1.70-1.71 s, 63 MB   0.95-1.56 s, 55 MB   3.89-6.01 s, 91 MB
Objectives unchanged (the entropy's 51 and 53 MB are the same run's 2 MB pages). perf
before (portfolio 400, 3 kHz, dwarf stacks): the convexity proof 10% of the run (done
twice, by the check the session asks for and again by the solve; a sort of all 320,000
entries of the form 6.5%), the analysis at the load 7.6% (its sum of 160,000 products
grew 320,000 linear entries of exactly 0, 5 MB by doubling), the second local run of
settleBound 14%, the point's check for a value after each run (the million-word list
interpreted twice a run) 2.5%, the Hessian's pattern sorted whole 2%; the kernel's
zeroing of fresh pages 1 to 20% depending on the machine's state (zolma's Workspace
moves and output room, the library's copy of the lists and the analysis most of it). After: the form's entries placed
by row (each row already in order), a form of 10,000 terms and more proven once for
both asks (kept under two 64-bit digests), products' zero entries left out of the
analysis (analysed again with them where they could move a linear column or the order
in which three copies of a term add up), the chain lists' adjoints formed when the
gradient is asked for instead of kept per leaf (3.8 MB of the portfolio's peak), the
value check once a run, the pattern placed by row. callgrind (instructions, load-free):
portfolio 400 6.13 G -> 5.92 G; the proof 400 M -> 181 M, the value check 313 M -> 157 M,
the analysis 523 M -> 483 M; the chain's compile rose 184 M -> 420 M (the leaves'
columns renamed by a sort and a search each: a direct map would take a tenth). Other
data (seed 1, after): portfolio 100 / 300 / 600, smoothing 5000 / 50000, entropy 5000 /
40000, lsq 40x1000 within 1.3e-7 of cvxopt's objectives, all "Global optimal"; memory
24 / 40 / 103 MB (cvxopt 14 / 18 / 33), 32 / 110 MB (16 / 42), 32 / 80 MB (16 / 32),
47 MB (50). Not reached: the ratio 1.0 on the portfolios (1.0 to 2.3 at this load) and
memory within 2x of cvxopt's for the portfolios of 400 and more, the smoothing of
20,000 and more and the entropy of 20,000 and more. What the peaks hold: the portfolio's
comes at the library's load, 44 MB anonymous (zolma's Workspace and lists, about 21 MB
by the last count, beside the library's copy and analysis), and the solve's is as high
(36 to 40 MB anonymous and 15 MB of the libraries' pages); the smoothing's and the
entropy's are the solve's: the objective's tape as nodes (about 13 MB for the smoothing
of 20,000: seven arrays per node, constants and columns each a node), MUMPS (7 MB) and the
solver module's pages (8 MB of file pages). The second local run (a warm start needs the
module's table to carry the multipliers) and a compact tape for sums of squares of
affine forms are left.

Session 34 (load 19 to 24 on 8 cores from other helpers' builds and tests, core 3; before
= main at 2df7dc9, after = this branch). At this load the wall seconds moved by half
between runs of the same binary, so the CPU time of the whole process (perf's
task-clock, five runs each, median and range; cvxopt three runs) is the figure here, with
callgrind's instruction counts (load-free) beside it; MB are GNU time's peaks:
  model             before                 after                  cvxopt
  portfolio 400     699 (649-834) ms, 57 MB  518 (509-670) ms, 54 MB  466 (450-466) ms, 22 MB
  portfolio 500     966 (906-1245) ms, 72 MB 854 (778-1275) ms, 72 MB 598 (529-690) ms, 27 MB
  smoothing 20000   515 (420-656) ms, 58 MB  427 (404-456) ms, 60 MB  519 (467-539) ms, 26 MB
  entropy 20000     1011 (685-1193) ms, 53 MB 710 (625-896) ms, 51 MB 1350 (1229-1390) ms, 23 MB
Wall seconds of the script's two runs each (before / after / cvxopt): portfolio 200
0.47-0.57 / 0.43-0.44 / 0.36-0.46, portfolio 400 0.86-1.32 / 1.20-1.24 / 0.56-0.79,
portfolio 500 1.48-1.75 / 1.53-1.85 / 0.65-0.96, smoothing 2000 0.27-0.28 / 0.24-0.30 /
0.32-0.47, smoothing 20000 0.69-0.84 / 0.78-0.80 / 0.52-0.63, entropy 20000 0.75-0.78 /
0.93-1.12 / 1.18-1.62, lsq 40x1500 0.49-0.68 / 0.66-0.68 / 2.39-3.77. Objectives and
every printed line of the solution reports unchanged (portfolios of 30, 100 and 400,
smoothing 2000, entropy 2000, lsq 40x300 compared whole). callgrind on the portfolio
400: 5.92 G -> 5.07 G instructions; the local solver's setup (two runs) 690 M -> 226 M,
the chain's compile 420 M -> 231 M (its columns renamed through a direct map instead of
a sort and a search per leaf: 31 M for five lists), the objective's gradients 707 M ->
538 M (24 of them; a term of three leaves swept as written out, and a point's value and
gradient replaying the chain once), the two walks of each dense list for a constant and
an expanded Hessian 275 M -> 0 (the chain's terms' degree says both). Letting the run's
own finite values stand for the check after each run that its point has a value (157 M)
was tried and left out: a global search over a root of a negative power took 231
iterations where it took 387, so the run's values and the lists' single-pass values
disagree somewhere that was not found in the time. The CPU times above were taken with
that shortcut (about 3% of the portfolios' runs). What remains on the portfolio 400:
zolma's reading of the text 0.12 G, its compiling and generation 1.19 G (the structural
analysis's symbolic run of the 160,000 terms 0.41 G, scalarizing 0.38 G, the DATA's
compile 0.31 G), the library's analysis of the objective 0.48 G, the two local runs 2.17
G (the second, settleBound's with the objective scaled, 1.12 G: 8 iterations of Ipopt
from a cold start), the convexity proof 0.18 G, the Lagrangian bound 0.35 G, the check
for a value after each run 0.16 G, the walk for zero products 0.1 G (the objective
pushes a 0). Not reached: the portfolios' ratio 1.0 (1.1 for 400 and 1.4 for 500 in CPU
time) and memory within 2x of cvxopt's on any of the four: the peaks moved by 2 MB at
most. Where the portfolio 400's 56 MB lie (smaps at the peak): the heap 26 MB (its first
32 MB in 2 MB pages, so every touched stretch counts whole), the Workspace's touched
pages 13 MB, the libraries' file pages 16 MB; massif puts the heap's useful peak at 24.7
MB during the solve: the library's copy of the lists 5.8 MB, MUMPS 4.2 MB, the analysed
quadratic terms 2.6 MB (room for 160,000, 80,200 used; now counted first, 1.3 MB: the
peak fell by 2 MB, 57.8 -> 55.7 MB as GNU time's KB), the chain's leaves 3.2 MB, the
constant Hessian 1.3 MB and the numbers 1.3 MB.

Session 35 (load 12 to 16 on 8 cores, core 3; before = main at 9f24a6f, after = this
branch; CPU time of the whole process as perf's task-clock, five runs each, median and
range, cvxopt three runs; MB are GNU time's peaks in MiB, three runs each, the same to
0.1 MB):
  model             before                    after                     cvxopt
  portfolio 400     696 (659-1058) ms, 54.8 MB  654 (574-1141) ms, 54.7 MB  510 (426-545) ms, 22.0 MB
  portfolio 500     999 (926-1307) ms, 70.9 MB  912 (847-1450) ms, 70.9 MB  729 (707-737) ms, 26.9 MB
  smoothing 20000   470 (462-673) ms, 58.9 MB   384 (318-910) ms, 53.4 MB   490 (409-494) ms, 25.0 MB
  entropy 20000     704 (666-796) ms, 51.0 MB   634 (609-775) ms, 51.1 MB   1119 (1071-1133) ms, 22.9 MB
Objectives unchanged and the whole solution reports of the three models compared line
by line (portfolio 400, smoothing and entropy 20000: only the elapsed seconds differ);
against cvxopt 1.309561e-6 / 1.3095607e-6, 9.528875e-7 / 9.528875e-7, 1548.712 /
1548.71186, -9.843263 / -9.8432626. The CPU times moved within the load's noise but
for the smoothing's. massif (the Workspace's reserve left out) found where the peaks
are: the heap is not given back (its first 32 MB in 2 MB pages, a freed block kept for
the next), so the resident peak is the largest heap the run ever held, plus the
Workspace's touched pages and 15-16 MB of the libraries' file pages. On the smoothing
the heap's peak (36.2 MB) came at Ipopt's first Hessian: the constant Hessian pushed
through the squares' tape (pending entries 3 MB, entries 1-2 MB, second partials 2.2
MB) on top of Ipopt's arrays and MUMPS's work area (5.3 MB). Now the constant Hessians
are taken in the local solve's setup, at the start point, before Ipopt and MUMPS
allocate, and the tape's second partials are then freed: the smoothing's peak fell 5.5
MB. A tape for gradients alone no longer keeps an offset per node for second partials.
The (column, row) pairs read back after the load are sized once (the portfolio 400's
load held 3.2 MB of them at once, now 1.3 MB), but the portfolios' peak is the solve's:
anonymous 38 MB (heap 24: the library's copy of the lists 7.1 MB, the chain 3.8,
MUMPS 4.2-5.5, the quadratic terms 1.3 and their constant Hessian 1.3, Ipopt's arrays
2.5; the Workspace 13 MB, 7 MB of it the per-variable arrays of 160,800 members) beside
16 MB of file pages; the load's peak, 52 MB, is as high (zolma's lists 7.1 MB and the
library's copy 7.1 MB at once, the Workspace 22 MB). The entropy's heap peak (32 MB) is
MUMPS (9.8 MB: work area 5.5, right-hand sides 2.4, fronts 1.5), Ipopt's vectors of
20,000 (about 6 MB), the tape (4.8 MB) and 9 MB in small blocks, among them 28 arrays of
20,000 (bounds, points and index maps of the solve's layers, Ipopt's and MUMPS's). Tried and left out: MUMPS's work area at 1.2 or 1.5 times its estimate
in place of 2 (smoothing -2 MB, portfolio 400 -2 MB, entropy +2 MB: where a smaller
block lands in the huge-page heap decides), and a process without 2 MB pages (about
-3 MB on each, its first touches are what those pages were taken to spare). Not
reached: memory within 2x of cvxopt's (54.7 / 70.9 / 53.4 / 51.1 MB against 44 / 54 /
50 / 46 allowed) and the portfolio 500's time (1.25 times cvxopt's CPU).

Session 36 (load 11 to 28 on 8 cores, core 7, --runs 3 medians; before = main at
b188dcf, after = this branch; seconds wall, MB GNU time's peak, ratios zolma / cvxopt):
  model             before                 after                  cvxopt
  portfolio 400     1.21 s, 116.9 MB (5.3)  0.62 s, 55.0 MB (2.5)  0.35 s, 22.1 MB
  portfolio 500     3.28 s, 167.8 MB (6.2)  0.85 s, 71.0 MB (2.6)  0.33-0.94 s, 26.9 MB
  entropy 20000     0.99 s, 53.2 MB (2.3)   0.82 s, 51.0 MB (2.2)  1.08-1.23 s, 22.9 MB
  smoothing 20000   0.75 s, 68.1 MB (2.7)   0.60 s, 55.1 MB (2.2)  0.42-0.44 s, 25.2 MB
  lsq 40x1500       0.52 s, 53.7 MB (0.6)   0.82 s, 53.6 MB (0.6)  1.94-2.31 s, 90.5 MB
Objectives unchanged (all "Global optimal", within 2.3e-7 of cvxopt's). The memory ratio
had gone from 2.5 to 5.3 on the portfolio since session 35: the check after each local
solve for an optimum resting on an exponential's underflow built the whole model as
trees (heaptrack: 61.6 MB reserved for the portfolio 400's million-word objective, 7.7
MB of values) whether or not the objective had an exponential; it now reads the list
once and builds them only when it does. Where the peaks lie now (smaps and massif at
the peak): the smoothing's heap 31 MB (the objective's tape 9.4 MB, MUMPS 8.8 MB, the
library's copy of the lists 2.2 MB, the constant Hessian 1.25 MB), the Workspace's
touched pages 5.7 MB, the libraries' file pages about 16 MB; the portfolio 400's heap
24.6 MB and Workspace 13.7 MB. Tried and left out, no change at GNU time's resolution
(the heap's 2 MB pages): MUMPS's work area at 10 to 50% over its estimate instead of
100%, and one node for a number pushed again in a list (the exponent 2 of each square).
A process without 2 MB pages peaks 3 to 5 MB lower (entropy 49.3 MB, smoothing 52.0,
portfolio 400 53.2) and runs 20 to 50% longer.

Session 37 (load 24 to 28 on 8 cores, core 6, three runs each alternating, cvxopt two;
before = main at 86da807, after = this branch; MB = GNU time's peak in MiB, median; the
CPU seconds moved by a fifth between runs and did not change):
  model             before     after      cvxopt     ratio after
  portfolio 400     54.8 MB    52.8 MB    22.0 MB    2.40
  portfolio 500     70.9 MB    67.6 MB    26.9 MB    2.51
  entropy 20000     50.8 MB    50.6 MB    23.0 MB    2.20
  smoothing 20000   53.8 MB    53.2 MB    26.2 MB    2.03
  lsq 40x1500       53.6 MB    52.8 MB    90.6 MB    0.58
Objectives unchanged. The saved copies of the model text (taken at the compile, the
generation and the solve to tell whether the model changed) were a second copy of the
text held in the Workspace through the solve: 2.1 MB of the portfolio 400, whose
covariances are written in its DATA. They now keep the counts and a keyed 128-bit digest
(two SipHash-1-3 states under keys drawn once per process; 4-5 ms for 2 MB, taken three
times a solve). Where the peaks lie (smaps sampled every 5-10 ms, massif with the
Workspace's reserve counted apart, a census of the Workspace's blocks at the solve):
  - file pages of the libraries 16-17 MB in every nonlinear run (7.3 MB in a session
    that only quits; the solver module, Ipopt, Clp and CoinUtils add the rest at the
    first solve). cvxopt's process has 10 MB of them, so within 2x asks of zolma's
    anonymous memory 2 x cvxopt - 16 MB: 28 MB for the portfolio 400 (38 now), 35 MB
    for the smoothing (37), 31 MB for the entropy (35).
  - the heap (2 MB pages, its extent is its peak): portfolio 400 24.6 MB (the library's
    copy of the lists 7.1, the chain 3.8, MUMPS 3.9, the analysed terms 1.3, the
    constant Hessian 1.3); smoothing 32 MB (the objective's tape 11: 240,000 nodes and
    360,000 operands for 40,000 squares, a number leaf each for y(i) and every exponent
    2 and factor 10; MUMPS 9: work area 5.3, fronts 1.3, right-hand sides 2.4);
    entropy 29 MB (MUMPS 10, Ipopt's vectors 8, the tape 4.4).
  - the Workspace's touched pages: portfolio 400 13.7 -> 11.6 MB (per-member arrays of
    160,800 members, 52 bytes each, 8.4 MB; the tuples 1.3; the text 2.1), smoothing
    and entropy 5.7-6.5 MB (member names 64 bytes each, 1.3 MB for 20,000).
Tried and left out: MUMPS's ordering by AMD or approximate minimum fill (Ipopt's
mumps_pivot_order 0 or 2) in every run: smoothing 20000 -3 MB, entropy +3 MB; minimum
fill only where no row is dense: smoothing 50000 +10 MB (PORD, order 4, ends the process
inside MUMPS on the portfolios: never to be chosen); MUMPS's work area at 20% over its estimate (portfolio
-2, entropy +2, smoothing +-1 MB); room for the portfolio's 160,000 analysed terms made
at once at the load (no change: the load's peak is not the run's); large blocks from
the kernel above 4 MB instead of 32 (no change). A process without 2 MB pages peaks 2
to 4 MB lower but takes twice the CPU (portfolio 400 0.6 -> 1.2 s of user time: every
4 KB fault and TLB miss costs much on this machine). Not reached: memory within 2x on
the portfolios, the entropy and the smoothing; what would reach it is structural: a tape
for sums of squares of affine forms (the smoothing's 11 MB), the library sharing the
host's lists instead of copying them (7 MB of the portfolio 400), per-member arrays only
for the attributes that are variables (8.4 MB), MUMPS's solve areas.

Session 38 (load 15 to 16 on 8 cores, core 4, three runs each alternating, cvxopt two;
before = main at c74dad3, after = this branch; MB = GNU time's peak in MiB, median; the
user+sys seconds moved by a tenth between runs and did not change):
  model             before     after      cvxopt        ratio after
  portfolio 400     52.8 MB    53.0 MB    21.9 MB       2.42
  portfolio 500     67.0 MB    66.4 MB    26.9 MB       2.47
  entropy 20000     50.7 MB    50.7 MB    22.9 MB       2.21
  smoothing 20000   53.6 MB    51.0 MB    25.0-26.1 MB  1.95-2.04
  lsq 40x1500       52.8 MB    52.9 MB    90.4 MB       0.58
Objectives and iteration counts unchanged. massif put the smoothing's heap at 30.9 MB
useful at its peak: the objective's tape 9.2 MB, MUMPS 6.9 (a work area of 5.65 MB at
twice its estimate), the chain room reserved for a list that proved no chain and kept
through the solve 1.2, the library's lists 2.1. Changes: a tape keeps one node for a
number pushed again (the exponent 2 and the factor 10 of each square: 60,000 of the
smoothing's nodes), the chain room is freed when a list is none, and MUMPS's work area
is a tenth over its estimate (Ipopt retries a factorization that runs short with a
larger area and keeps it; the factors do not depend on it). The heap's useful peak
(massif) fell 30.9 -> 25.7 MB on the smoothing and 28.5 -> 24.8 on the entropy, but the
entropy's peak RSS did not move (its heap still touches 28 MB): the heap's first 32 MB are in 2 MB pages, every page touched once
counts to the end, and where a block lands decides (the same useful peak gave 51.9 or
54.0 MB by layout alone). Tried and left out: the partials of sums, differences,
products and squares formed from the operands' values where read instead of kept (2.2
MB of the smoothing's tape; no change of its RSS, the entropy +2 MB by layout); MUMPS's
work area at 25 or 50% over its estimate (no change); the Workspace without 2 MB pages
(entropy and smoothing -0.7 to -0.9 MB, the portfolio 400 none, and 5,000 more faults
on it: +35 to 120 ms); the heap without 2 MB pages (-1.5 to -3 MB on every kind, +25 to
35% user time: the extra time is in user code, TLB misses of the tape's and MUMPS's
scattered reads, not in the faults). Where the portfolio 400's peak lies (massif, smaps):
heap 24.6 MB (the library's copy of the lists 6.7, the chain 3.7, MUMPS 2.5-4, the
analysed terms 1.2, the constant Hessian 1.2, Ipopt 2), Workspace 11.6, libraries' file
pages 16.4; the load's useful peak (19.8 MB: zolma's lists 6.7 and the library's copy
6.7 at once, and the analysis's quadratic terms grown by doubling, 6 MB at the last
move) sets the heap's extent before the solve adds 2 MB. Not reached: 2x of cvxopt on
the portfolios (-9 and -14 MB needed) and the entropy (-5 MB). Other sizes (seed 1, one
run each, before / after, MB): smoothing 2000 24.7 / 23.0, smoothing 50000 109.0 / 95.5,
entropy 5000 31.8 / 29.9, portfolio 100 23.9 / 24.3; objectives the same to the digit.

Session 39 (load 11 to 18 on 8 cores; before = main at b720c89, after = this branch; the
script's three runs each with cvxopt, medians, core 5; CPU = user + system seconds of
the whole process; MB = GNU time's peak in MiB; ratios zolma / cvxopt):
  model             before               after                cvxopt            ratios after
  portfolio 400     1.04 s, 53.1 MB      1.18 s, 53.2 MB      0.57-0.65 s, 22.0  1.82, 2.42
  portfolio 500     1.41 s, 66.7 MB      1.53 s, 66.3 MB      0.62-0.70 s, 26.9  2.18, 2.46
  entropy 20000     1.05 s, 50.9 MB      1.14 s, 52.9 MB      1.35-1.48 s, 22.9  0.77, 2.31
  smoothing 20000   0.55 s, 53.6 MB      0.61 s, 51.1 MB      0.31-0.54 s, 26.1  1.13, 1.96
  lsq 40x1500       0.87 s, 53.0 MB      0.97 s, 53.0 MB      2.31-3.41 s, 90.5  0.29, 0.59
(before and after were two runs of the script a minute apart: cvxopt's own seconds moved
by a fifth between them.) Alternating main and this branch five times each on core 4:
smoothing 20000 user time 0.48-0.57 -> 0.40-0.44 s and 54.9 -> 52.4 MB; the other kinds'
seconds the same; every printed line but the elapsed seconds the same. Other sizes
(seed 1, three runs each, before / after, MB): smoothing 2000 23.2 / 23.0, 5000 28.1 /
28.0, entropy 5000 30.1 / 30.0, portfolio 100 24.3 / 24.1; objectives the same. Changes: the load
analyses the caller's list where it lies and copies it once the analysis's scratch is
freed (the portfolio 400's heap at the load 22 -> 18 MB: the caller's list, the copy and
the analysed objective's terms grown by doubling were held at once; its peak is the
solve's, so the run's peak did not move); the direct fit's operands are counted before
they are read, a model of the fit's column limit or more is refused before its
objective is read, and the operands go before the fit's copy is solved (the smoothing
held 18 MB of them at the last doubling only to be refused); the checks along columns
after a convex claim evaluate one compiled objective instead of compiling it at each of
about 23 points (the smoothing's CPU). The entropy's peak moves by 2 MB with the
environment alone (OMP_NUM_THREADS=1, as this script sets it: main 52.2, after 54.3 MB;
without it: main 54.2, after 52.2 MB): its heap top ends 28.07 or 28.15 MB above the
heap's first large block, and which 2 MB page that crosses decides. Where the peaks lie
now (smaps, massif, a malloc trace): portfolio 400 heap 24 MB (useful 21.2: the library's
lists 6.7, the chain 3.7, MUMPS 3-4, the analysed terms 1.2, the constant Hessian 1.2,
Ipopt 2.5), the Workspace's touched pages 11.8, the libraries' file pages 17 (clean
text mapped whole: libqorda 2.0 of 2.4 MB, libipopt 1.4 of 1.4, Clp 1.0 of 1.2);
entropy: the convexity proof's expression trees (6.1 MB, then 2.4 and 4.9 MB) raise the
heap to 19 MB before MUMPS and Ipopt add theirs above it. Not reached: 2x of cvxopt on
the portfolios and the entropy, the time ratio on the portfolios (a fifth of the
portfolio 400's samples are the kernel's zeroing of fresh 2 MB pages, a tenth the
polish's rank-revealing QR of the 400-column system on reference BLAS) and the
smoothing.

Session 40 (load 9 to 15 on 8 cores, core 5, the script's three runs each with cvxopt,
medians; before = main at 85551eb, after = this branch; CPU = user + system seconds of the
whole process, MB = GNU time's peak in MiB, ratios zolma / cvxopt):
  model             before                after                 cvxopt             ratios after
  portfolio 400     1.48 s, 94.2 MB       0.70 s, 51.1 MB       0.48-0.62 s, 22.0  1.46, 2.32
  portfolio 500     1.59 s, 141.4 MB      1.03 s, 66.4 MB       0.56-0.63 s, 26.9  1.65, 2.47
  entropy 20000     0.75 s, 51.0 MB       0.79 s, 53.0 MB       1.08-1.16 s, 23.0  0.69, 2.31
  smoothing 20000   0.35 s, 51.3 MB       0.45 s, 51.3 MB       0.23-0.35 s, 25.1  1.28, 2.04
  lsq 40x1500       0.54 s, 60.7 MB       0.49 s, 60.6 MB       2.40-3.07 s, 90.5  0.16, 0.67
(cvxopt's own seconds moved by half between the two runs of the script, so the CPU ratios
move with them; alternating main and this branch eight times on core 6: smoothing 0.425 /
0.415 s, the same.) The portfolios had lost what session 39 gained: the check for roots
of squares read every list into spans (an operand tree of about 48 bytes an operand, and
a vector of operands each) before looking for a root, 46 MB for the portfolio 400's
million-word objective and 14 MB for the smoothing's squares. A word scan comes first:
a list is read into spans only when it holds a square root or a power whose exponent
may be 0.5 (the number 0.5, or an expression). The polishing steps of a convex QP solved the 402 x 402 system of the
portfolio 400 by a fresh rank-revealing QR four times, twice on the same matrix: the
factorization is kept and a right-hand side met again with the same matrix takes
dgelsy's own operations on the kept factors (the same bits; the BLAS share of the
portfolio's samples 24% -> 12.5%). Every printed line of portfolio 100 / 200 / 300,
entropy 5000, smoothing 2000 / 5000 and lsq 40x1000 / 20x300 (seeds 2 to 5, full
reports) is the same. The entropy's 2 MB more is the heap's layout, not its use: massif
gives both builds the same useful peak (28.654 MB), and the top lands in one more 2 MB
page from the binary's path (the build folders' names differ in length). Where the
peaks lie now: portfolio 400 heap 22.5 MB (the library's list 5.8, the chain 4.0, the
80,200 quadratic terms in seven more forms of 0.6-1.4 MB each: the analysed terms,
the constant Hessian's triplets and pattern, Ipopt's matrix, MUMPS's copy and factors,
the numbers; MUMPS's right-hand sides 2.4), Workspace 11.8 MB, every word of it live
(per-member arrays of 160,800 members 7.1, generation's two variable maps 1.3, tuples
1.3, text 2.1); entropy: the convexity proof's trees (6.4 MB, freed) before the solve;
lsq: a dense Lagrangian Hessian over the 1,500 residual columns (18 MB, the run's peak)
in the bound after the claim. Tried and left out: malloc_trim before each Ipopt run (-2
to -4 MB on the portfolio, entropy and smoothing, +0.1 s user on the smoothing: the
pages come back in 4 KB faults). Not reached: time <= 1 and memory <= 2x on the
portfolios (the Workspace's per-member arrays for data members are the layout's, and
the heap holds the quadratic part in eight forms), memory <= 2x on the entropy.

Session 41 (load 13 to 18 on 8 cores, core 5; before = main at 1a926ea, after = this
branch; CPU = user + system seconds of the whole process, five runs of each build
alternating, median; MB = GNU time's peak in MiB, median; cvxopt from the script's
three runs in the same quarter hour, its CPU seconds as the range of two such runs):
  model             before            after             cvxopt              ratios after
  portfolio 400     1.01 s, 52.5 MB   0.72 s, 52.4 MB   0.62-0.75 s, 22.0   0.96-1.16, 2.38
  portfolio 500     1.12 s, 69.1 MB   0.98 s, 68.1 MB   0.75-0.92 s, 26.8   1.07-1.31, 2.54
  entropy 20000     1.02 s, 54.4 MB   0.96 s, 54.4 MB   1.40-1.52 s, 23.0   0.63-0.69, 2.37
  smoothing 20000   0.51 s, 52.6 MB   0.47 s, 52.6 MB   0.53-0.68 s, 25.1   0.69-0.89, 2.10
  lsq 40x1500       0.63 s, 58.3 MB   0.37 s, 33.9 MB   3.73-4.23 s, 90.4   0.09-0.10, 0.37
Every printed line (PRECIS 16, full solution) of portfolios 100 / 200 / 400 and lsq
40x300 / 40x1500 is the same. Changes: the test that slopes left on open columns
vanish formed the Lagrangian's Hessian over the least squares' 1,500 residuals and 40
regressors densely, twice (the matrix and the factored copy, 18 MB each: the lsq run's
peak), though no product joins two of those columns; a Hessian that is diagonal over
the step's columns is now solved column by column with the dense solve's own
operations (the same bits). The active-set polish of a convex QP factored its 402 x 402
step system twice by pivoted QR on the reference BLAS (30-45 ms each); a system whose
condition estimate is 1e-8 or more is now factored by dsytrf (5 ms), the others keep
the least-norm solve, whose rank test settles dependent rows and flat directions.
The Newton step's columns asked each column's curvature by a sweep over all 80,200
terms, and the flat-ray test placed the 160,000 terms through a tree: one sweep and a
table now. perf on the portfolio 400 after: the analysis of the objective at the load
13.7% (6% of it the first touch of its terms' vector, grown by doubling), Ipopt 16.6%,
the polish 4.6%, the convexity proof 4.3%, the kernel's zeroing of fresh pages 9 to 19%
(first touches cost much on this virtual machine: a fresh 2 MB page takes longer than
the work done in it). Not reached: memory within 2x of cvxopt's on the portfolios, the
entropy and the smoothing (the peaks are where session 40 put them), the portfolio
500's time. A rank-10 portfolio of 200 assets with budget and return rows
(covariances to ten digits, indefinite by -3.7e-11 of its largest eigenvalue 0.63 as
read) ends "Feasible" 0 after 15 s: 3,000 of its 3,063 iterations are the local
solver's predictor-corrector steps cycling to their cap before the run with a line
search (63 iterations) reaches 0; no claim follows because the objective's least value
as read lies at -1e-16 to -1e-13 (cvxopt: -8e-15 "optimal" at its default tolerances,
-7.9e-14 "unknown" at 1e-15), where a claim within 1e-7 of it has no room.

Session 42 (load 28 to 34 on 8 cores, core 5; before = main at 1841bf6, after = this
branch, three runs of each alternating, medians; CPU = user + system seconds of the
whole process, MB = GNU time's peak in MiB; cvxopt three runs in the same minutes):
  model             before            after             cvxopt             ratios after
  portfolio 400     0.92 s, 53.3 MB   0.76 s, 51.1 MB   0.70 s, 22.0 MB    1.09, 2.32
  portfolio 500     1.05 s, 66.6 MB   1.11 s, 65.5 MB   0.89 s, 27.0 MB    1.25, 2.43
  entropy 20000     1.11 s, 53.2 MB   1.09 s, 53.1 MB   1.67 s, 22.9 MB    0.65, 2.32
  smoothing 20000   0.54 s, 51.4 MB   0.63 s, 51.3 MB   0.64 s, 25.2 MB    0.98, 2.04
  lsq 40x1500       0.41 s, 33.3 MB   0.39 s, 33.0 MB   4.03 s, 90.6 MB    0.10, 0.36
(the seconds at this load move by a fifth between runs; only the portfolios' code
changed.) Every line of the full solution reports (PRECIS 16) of portfolios 8, 400 and
500 is the same. Change: a chain whose terms are each a number times two columns (the
written-out x'Vx) is kept as one number (the term's sign folded in) and one word of two
16-bit column places a term, 12 bytes, where its leaves took 25: the portfolio 400's
chain 4.0 -> 1.9 MB, its heap's touched pages 24.6 -> 22.5 MB. The portfolio 500's heap
still fills the whole 30 MB first growth in 2 MB pages (it went 1 MB beyond it before),
so its peak fell by 1 MB only. Where the peaks lie (massif at the peak, smaps after the
solve): portfolio 400 heap 22.4 MB useful before (the library's copy of the lists 5.8 +
1.3 MB of numbers, MUMPS 4.6, the chain 3.8, Ipopt 2.6, the analysed terms 1.3, the
constant Hessian 1.3), the Workspace's touched pages 11.6 MB, file pages 17 MB; entropy
heap 28 MB useful (MUMPS 6.6, Ipopt's vectors 6.4, the tape 6.1 for 100,000 nodes, 5.6
MB in 1,700 blocks under 200 KB); smoothing heap 26.3 MB useful (the tape 8.5 for
180,000 nodes and 240,000 operands, MUMPS 6.4 of which 2.9 the factorization's work
area and 2.4 the solve's right-hand sides for a tridiagonal system of 20,000). A
one-column solve peaks at 21.3 MB: file pages 17 MB (the solver module 2.6, Ipopt 2.0,
libqorda 2.6, zolma 1.6, libstdc++ 1.7, libc 1.4, Clp 1.3, CoinUtils 0.8), the heap's
first two 2 MB pages. The libraries' clean text is resident in the kernel's fault-around
windows; MADV_RANDOM on every file mapping changed neither the peak nor the faults
(tried with a preloaded constructor, left out). perf on the portfolio 500: the kernel's
zeroing of fresh 2 MB pages 22% of the samples (first touches by malloc's top chunk 6.7%,
copies 5.4%, the Workspace's per-variable arrays 2.7%). Not reached: memory within 2x
of cvxopt's on the portfolios (the Workspace's 44 bytes for each of the 160,000 or
250,000 covariance members, the library's copy of the lists) and the entropy (the tape's
nodes, MUMPS's and Ipopt's arrays of 20,000); the portfolio 500's time.

Session 43 (load 25 to 34 on 8 cores from other helpers' builds and this branch's test
run; before = main at f26b246 on core 7, after = this branch on core 5, the script's
three runs each with cvxopt, medians; CPU = user + system seconds of the whole process,
MB = GNU time's peak in MiB; ratios zolma / cvxopt):
  model             before            after             cvxopt             ratios after
  portfolio 400     0.47 s, 51.4 MB   0.67 s, 47.8 MB   0.38-0.51 s, 22.1  1.30, 2.16
  portfolio 500     0.68 s, 65.9 MB   0.78 s, 60.0 MB   0.54-0.55 s, 27.0  1.44, 2.22
  entropy 20000     0.70 s, 53.3 MB   0.76 s, 52.5 MB   1.08 s, 23.0       0.70, 2.28
  smoothing 20000   0.37 s, 51.6 MB   0.39 s, 50.6 MB   0.38-0.39 s, 25.2  1.00, 2.01
  lsq 40x1500       0.28 s, 33.2 MB   0.35 s, 31.9 MB   2.49 s, 90.5       0.14, 0.35
(the after runs shared the machine with the whole test suite; lsq before: three runs on
core 4 beside three of this branch, 0.28 / 0.30 s and 33.2 / 31.9 MB.) Alternating main
and this branch seven times each on core 4 at the same load: portfolio 400 0.77 / 0.78 s
of CPU, 51.3 / 47.7 MB; portfolio 500 1.22 / 1.19 s, 65.8 / 59.9 MB: the time is the
same, the memory 3.6 and 5.9 MB lower. Every printed line of the full solution reports
(PRECIS 16) of portfolios 30, 400 and 500, entropy 2000, smoothing 2000 and lsq 40x300,
and of a session solving the portfolio of 30 again under LOWMEM 1 and MREGEN 2 with GEN,
is the same. Change: before the load, the pages inside Workspace blocks that hold only
zero words are given back to the system (runs of 16 pages or more; such a page reads as
zero when touched again, so every block reads as before). The per-variable arrays kept
44 bytes for each of the portfolio's 160,000 covariance members, of which the reduced
cost, lower bound, integer flag and first reference (24 bytes) are 0 for a DATA member
and are neither read nor written again before the next generation: the Workspace's
touched pages at the solve 11.6 -> 7.8 MB. The scan tests a page by the library's
compare (first word 0, every byte equal to the one 8 bytes on: vector steps, stopping at
the first difference): 1.5% of the portfolio 400's samples and 2.5% of the lsq's at this
load, nearly all of it the first read of each page (a miss of the page tables, not the
compare); scanning only the per-variable and per-row value blocks would cost less and is
left to try. Where the peaks lie now (smaps at the peak, massif with the Workspace's
reserve left out): portfolio 400 heap 22.0 MB (useful 20.3 MB: the library's copy of the
lists 5.77 and its numbers 1.28, MUMPS 5.1 of which 2.4 the solve's right-hand sides,
the chain's pairs 1.92, the analysed quadratic terms 1.28, the constant Hessian 1.28,
Ipopt 2.5), the Workspace 7.8 MB (per-member value, status and upper bound 3.2, the two
variable maps 1.3, the tuples 1.3, the text 2.1), file pages 17 MB; the load's peak is
now 42 MB (anonymous 34, file pages 8), below the solve's 47. Entropy 20000: heap 30.0
MB (MUMPS 6.2, Ipopt's vectors about 5, the objective's tape 5.6 for 100,000 nodes, 6.4
MB in 1,700 blocks under 300 KB), Workspace 5.2 MB. Not reached: 2x of cvxopt on the
portfolios (-3.6 and -6 MB needed) and the entropy (-6.7 MB), the portfolios' time. What
is left on the portfolios is the library's: the quadratic part held five times through
the solve (the list, the analysed terms, the chain's pairs, the constant Hessian,
Ipopt's and MUMPS's matrices), the list itself read by offset from some fifty files of
the library. Session 44 (load 28 to 32 on 8 cores from other helpers' builds and tests,
core 7, the script's three runs each with cvxopt, medians; before = main at 0ccca46,
after = this branch; CPU = user + system seconds of the whole process, MB = GNU time's
peak in MiB; ratios zolma / cvxopt, cvxopt's own peak 25.2 to 26.1 MB on the smoothing
between runs): model before after cvxopt ratios after portfolio 400 0.68 s, 47.8 MB 0.71
s, 45.9 MB 0.44-0.50 s, 22.0 1.43, 2.09 portfolio 500 0.76 s, 60.0 MB 0.81 s, 60.2 MB
0.56-0.62 s, 27.0 1.45, 2.24 entropy 20000 0.84 s, 52.4 MB 0.74 s, 50.6 MB 1.11-1.26 s,
23.0 0.67, 2.20 smoothing 20000 0.51 s, 50.8 MB 0.43 s, 50.8 MB 0.45-0.46 s, 25.2 0.94,
2.01 lsq 40x1500 0.40 s, 32.1 MB 0.31 s, 32.1 MB 2.56-2.63 s, 90.5 0.12, 0.35 Every
printed line of the full solution reports (PRECIS 16) of portfolios 30, 400 and 500,
smoothing 2000 and 20000, entropy 2000 and 20000 and lsq 40x300 and 40x1500 is the same.
Changes: a tape keeps a leaf's column in its operation word (0 a number, -1 - column a
column's value), 4 bytes less a node (the smoothing's 200,000 nodes: 0.8 MB); a constant
Hessian whose entries fill half the pattern or more is kept as a value per slot (8
bytes) instead of (slot, value) pairs (16 bytes an entry, and room for the entries
before they were merged: the smoothing's 80,000 for 40,000 slots), and the Hessian of
quadratic terms is taken in the local solve's setup, before Ipopt and MUMPS allocate,
instead of at Ipopt's first Hessian. massif: the smoothing's heap peak 28.4 -> 26.7 MB
useful, the portfolio 400's solve 20.3 -> 18.9 MB (its load's 20.0 MB is now the higher:
zolma's lists and the library's copy, 7.1 MB each, beside the read-back quadratic
occurrences, 2.9 MB). Whether a cut shows in the peak depends on the heap's 2 MB pages:
run from another folder under another file name (TAKE smoothing20000.zm, the same
environment and binaries) the smoothing's peak fell 50.8 -> 48.7 MB, and this script's
folder leaves it at 50.8. Tried and left out: the read-back of the quadratic occurrences
(zolma's matrix view) keeping one (column, row) pair per run of a row's terms instead of
room for two a term (the load's useful peak -1.3 MB; no change of the peak RSS of any
model here). Where the peaks lie now: portfolio 400 heap (useful at the solve) the
library's copy of the lists 5.77 and its numbers 1.28, MUMPS 4.3 (of which 2.4 MB the
solve's right-hand sides, the same 1.6 + 0.8 MB on every model here, whatever its size),
the chain's pairs 1.92, the analysed terms 1.28, the Hessian per slot 0.64, Ipopt 2.3;
smoothing: MUMPS 5.3, the tape 7.7 (per operand a partial 1.9 and an operand 1.0; per
node a value, an adjoint, an operation and where its operands begin, 1.6 each), the
library's lists 2.2. Not reached: 2x of cvxopt on the portfolios (-1.7 and -6 MB needed)
and the entropy (-4.6 MB); the portfolios' time (1.4 at this load). What would reach
them: the library reading the host's lists in place of its copy together with a lower
solve peak (both peaks of the portfolio 400 are near 19-20 MB useful), a tape without a
node per leaf or per running sum. Session 45 (load 23 to 27 on 8 cores from other
helpers' builds and this branch's test run, core 5, the script's three runs each with
cvxopt, medians; before = main at c22c36f, after = this branch; CPU = user + system
seconds of the whole process, MB = GNU time's peak in MiB; ratios zolma / cvxopt): model
before after cvxopt ratios after portfolio 400 0.46 s, 45.8 MB 0.75 s, 45.7 MB 0.31-0.65
s, 22.1 1.14, 2.07 portfolio 500 0.62 s, 60.0 MB 1.13 s, 59.0 MB 0.47-0.89 s, 27.0 1.27,
2.19 entropy 20000 0.79 s, 50.5 MB 1.21 s, 50.6 MB 0.99-1.55 s, 23.1 0.78, 2.19
smoothing 20000 0.37 s, 50.8 MB 0.58 s, 50.7 MB 0.24-0.63 s, 25.1 0.93, 2.02 lsq 40x1500
0.31 s, 32.1 MB 0.49 s, 32.1 MB 1.97-3.83 s, 90.6 0.13, 0.35 (the after runs shared the
machine with the whole test suite: every process's seconds, cvxopt's too, rose by half;
main's binary through this script in the same minutes: portfolio 400 45.9 MB, 500 60.2
MB; the portfolio 500's 59.0 MB is this branch's final build, three more runs.) Every
printed line of the full solution reports and the generated-model listings after the
solve (PRECIS 16, SOLUTION, GEN) of portfolios 30 and 400, entropy 2000 and 20000,
smoothing 2000 and 20000 and lsq 40x300, and of a session solving the portfolio of 30
again under LOWMEM 1 and MREGEN 2 with GEN, SMPS and SLPF (the files compared too), is
the same. Change: a chain of number-times-two-columns terms, all added, whose numbers
follow one another in the model's numbers (a written-out x'Vx) reads them where they lie
instead of holding a copy (1.28 MB of the portfolio 400, 2 MB of the 500). massif (the
Workspace's reserve left out), with the generated lists also released right after the
load: portfolio 400 heap peak 20.0 -> 17.5 MB useful, then the solve's (it was the
load's, at the matrix read-back, with both copies of the lists live); portfolio 500 32.6
-> 26.8 MB (the load's, inside the load call). That release is left out: the generation
keeps its lists until the next one (its own tests read them after the load), and it
moved no RSS but the portfolio 500's (59.0 -> 58.0 MB). The RSS moved only where a 2 MB
heap page fell out: a trace of each allocation that raised the highest heap address (a
preloaded malloc wrapper) shows that the address, not the useful peak, sets the peak: on
the portfolio 400 the load's analysed terms grown by doubling (2 + 4 MB live at once)
lift it to 18.2 MB, and the solve's MUMPS scatter buffers to 20.2 MB (dmumps_scatter_rhs
takes max(min(2,000,000 / NRHS, 200,000), 2,000) indices and values, 0.8 + 1.6 MB, on
every solve whatever the system's size, and they find no hole that large); on the
portfolio 500 the scalarizer's objective list grown by doubling (6.3 + 12.6 MB at once)
and the library's copy of the list (9 MB, laid above the analysis's scratch) lift it to
24 MB before the solve. Tried and left out: room for the analysed terms reserved at once
(the load's top 18.2 -> 14.2 MB, but the library's copy of the list then lands on top,
18.8 MB, and the RSS did not move). Not reached: 2x of cvxopt on the portfolios (-1.5
and -5 MB needed) and the entropy (-4.4 MB); the portfolios' time. What would reach
them: the library owning the host's list instead of copying it (one copy at the load: a
change of the load call's contract), the scalarizer's list sized once instead of by
doubling, and MUMPS's scatter buffers kept below the heap's top (a hole of 2.4 MB left
free before the solve).

Session 45, the power and norm rows (load 20 to 30 on 8 cores from other helpers' builds
and tests, core 7; before = main at c22c36f5, one run; after = this branch, three runs,
medians, with cvxopt's beside them):
  model             before              after              cvxopt
  pownorm 200       1.36 s, 24.4 MB     0.46 s, 20.3 MB    0.39 s, 14.2 MB
  pownorm 2000      > 400 s             1.59 s, 24.6 MB    25.0 s, 106.8 MB
Objectives within 4.1e-8 of cvxopt's (7 printed digits). The 200-column model of a
user's check (columns 1e-2, rows 1e3, optimum -106.222041330) took 16.8 to 25 s and
6,100 iterations, now 0.2 to 1 s and 118. Two faults: Ipopt's relaxation of the bound
X >= 0 let its steps reach X = -1e-8, where (X / S)^1.5 has no value, so once the
barrier was small every step was cut back there: a run that had met its tolerance at
iteration 59 ran to its cap of 3,000 and off the rows, twice (the point-finding run
after it did the same). A proven model's run now stops after five iterations of it and
goes on with the bounds exact (27 iterations). And the norm row as a root has a dense
Hessian (2 million entries over 2,000 columns: 134 s, 337 MB with the first fix alone);
it is solved squared, a * (g - r^2) / (2r) <= 0, whose Hessian is diagonal, from one
start, the model as written where that copy ends without an optimum. Of 24 generated
models of 5 to 40 columns (seeds 1 to 6), main ended 3 "Feasible" far above the
optimum (e.g. -0.7156 for -2.559295 after 15,000 iterations) and took 3,000 to 15,000
iterations on 8 more; now all 24 are "Global optimal" at cvxopt's optimum (within the
printed digits) in at most 120. The user's check's 200 generated models of such rows
(exponential, log-sum-exp, power and entropy rows beside a norm row, units 1e-6 to
1e13): 7 past 60 s before, none now (the slowest 10 to 29 s, 17 s before); 142 right
before, 159 now, and no answer that was right went wrong.

Session 46 (seed 7, --seed; load 13 to 24 on 8 cores, core 2, the script's three runs
each with cvxopt, medians; main at 5939c73b; CPU = user + system seconds of the whole
process, MB = GNU time's peak in MiB; ratios zolma / cvxopt):
  model             zolma             cvxopt            ratios
  portfolio 400     0.39 s, 46.0 MB   0.32 s, 22.2 MB   1.22, 2.08
  portfolio 500     0.56 s, 59.0 MB   0.45 s, 27.1 MB   1.26, 2.17
  entropy 20000     0.64 s, 50.7 MB   0.98 s, 23.0 MB   0.65, 2.21
  smoothing 20000   0.33 s, 51.0 MB   0.33 s, 25.3 MB   0.98, 2.02
  lsq 40x1500       0.21 s, 32.3 MB   1.87 s, 90.6 MB   0.11, 0.36
Every objective within 2.6e-7 of cvxopt's but the portfolio 400's (1.3e-5: cvxopt's
absolute tolerance, 1.7e-11 above an optimum of 1.3e-6). What sets each peak (heap_top.c
in this folder: the allocation that raised the heap's highest address, with its stack;
massif; smaps sampled every 3 ms): portfolio 500: at the load, the scalarizer's
objective list grown by doubling (6.3 -> 12.6 MB), the analysis's terms grown by
doubling (1 + 2 + 4 MB), the library's copy of the list (9 MB) above them and the
matrix read-back (4.5 MB) above that: 28.75 MB, and the solve reuses it. Tried, left
out: the generated lists released right after the load (the library holds its copy):
58.9 -> 58.0 MB on the portfolio 500 alone, as in session 45 (the Parts keep the lists
for listings until the solve driver releases them); the front end's buffers of 1 MB
and more as mappings of their own (the lists leave the heap, the library's copy lands
low, 8 MB at the load against 18.5): no peak moved, for the solve's own heap then
reaches the same 2 MB page (portfolio 400: 20.5 MB resident either way; the library's
copy 5.8 MB and its numbers 1.3 MB are held through the solve); room for the analysed terms counted once (the load's top 17.9 -> 16.5 MB, the
copy then lands on top: no change); the exact direction LP kept off lists of more
than 1,000 columns (the smoothing's LP pre-check, 0 rows and 20,000 columns, passes
the 1,000-nonzero gate and builds 17 MB of rationals, 8% of its samples, the heap's top
27.8 MB): 50.7 -> 51.1 MB and no CPU saved. MUMPS's dmumps_scatter_rhs takes
max(2,000, min(200,000, 2,000,000 / NRHS)) indices and values, 0.8 + 1.6 MB, on every
solve whatever the system's size; each new pair lands a little higher (the smoothing:
23.2 -> 24.8 MB over five solves). The entropy's heap peak (28.2 MB useful, during a
MUMPS solve): Ipopt and MUMPS 15 MB, the objective's tape 5.7 MB (100,000 nodes, two
leaves a term), the library's arrays of 20,000 about 3.6 MB. Not reached: 2x on the
portfolios, the entropy and the smoothing; the portfolios' time. What would reach them
is structural: the objective's list not held whole by the library through the solve
once its analysed form and chain stand for it, a separable sum of one-column terms
kept as one term's tape and its columns (the entropy), MUMPS's scatter buffers sized by
the system.
Session 46, second round (seed 7; load 20 to 27 on 8 cores, the whole test suite running
beside it, core 5, the script's three runs each with cvxopt, medians; before = main at
5939c73b; CPU = user + system seconds; ratios zolma / cvxopt; MB = GNU time's MiB):
  model             before              after               cvxopt (before / after runs)
  smoothing 20000   0.74 s, 50.9 MB     0.60 s, 50.7 MB     0.67 / 0.60 s, 25.3 MB
  portfolio 400     0.81 s, 45.8 MB     0.75 s, 45.6 MB     0.75 / 0.64 s, 22.2 MB
  entropy 20000     1.28 s, 50.5 MB     1.23 s, 50.4 MB     1.62 / 1.51 s, 23.1 MB
CPU ratios 1.10 -> 1.01 (smoothing), 1.08 -> 1.18 (portfolio: noise, no change there
but the digest), 0.79 -> 0.82 (entropy); memory ratios unchanged (2.01, 2.05, 2.18).
perf (dwarf stacks): on the smoothing the exact falling-direction test of the LP
pre-check (no rows but the solve's one empty row, 20,000 columns, no costs) was 6.6% of
the run, the pre-check 8.1%; now 2.6% for the whole pre-check: where no row binds (no
rows, empty rows, free rows) the direction is decided column by column, the answer the
direction LP in fractions gives. The model-text digest fed after the line starts of an
odd count read the 2 MB text a byte a step: 2.9% -> 2.5% of the portfolio's samples.
The portfolio 400's profile is flat: the library's analysis of the 160,000 terms 17%
(of it 10% the doubling term vector's fresh pages), Ipopt 11%, the second local run
6%, the front end's compile 6%, the three text digests 2.5%. Tried, left out: the
analysed term vector reserved at the rate seen so far (a long sum of products ends at
its size, not the next power of two): no RSS moved and the seconds are within this
load's noise; the heap without 2 MB pages (-2 to -3 MB of RSS on every model, but 7
times the faults and 0.2 to 0.4 s more CPU); M_MMAP_THRESHOLD of 1 MB (no change).
Every printed line of the full solution reports and listings (PRECIS 16, SOLUTION, GEN)
of portfolios 30, 400, 500, entropy 2000, 20000, smoothing 2000, 20000, lsq 40x300,
40x1500 is the same before and after.
Session 47, time (load 20 to 30 on 8 cores from other helpers' builds and this branch's
whole test suite; core 6; the script's three runs each with cvxopt, medians, main at
e5e7fe20 and this branch back to back; CPU = user + system seconds; ratios zolma / cvxopt):
  model               seed 1          seed 7          seed 11        (main -> after)
  portfolio 300       1.06 -> 1.25    1.11 -> 1.19    1.13 -> 1.28
  portfolio 400       1.09 -> 1.54    1.19 -> 1.16    1.43 -> 1.08
  portfolio 500       1.34 -> 1.24    1.12 -> 1.37    1.35 -> 1.33
  portfolio 600       1.69 -> 1.59    1.83 -> 1.23    2.00 -> 1.57
  smoothing 20000     1.14 -> 1.14    0.90 -> 0.92    0.80 -> 0.93
At this load one run's seconds move by a third, the cvxopt side's too, so the ratios
above say little. Nine runs of each side alternately (same core, same minutes; zolma's
CPU medians): portfolio 400 seed 1 0.757 -> 0.707 s, 500 seed 7 1.048 -> 0.949 s, 600
seed 1 1.830 -> 1.535 s. Every objective the same to the printed digit. perf on the
portfolio 500 (seed 7): a fifth of the run is the kernel zeroing fresh 2 MB pages (the
memory side), a third the front end's compile, structural analysis and scalarizing with
the library's analysis of the 250,000 terms, Ipopt with MUMPS 16%, the claim's dense
algebra on the reference BLAS (20 to 28 ms for each factor of 500 columns: the flat-ray
test's Cholesky, the bound's pivoted Cholesky, the polish's two symmetric indefinite
factors) and the convexity proof 18%. Changes: the convexity proof's factor of a dense
form is taken with the flat-ray search's margin off its diagonal first, so a form it
shows definite needs no second dense factor there (dpotrf of 500 columns gone); its
columns are placed by a table instead of a sort and binary searches (a sort of 500,000
column numbers), and its factor's products run in four sums (its share 1.8% -> 0.6%);
the flat-ray search's columns by a table instead of a tree; the active-set polish takes
systems up to 800, so a portfolio of 600 is polished instead of solved a second time by
Ipopt. Not reached: the ratio 1.0 on the portfolios. What stays is structural: the front
end executes the 250,000-term sum three times (structural analysis, scalarizing, the
library's analysis), the fresh pages, and four dense factors on the reference BLAS.
Session 48, memory (seeds 1, 7, 11, 29, 67; GNU time's peak in MiB, one core; main at
0bb4a3bd): portfolio 400 45.8-46.1 (cvxopt 22.1-22.2), portfolio 500 58.8-58.9
(26.9-27.2), entropy 20000 50.5-50.7 (23.0-23.2), smoothing 20000 48.7-49.0 on seeds 1,
29, 67 and 50.8-51.1 on 7 and 11 (25.2-25.4). Unchanged by this branch. Each peak is
files 17-18 MiB (the libraries' touched pages, Ipopt's module and MUMPS 7 MiB of them),
the Workspace (portfolio 500 12 MiB through the solve: model text, its saved copy, the
DATA), and the heap in 2 MiB pages (13 or 14 of them, 10 on the portfolio 400), whose top
the solve sets: each peak's last page comes with MUMPS's dmumps_scatter_rhs buffer (1.5
MiB at every solve) above 25 to 27 MiB held (portfolio 500: the library's list 9 MB,
its numbers and analysed terms 2 + 2 MB, MUMPS, Ipopt and five forms of the constant
Hessian; entropy: Ipopt and MUMPS 15 MB, the objective's tape 5.7 MB). Cut, with no peak
moved: the exact falling-direction test splits by column where bound rows hold one
column each (the smoothing's LP pre-check built 17 MB of fractions for one row of one
entry; callgrind: 2.77 -> 2.53 G instructions), and the start's domain bounds read only
nonlinear rows (the entropy's two linear rows made 14 MB of trees; 8.33 -> 8.18 G).
Tried, left out: the generated lists released right after the load (portfolio 500 58.9
-> 58.1, no other model moved; the Parts keep them until the solve driver releases
them), the quadratic read-back a row at a time (no page moved once the lists go at the
solve), MADV_RANDOM on the libraries' text (fault-around stays: no change), glibc's
mmap and trim thresholds (main sets its own: no change), the heap without 2 MB pages
(-2 to -3 MiB, twice the CPU).

Session 48, time (main at 0bb4a3bd against this branch). The machine ran at load 28 to
43 on 8 cores from other helpers' builds and tests, so the CPU seconds of one run moved
by half and the ratios below say little; callgrind's instruction counts of the whole
process (load-free; SCOTCH's ordering within MUMPS moves by up to 0.3 G between runs of
one binary on the smoothing, whose generation and load, 668 M -> 504 M, do not) are
the figure here:
  model (seed)           main        after       change
  portfolio 400 (1)      3.923 G     3.434 G     -12.5%
  portfolio 400 (29)     3.773 G     3.284 G     -13.0%
  portfolio 500 (7)      5.995 G     5.231 G     -12.7%
  smoothing 20000 (1)    2.623 G     2.393 G     -8.8%
The script's three runs each with cvxopt (seeds 1, 7, 11, 29, 67, core 7, load 30 to 36;
CPU = user + system seconds, medians; ratios zolma / cvxopt, main -> after):
  model               seed 1        seed 7        seed 11       seed 29       seed 67
  portfolio 400       1.41 -> 1.35  1.23 -> 1.64  1.29 -> 1.11  1.37 -> 1.33  1.34 -> 1.23
  portfolio 500       1.19 -> 0.87  1.20 -> 1.25  1.26 -> 1.19  1.19 -> 1.24  1.04 -> 1.26
  smoothing 20000     1.25 -> 1.46  1.44 -> 1.28  1.22 -> 1.07  1.29 -> 1.16  1.22 -> 1.46
Seven runs of each side alternately on one core (load 41 to 43; CPU ms, min / median):
portfolio 400 seed 1 main 549 / 719, after 547 / 603, cvxopt 546 / 637; portfolio 500
seed 7 main 809 / 1017, after 705 / 1040, cvxopt 770 / 841; smoothing seed 1 main 471 /
647, after 475 / 579, cvxopt 603 / 707. Every objective and every printed line of the
full solution reports (PRECIS 16, SOLUTION, GEN) of portfolios 30 and 400, entropy 2000
and 20000, smoothing 2000 and 20000, lsq 40x300 and pownorm 200 the same before and
after; memory unchanged (GNU time's peaks within 0.2 MB). Changes: the library's
analysis of a list runs its stack in place (each operation leaves its result in its
first operand's slot; a slot above the top keeps its room), where the operands of each
of a dense x'Vx's terms were moved through a list of their own and a spare pool, 13
moves of a polynomial and an allocation a term: the portfolio 400's analysis 484 M ->
195 M instructions; a chain of number-times-two-column terms written word after word
(marks only between terms, as the generator brackets a sum) is read by stepping over
each term's words, where each of the compile's readings walked every word through the
stack discipline: the five compiles of the portfolio 400's objective 233 M -> 80 M; the
list's value as written (the local solve's two checks of its point) takes sums and
products without evalOp's dispatch: 157 M -> 104 M. What the time is made of (perf,
dwarf stacks, portfolio 400 after): the kernel's zeroing of fresh pages 8 to 24% of the
samples depending on the machine's state (the heap's high-water mark: reserving the
analysis's 160,000 terms at once instead of doubling moved the peak by +-2 MB and saved
nothing, the pages freed by the doubling are reused later), Ipopt with MUMPS 17%, the
front end's scalarizing, compile and structural analysis 28% (a third of it fresh
pages), the polish's two 402-column symmetric indefinite factors and the bound's
pivoted Cholesky on the reference LAPACK 5 to 8% (a whole process on OpenBLAS took some 10%
less CPU on the portfolio 500), storing the results of the 250,000 fixed members of V
3.6% (a read of each member's value in variable order, a cache miss each), the dynamic
loader 5%. On the smoothing, SCOTCH's ordering within MUMPS (twice: the least-squares
start's system and the Newton system) is about a third of the instructions; AMD or
AMF ordering there took 1.5 times the instructions. Not reached: the ratio 1.0 with
margin on the portfolios and the smoothing at this load.
"""
import argparse
import json
import math
import os
import random
import re
import signal
import subprocess
import tempfile
import time

SIZES = {
    "portfolio": [100, 200, 400, 500],
    "entropy": [1000, 5000, 20000],
    "smoothing": [2000, 20000],
    "lsq": [(40, 1000), (40, 1500)],
    "pownorm": [200, 2000],
}
QUICK = {"portfolio": [50], "entropy": [500], "smoothing": [500], "lsq": [(10, 100)], "pownorm": [50]}


def num(v):
    return f"{v:.8g}"


def rows_of(values, per_line=10):
    return "\n ".join(" ".join(num(v) for v in values[k:k + per_line])
                      for k in range(0, len(values), per_line))


def portfolio(n, seed):
    rng = random.Random(seed)
    f = [[rng.gauss(0, 0.1) for _ in range(5)] for _ in range(n)]
    d = [rng.uniform(0.01, 0.05) ** 2 for _ in range(n)]
    v = [[float(num(sum(f[i][k] * f[j][k] for k in range(5)) + (d[i] if i == j else 0.0)))
          for j in range(n)] for i in range(n)]
    r = [float(num(rng.uniform(0.02, 0.15))) for _ in range(n)]
    target = float(num(sum(r) / n))
    zm = f"""MODEL:
SETS:
 A /1..{n}/: X, R;
 C( A, A): V;
ENDSETS
DATA:
 R = {rows_of(r)};
 V = {rows_of([x for row in v for x in row])};
ENDDATA
MIN = @SUM( C( I, J): V( I, J) * X( I) * X( J));
@SUM( A( I): X( I)) = 1;
@SUM( A( I): R( I) * X( I)) >= {num(target)};
@FOR( A( I): @BND( 0, X( I), 0.2));
END
"""
    return zm, {"kind": "portfolio", "V": v, "r": r, "target": target, "cap": 0.2}


def entropy(n, seed):
    rng = random.Random(seed)
    a = [float(num(rng.uniform(0, 1))) for _ in range(n)]
    zm = f"""MODEL:
SETS:
 A /1..{n}/: X, C;
ENDSETS
DATA:
 C = {rows_of(a)};
ENDDATA
INIT:
 X = {rows_of([1.0 / n] * n)};
ENDINIT
MIN = @SUM( A( J): X( J) * @LOG( X( J)));
@SUM( A( J): X( J)) = 1;
@SUM( A( J): C( J) * X( J)) = 0.4;
END
"""
    return zm, {"kind": "entropy", "a": a, "mean": 0.4}


def smoothing(n, seed):
    rng = random.Random(seed)
    y = [float(num(math.sin(i / 50.0) + rng.gauss(0, 0.3))) for i in range(n)]
    zm = f"""MODEL:
SETS:
 S /1..{n}/: X, Y;
ENDSETS
DATA:
 Y = {rows_of(y)};
ENDDATA
MIN = @SUM( S( I): ( X( I) - Y( I))^2) + 10 * @SUM( S( I) | I #LT# {n}: ( X( I + 1) - X( I))^2);
@FOR( S( I): @FREE( X( I)));
END
"""
    return zm, {"kind": "smoothing", "y": y, "lam": 10.0}


def lsq(size, seed):
    p, m = size
    rng = random.Random(seed)
    a = [[float(num(rng.gauss(0, 1))) for _ in range(p)] for _ in range(m)]
    beta = [rng.gauss(0, 1) for _ in range(p)]
    y = [float(num(sum(a[i][j] * beta[j] for j in range(p)) + rng.gauss(0, 0.5))) for i in range(m)]
    zm = f"""MODEL:
SETS:
 OBS /1..{m}/: Y, R;
 REG /1..{p}/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = {rows_of(y)};
 A = {rows_of([x for row in a for x in row])};
ENDDATA
MIN = @SUM( OBS( I): R( I)^2);
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( REG( J): @FREE( B( J)));
END
"""
    return zm, {"kind": "lsq", "A": a, "y": y}


def pownorm(n, seed):
    rng = random.Random(seed)
    s, rs = 0.01, 1000.0  # columns in hundredths, rows in thousands
    x0 = [rng.uniform(0.2, 1.0) for _ in range(n)]  # a point inside both rows, in units of s
    p = [float(num(v + rng.gauss(0, 0.5))) for v in x0]
    w = [float(num(rng.uniform(0.5, 2))) for _ in range(n)]
    c = [float(num(rng.gauss(0, 1) / s)) for _ in range(n)]
    power = float(num(sum(wj * v ** 1.5 for wj, v in zip(w, x0)) * rng.uniform(1.05, 1.5)))
    radius = float(num(math.sqrt(sum((v - pj) ** 2 for v, pj in zip(x0, p))) + rng.uniform(0.1, 1.0)))
    zm = f"""MODEL:
SETS:
 J /1..{n}/: X, C, P, W;
ENDSETS
DATA:
 C = {rows_of(c)};
 P = {rows_of([v * s for v in p])};
 W = {rows_of(w)};
 S = {num(s)}; RS = {num(rs)};
ENDDATA
MIN = @SUM( J( K): C( K) * X( K));
[RPOW] RS * @SUM( J( K): W( K) * ( X( K) / S) ^ 1.5) <= {num(rs * power)};
[RNORM] RS * @SQRT( @SUM( J( K): ( X( K) - P( K)) ^ 2)) <= {num(rs * radius * s)};
END
"""
    return zm, {"kind": "pownorm", "c": c, "p": p, "w": w, "s": s, "power": power, "radius": radius,
                "x0": x0}


# The cvxopt side, run as its own process: reads the data, solves, prints the objective.
CVXOPT_RUN = r'''
import json, math, sys
from cvxopt import matrix, spmatrix, solvers, log, div
solvers.options.update({"show_progress": False, "abstol": 1e-10, "reltol": 1e-10,
                        "feastol": 1e-10})
d = json.load(open(sys.argv[1]))
k = d["kind"]
if k == "portfolio":
    n = len(d["r"])
    P = 2 * matrix([x for row in d["V"] for x in row], (n, n))
    G = spmatrix([-1.0] * n + [1.0] * n, list(range(2 * n)), list(range(n)) * 2, (2 * n + 1, n))
    for j in range(n):
        G[2 * n, j] = -d["r"][j]
    h = matrix([0.0] * n + [d["cap"]] * n + [-d["target"]])
    s = solvers.qp(P, matrix(0.0, (n, 1)), G, h, matrix(1.0, (1, n)), matrix(1.0))
    x = s["x"]
    print("objective", (x.T * (0.5 * P) * x)[0])
elif k == "entropy":
    n = len(d["a"])
    A = matrix([[1.0] * n, d["a"]]).T
    def F(x=None, z=None):
        if x is None:
            return 0, matrix(1.0 / n, (n, 1))
        if min(x) <= 0:
            return None
        f = sum(x[j] * math.log(x[j]) for j in range(n))
        Df = (log(x) + 1).T
        if z is None:
            return f, Df
        return f, Df, spmatrix(z[0] * div(1.0, x), range(n), range(n))
    s = solvers.cp(F, A=A, b=matrix([1.0, d["mean"]]))
    x = s["x"]
    print("objective", sum(x[j] * math.log(x[j]) for j in range(n)))
elif k == "smoothing":
    y, lam = d["y"], d["lam"]
    n = len(y)
    diag = [2.0 + 2 * lam * (2 if 0 < i < n - 1 else 1) for i in range(n)]
    P = spmatrix(diag + [-2 * lam] * (n - 1), list(range(n)) + list(range(1, n)),
                 list(range(n)) + list(range(n - 1)), (n, n))
    s = solvers.qp(P, matrix([-2.0 * v for v in y]))
    x = s["x"]
    print("objective", sum((x[i] - y[i]) ** 2 for i in range(n)) +
          lam * sum((x[i + 1] - x[i]) ** 2 for i in range(n - 1)))
elif k == "pownorm":
    # In columns of s: sum w y^1.5 <= power, |y - p|^2 <= radius^2 (the norm row squared,
    # its radius positive), y >= 0.
    c, p, w, s = d["c"], d["p"], d["w"], d["s"]
    n = len(c)
    def F(x=None, z=None):
        if x is None:
            return 2, matrix(d["x0"])
        if min(x) < 0:
            return None
        f = matrix([s * sum(c[j] * x[j] for j in range(n)),
                    sum(w[j] * x[j] ** 1.5 for j in range(n)) - d["power"],
                    sum((x[j] - p[j]) ** 2 for j in range(n)) - d["radius"] ** 2])
        Df = matrix([[s * c[j], 1.5 * w[j] * math.sqrt(x[j]), 2 * (x[j] - p[j])] for j in range(n)])
        if z is None:
            return f, Df
        H = spmatrix([z[1] * 0.75 * w[j] / math.sqrt(max(x[j], 1e-300)) + 2 * z[2] for j in range(n)],
                     range(n), range(n))
        return f, Df, H
    s_ = solvers.cp(F, G=spmatrix(-1.0, range(n), range(n)), h=matrix(0.0, (n, 1)))
    print("objective", s * sum(c[j] * s_["x"][j] for j in range(n)))
else:
    A, y = d["A"], d["y"]
    m, p = len(A), len(A[0])
    P = spmatrix([2.0] * m, range(p, p + m), range(p, p + m), (p + m, p + m))
    E = spmatrix([A[i][j] for i in range(m) for j in range(p)] + [1.0] * m,
                 [i for i in range(m) for j in range(p)] + list(range(m)),
                 [j for i in range(m) for j in range(p)] + list(range(p, p + m)), (m, p + m))
    s = solvers.qp(P, matrix(0.0, (p + m, 1)), A=E, b=matrix(y))
    x = s["x"]
    print("objective", sum(x[p + i] ** 2 for i in range(m)))
'''


def run(cmd, folder, stdin_text, core, timeout):
    """Wall seconds, CPU seconds (user and system), peak resident MB and output of one
    process pinned to a core."""
    inp = os.path.join(folder, "stdin.txt")
    with open(inp, "w") as f:
        f.write(stdin_text)
    env = dict(os.environ, OPENBLAS_NUM_THREADS="1", OMP_NUM_THREADS="1")
    # A process started from this script counts this script's own peak in its
    # ru_maxrss (the kernel keeps the largest of the images it ran, and the copy of
    # this one that became it is one of them): after the data of a large model this
    # script holds 40 MB and more. GNU time forks the measured program from its own
    # small image and reports that program's peak alone.
    peak = os.path.join(folder, "peak.txt")
    timer = ["/usr/bin/time", "-f", "%M", "-o", peak] if os.path.exists("/usr/bin/time") else []
    with open(inp) as fin, tempfile.TemporaryFile("w+") as fout:
        start = time.perf_counter()
        proc = subprocess.Popen(timer + ["taskset", "-c", str(core)] + cmd, stdin=fin,
                                stdout=fout, stderr=subprocess.STDOUT, cwd=folder, env=env,
                                text=True, start_new_session=True)
        deadline = start + timeout
        while True:
            pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
            if pid:
                break
            if time.perf_counter() > deadline:
                os.killpg(proc.pid, signal.SIGKILL)
                os.wait4(proc.pid, 0)
                return float("inf"), float("inf"), float("nan"), ""
            time.sleep(0.01)
        elapsed = time.perf_counter() - start
        proc.returncode = 0
        fout.seek(0)
        kb = usage.ru_maxrss
        if timer:
            with open(peak) as f:
                kb = int(f.read().split()[-1])
        # The timer's usage holds the measured program's too (it waited for it).
        cpu = usage.ru_utime + usage.ru_stime
        return elapsed, cpu, kb / 1024.0, fout.read()


def median(runs):
    """The medians of a list of (wall seconds, CPU seconds, MB) runs."""
    def mid(values):
        values = sorted(values)
        k = len(values) // 2
        return values[k] if len(values) % 2 else (values[k - 1] + values[k]) / 2
    return tuple(mid([r[k] for r in runs]) for k in range(3))


def value(pattern, text):
    m = re.search(pattern, text)
    return float(m.group(1)) if m else float("nan")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--zolma", default="build/src/zolma")
    ap.add_argument("--python", default="/usr/bin/python3", help="an interpreter with cvxopt")
    ap.add_argument("--only", default="portfolio,entropy,smoothing,lsq,pownorm")
    ap.add_argument("--core", type=int, default=0)
    ap.add_argument("--timeout", type=float, default=300)
    ap.add_argument("--quick", action="store_true", help="one small size of each model")
    ap.add_argument("--skip-cvxopt", action="store_true")
    ap.add_argument("--runs", type=int, default=1, help="runs of each side, medians printed")
    ap.add_argument("--seed", type=int, default=1, help="seed of the generated data")
    ap.add_argument("--size", action="append", default=[],
                    help="KIND=SIZE,... in place of the default sizes (lsq sizes as PxM)")
    args = ap.parse_args()
    zolma = os.path.abspath(args.zolma)
    makers = {"portfolio": portfolio, "entropy": entropy, "smoothing": smoothing, "lsq": lsq,
              "pownorm": pownorm}
    sizes = dict(QUICK if args.quick else SIZES)
    for spec in args.size:
        kind, _, listed = spec.partition("=")
        sizes[kind] = [tuple(int(v) for v in s.split("x")) if "x" in s else int(s)
                       for s in listed.split(",")]
    print(f"{'model':<20}{'zolma obj':>16}{'cvxopt obj':>16}{'rel diff':>10}"
          f"{'zolma s':>9}{'cvx s':>8}{'ratio':>7}{'z cpu':>7}{'c cpu':>7}{'ratio':>7}"
          f"{'zolma MB':>10}{'cvx MB':>8}{'ratio':>7}"
          f"  zolma says")
    for kind in args.only.split(","):
        for size in sizes[kind]:
            zm, data = makers[kind](size, args.seed)
            with tempfile.TemporaryDirectory() as folder:
                with open(os.path.join(folder, "model.zm"), "w") as f:
                    f.write(zm)
                with open(os.path.join(folder, "data.json"), "w") as f:
                    json.dump(data, f)
                with open(os.path.join(folder, "cvx.py"), "w") as f:
                    f.write(CVXOPT_RUN)
                zruns, cruns, zout, cobj = [], [], "", float("nan")
                for _ in range(max(1, args.runs)):
                    zs, zc, zmb, zout = run([zolma], folder, "TAKE model.zm\nTERSE\nGO\nQUIT\n",
                                            args.core, args.timeout)
                    zruns.append((zs, zc, zmb))
                    if not args.skip_cvxopt:
                        cs, cc, cmb, cout = run([args.python, "cvx.py", "data.json"], folder,
                                                "", args.core, args.timeout)
                        cruns.append((cs, cc, cmb))
                        cobj = value(r"objective\s+(\S+)", cout)
                zobj = value(r"Objective value:\s+(\S+)", zout)
                zs, zc, zmb = median(zruns)
                cs, cc, cmb = median(cruns) if cruns else (float("nan"),) * 3
            diff = abs(zobj - cobj) / max(abs(cobj), 1e-300)
            said = re.search(r"(Global optimal|Local optimal|Feasible|No feasible|Unbounded|"
                             r"locally infeasible|not available)", zout)
            status = said.group(1).split()[0] if said else "-"
            name = f"{kind} {size if not isinstance(size, tuple) else '%dx%d' % size}"
            print(f"{name:<20}{zobj:>16.9g}{cobj:>16.9g}{diff:>10.1e}{zs:>9.2f}{cs:>8.2f}"
                  f"{zs / cs:>7.2f}{zc:>7.2f}{cc:>7.2f}{zc / cc:>7.2f}{zmb:>10.1f}{cmb:>8.1f}{zmb / cmb:>7.2f}  {status}", flush=True)


if __name__ == "__main__":
    main()
