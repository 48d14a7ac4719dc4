# Semidefinite models whose data lie far from 1, each beside its closed-form answer:
# the model is scaled to its data before the solver sees it, an answer is held to each
# row's and matrix's own sizes, and a verdict stands only when checked in those units.
=== a 2 x 2 matrix whose diagonal spreads from 1e-10 to 1e12
# By hand: M11 = 1, M22 = D and M psd give M21 <= sqrt(D), met with equality: the
# column printed is M21 / sqrt(D), 1 for every D.
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
 CASES /1..12/: S;
ENDSETS
DATA:
 S = 1E-10 1E-8 1E-6 4E-4 1E-2 1 1E2 1E4 1E6 1E8 1E10 1E12;
ENDDATA
MAX = M( 2, 1); M( 1, 1) = 1; M( 2, 2) = D;
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @FOR( CASES( K):
   D = S( K);
   @SOLVE();
   @WRITE( @FORMAT( D, '8.0e'), ' status ', @STATUS(),
     @FORMAT( M( 2, 1) / @SQRT( D), '10.6f'), @FORMAT( M( 1, 1), '10.6f'), @NEWLINE( 1));
 );
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
   1e-10 status 0  1.000000  1.000000
   1e-08 status 0  1.000000  1.000000
   1e-06 status 0  1.000000  1.000000
   4e-04 status 0  1.000000  1.000000
   1e-02 status 0  1.000000  1.000000
   1e+00 status 0  1.000000  1.000000
   1e+02 status 0  1.000000  1.000000
   1e+04 status 0  1.000000  1.000000
   1e+06 status 0  1.000000  1.000000
   1e+08 status 0  1.000000  1.000000
   1e+10 status 0  1.000000  1.000000
   1e+12 status 0  1.000000  1.000000
: 
=== ordinary data: an entry of 4E-4
# By hand: M21 <= sqrt(1 * 4E-4) = 0.02.
--- input
TERSE
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MAX = M( 2, 1); M( 1, 1) = 1; M( 2, 2) = 4E-4;
@FOR( L: @FREE( M));
@POSD( M);
END
GO
SOLUTION M
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         11    UNKNOWN         0.000         0.000
         92    OPTIMAL         0.020         0.000
 
  Global optimal solution found.
  Objective value:                             0.2000000E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                            92
  Elapsed runtime seconds:                          0.03
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                             0.2000000E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                            92
  Elapsed runtime seconds:                          0.03
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                M( 1, 1)        1.000000           0.0000000
                                M( 2, 1)       0.2000000E-01       0.0000000
                                M( 2, 2)       0.4000000E-03       0.0000000
 
: 
=== optima that put every costed entry at 0, and a quadratic row beside the matrix
# By hand (X11, X22 >= 0 in a psd matrix): MIN X11 + X22 with X11 + X22 <= 2 is 0 at
# X = 0; MIN X22 - 1 with X11 + X22 = 2 is -1 at diag(2, 0); MIN X22 + 0.001 X11 with
# X11 + X22 = 2 is 0.002 + 0.999 X22, so 0.002 at diag(2, 0); MIN X22 + Y with
# Y ^ 2 <= 83 and X11 + X22 = 21 is -sqrt(83) = -9.110434 at diag(21, 0).
--- input
TERSE
MODEL:
SETS:
 V /1..2/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = X( 1, 1) + X( 2, 2);
[R] X( 1, 1) + X( 2, 2) <= 2;
@POSD( X);
END
GO
MODEL:
SETS:
 V /1..2/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = X( 2, 2) - 1;
[R] X( 1, 1) + X( 2, 2) = 2;
@POSD( X);
END
GO
MODEL:
SETS:
 V /1..2/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = X( 2, 2) + 0.001 * X( 1, 1);
[R] X( 1, 1) + X( 2, 2) = 2;
@POSD( X);
END
GO
MODEL:
SETS:
 V /1..2/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = X( 2, 2) + Y;
[Q] Y ^ 2 <= 83;
[R] X( 1, 1) + X( 2, 2) = 21;
@FREE( Y);
@POSD( X);
END
GO
SOLUTION Y
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         15    UNKNOWN         0.000         0.000
         15    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            15
  Elapsed runtime seconds:                          0.07
  Model is convex SDP.
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         18    UNKNOWN         0.000         0.000
         36    OPTIMAL        -1.000         0.000
 
  Global optimal solution found.
  Objective value:                             -1.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            36
  Elapsed runtime seconds:                          0.12
  Model is convex SDP.
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         16    UNKNOWN         0.000         0.000
         84    OPTIMAL         0.002         0.000
 
  Global optimal solution found.
  Objective value:                             0.2000000E-02
  Infeasibilities:                             0.0000000
  Total solver iterations:                            84
  Elapsed runtime seconds:                          0.36
  Model is convex SDP.
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         17    UNKNOWN         0.000         0.000
         75    OPTIMAL        -9.110         0.000
 
  Global optimal solution found.
  Objective value:                             -9.110434
  Infeasibilities:                             0.0000000
  Total solver iterations:                            75
  Elapsed runtime seconds:                          0.46
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                             -9.110434
  Infeasibilities:                             0.0000000
  Total solver iterations:                            75
  Elapsed runtime seconds:                          0.46
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                       Y       -9.110434           0.0000000
 
: 
=== rows written with coefficients of 1e4 and 1e6 keep their verdicts
# By hand: MIN X21 with X21 >= 0 (not freed) and 1e6 X22 <= 1.6e7 is 0 at X = 0 (not
# unbounded). With R1, R2 (X22 >= 0.000975, X21 <= -0.2, times 2e4 and 30) the point
# X11 = 600, X21 = -0.2, X22 = 0.001, X33 = X44 = 1 holds and adding t to X11, X41 and
# X44 keeps X psd while the objective falls by 0.0325 t: unbounded (not infeasible).
--- input
TERSE
MODEL:
SETS:
 V /1..3/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = X( 2, 1);
[R3] 1000000 * X( 2, 2) <= 16000000;
@POSD( X);
END
GO
MODEL:
SETS:
 V /1..4/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = - 0.03 * X( 4, 1) - 0.0025 * X( 1, 1) + 30 * X( 4, 3);
[R1] -20000 * X( 2, 2) <= -19.5;
[R2] -30 * X( 2, 1) >= 6;
@FREE( X( 2, 1));
@FREE( X( 2, 2));
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         19    UNKNOWN         0.000         0.000
         19    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            19
  Elapsed runtime seconds:                          0.05
  Model is convex SDP.
 
: ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          4    UNKNOWN         0.000         0.000
         10  UNBOUNDED    -6.126e+07         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== a portfolio in fraction units and in units of 1e5 times those
# The variance bound as the matrix [I, L'W; (L'W)', T], L the Cholesky factor of the
# covariance. cvxopt on the quadratic form (min W' L L' W, the same rows and bounds):
# 5.44625E-4 at W = 0.3, 0.2583333, 0.1333333, 0.3083333; with L times 1e5 the same W
# and 1e10 times the variance, 5446250.
--- input
TERSE
MODEL:
SETS:
  ASSETS /BONDS STOCKS REALTY GOLD/: RET, MAXW, W;
  LL( ASSETS, ASSETS): LF;
  K /1..5/;
  MM( K, K) | &2 #LE# &1: M;
ENDSETS
DATA:
  RET  =  0.04    0.09    0.07    0.05;
  MAXW = 0.3  0.5  0.5  0.5;
  LF = 0.02 0 0 0
       0.01 0.0591607978309962 0 0
       0.005 0.0194385478587559 0.0457945723546236 0
       -0.005 -0.00422577127364258 0.00670697074676027 0.0388864938062685;
  TARGET = 0.06;
ENDDATA
[VARIANCE] MIN = T;
[BUDGET] @SUM( ASSETS( I): W( I)) = 1;
[YIELD] @SUM( ASSETS( I): RET( I) * W( I)) >= TARGET;
@FOR( ASSETS( I): @BND( 0, W( I), MAXW( I)));
@FOR( MM( I, J) | I #LE# 4: M( I, J) = @IF( I #EQ# J, 1, 0));
@FOR( MM( I, J) | I #EQ# 5 #AND# J #LE# 4: M( I, J) = @SUM( ASSETS( A): LF( A, J) * W( A)));
M( 5, 5) = T;
@FOR( MM: @FREE( M));
@POSD( M);
END
GO
SOLUTION W
MODEL:
SETS:
  ASSETS /BONDS STOCKS REALTY GOLD/: RET, MAXW, W;
  LL( ASSETS, ASSETS): LF;
  K /1..5/;
  MM( K, K) | &2 #LE# &1: M;
ENDSETS
DATA:
  RET  =  4    9    7    5;
  MAXW = 0.3  0.5  0.5  0.5;
  LF = 2000 0 0 0
       1000 5916.07978309962 0 0
       500 1943.85478587559 4579.45723546236 0
       -500 -422.577127364258 670.697074676027 3888.64938062685;
  TARGET = 6;
ENDDATA
[VARIANCE] MIN = T;
[BUDGET] @SUM( ASSETS( I): W( I)) = 1;
[YIELD] @SUM( ASSETS( I): RET( I) * W( I)) >= TARGET;
@FOR( ASSETS( I): @BND( 0, W( I), MAXW( I)));
@FOR( MM( I, J) | I #LE# 4: M( I, J) = @IF( I #EQ# J, 1, 0));
@FOR( MM( I, J) | I #EQ# 5 #AND# J #LE# 4: M( I, J) = @SUM( ASSETS( A): LF( A, J) * W( A)));
M( 5, 5) = T;
@FOR( MM: @FREE( M));
@POSD( M);
END
GO
SOLUTION W
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         16    UNKNOWN         0.000         0.000
         16    OPTIMAL         0.001         0.000
 
  Global optimal solution found.
  Objective value:                             0.5446250E-03
  Infeasibilities:                             0.0000000
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.15
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                             0.5446250E-03
  Infeasibilities:                             0.0000000
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.15
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                               W( BONDS)       0.3000000          -0.1941670E-03
                              W( STOCKS)       0.2583333           0.0000000
                              W( REALTY)       0.1333333           0.0000000
                                W( GOLD)       0.3083333           0.0000000
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         16    UNKNOWN         0.000         0.000
         16    OPTIMAL   5446250.000         0.000
 
  Global optimal solution found.
  Objective value:                              5446250.
  Infeasibilities:                             0.0000000
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.20
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                              5446250.
  Infeasibilities:                             0.0000000
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.20
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                               W( BONDS)       0.3000000           -1941670.
                              W( STOCKS)       0.2583333           0.0000000
                              W( REALTY)       0.1333333           0.0000000
                                W( GOLD)       0.3083333           0.0000000
 
: 
=== an optimum at a bound whose optimal points run off in other columns
# By hand: -X22 >= -5 on X22's bound, and Y = 1, X21 = 0, X11 = 0, X22 = 5 keeps the row
# (0 - 20000 = -20000), Y's integrality and X psd (diag(0, 5)): the optimum is -5, with
# or without @GIN. Every Y >= 1 with X21 = 2 (Y - 1) / 3 and X11 >= X21^2 / 5 is optimal
# too, so the multipliers have no interior point and the solver stalls short of -5
# (-4.9995); X22 held at 5 and the rows solved alone give the point, and the bound
# proves it. Once "No feasible solution found." with @GIN, then "Feasible" -5 and
# message 191 without. The point the rows give alone lies far out on those points
# (Y = 11614.82, X11 = 1.2e7): R2 misses by 2.2e-6 beside terms of 2.3e8.
--- input
TERSE
MODEL:
SETS:
 V /1..2/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = - X( 2, 2);
[R2] 30000 * X( 2, 1) - 20000 * Y = -20000;
@BND( 4, X( 2, 2), 5);
@POSD( X);
END
GO
MODEL:
SETS:
 V /1..2/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = - X( 2, 2);
[R2] 30000 * X( 2, 1) - 20000 * Y = -20000;
@BND( 4, X( 2, 2), 5);
@GIN( Y);
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         10    UNKNOWN         0.000         0.000
         16    OPTIMAL        -5.000         0.000
 
  Global optimal solution found.
  Objective value:                             -5.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.22
  Model is convex SDP.
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         10       2       0    UNKNOWN     1.000e+30    -1.000e+30
        137       9       7    OPTIMAL        -5.000        -5.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -5.000000
  Objective bound:                             -5.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               8
  Total solver iterations:                           137
  Elapsed runtime seconds:                          0.84
  Model is convex SDP.
 
: 
=== a matrix entry whose row sums terms of 1e15 is held to the matrix's own entries
# With the three rows solved for XV in exact arithmetic, cvxopt on the 2 x 2 matrix
# that remains finds the optimum 637932.0169267 (the sdpa program, given the problem at
# size 1, stops at 637932.1304). A point of the solver's once had that objective but
# X22 = -11.9 beside X11 and X21 of 1e-7: by hand its least eigenvalue is -11.9, the
# whole of the matrix, whatever size 1e5 X22 = 7.7e14 + ... suggests for X22; such a
# point is no claim. The claim made is the optimum, its matrix semidefinite.
--- input
TERSE
MODEL:
SETS:
 V /1..2/;
 K /1..3/: XV;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = 1875320000 * XV( 1) + 0.21190999999999999 * XV( 2) + -10.010859999999999 * XV( 3);
10000 * X( 1, 1) - -2000000000 * XV( 1) - -4.8899999999999997 * XV( 2) - -8.3399999999999999 * XV( 3) = -1271599.9999999998;
0.01 * X( 2, 1) - -76100000 * XV( 1) - -0.020300000000000002 * XV( 2) - -0.055700000000000006 * XV( 3) = -18680;
100000 * X( 2, 2) - 7.36E+18 * XV( 1) - 7790000000 * XV( 2) - -7160000000 * XV( 3) = 768400000000000.25;
19.399999999999999 * XV( 1) + 6.3000000000000002E-09 * XV( 2) + -1.8300000000000002E-08 * XV( 3) <= 0.0044600000000000004;
2200000000 * XV( 1) + -12.300000000000001 * XV( 2) + 15.800000000000001 * XV( 3) <= 590000;
@FOR( L: @FREE( X));
@FREE( XV( 1));
@FREE( XV( 2));
@FREE( XV( 3));
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 7.36e+18
    On variable: XV( 1)
         In row: 4
  Smallest coef: 6.3e-09
    On variable: XV( 2)
         In row: 5
 
 Solving...
 
      Iters     Status     Objective        Suminf
          4    UNKNOWN         0.000         0.000
         69    OPTIMAL    637932.017         0.000
 
  Global optimal solution found.
  Objective value:                              637932.0
  Infeasibilities:                             0.0000000
  Total solver iterations:                            69
  Elapsed runtime seconds:                          0.50
  Model is convex SDP.
 
: 
=== rows whose terms of 1e15 cancel give their columns no size
# By hand: with Y held at 1 by its bounds, X11 = 1000000000000002 - 1E15 = 2 (exact in
# doubles), X22 = 8 and X psd give X21 <= sqrt(16) = 4. Sizing X11 by the right-hand
# side alone (1e15) once passed 3.982944 as "Global optimal". In the second model Y is
# at most 1 and 1E15 X11 - 1E15 Y = 2 leaves X11 = Y + 2E-15, so X21 <= 2 sqrt(X11) = 2
# (to 1e-15): a size of 2e-15 from the right-hand side left it without an answer.
--- input
TERSE
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: X;
ENDSETS
MAX = X( 2, 1);
X( 1, 1) + 1E15 * Y = 1000000000000002;
@BND( 1, Y, 1);
X( 2, 2) = 8;
@FOR( L: @FREE( X));
@POSD( X);
END
GO
SOLUTION X
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: X;
ENDSETS
MAX = X( 2, 1);
1E15 * X( 1, 1) - 1E15 * Y = 2;
Y <= 1;
X( 2, 2) = 4;
@FOR( L: @FREE( X));
@POSD( X);
END
GO
SOLUTION X
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000000002
    On variable: <right-hand side>
         In row: 2
  Smallest coef: 1
    On variable: X( 1, 1)
         In row: 2
 
 Solving...
 
      Iters     Status     Objective        Suminf
         11    UNKNOWN         0.000         0.000
         11    OPTIMAL         4.000         0.000
 
  Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.07
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.08
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                X( 1, 1)        2.000000           0.0000000
                                X( 2, 1)        4.000000           0.0000000
                                X( 2, 2)        8.000000           0.0000000
 
: ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000000000
    On variable: X( 1, 1)
         In row: 2
  Smallest coef: 1
    On variable: <right-hand side>
         In row: 3
 
 Solving...
 
      Iters     Status     Objective        Suminf
          8    UNKNOWN         0.000         0.000
         74    OPTIMAL         2.000         0.000
 
  Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            74
  Elapsed runtime seconds:                          1.68
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            74
  Elapsed runtime seconds:                          1.68
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                X( 1, 1)        1.000000           0.0000000
                                X( 2, 1)        2.000000           0.0000000
                                X( 2, 2)        4.000000           0.0000000
 
: 
=== a bounded model whose rows of 1e20 once passed a direction outside its blocks as a ray
# X is fixed by XV( 1) alone: the least XV( 1) with X semidefinite, by bisection in
# exact arithmetic, gives the optimum 2.2327968559 (the sdpa program, given the problem
# at size 1: 2.2327968874776802). XV( 1) >= 0.000359 (X11 >= 0) and <= 0.00586 bound it.
# A scaled coefficient of 2.8e6 once excused a ray's miss of 0.5 in a row and a bound of
# its own terms, and the model was called unbounded. The claim is the optimum to 5e-8.
--- input
TERSE
MODEL:
SETS:
 V /1..4/;
 K /1..1/: XV;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = 1000 * XV( 1);
0.01 * X( 1, 1) - 1000 * XV( 1) = -0.35899999999999999;
1.0000000000000001E-05 * X( 2, 1) = 6.6100000000000003E-08;
0.10000000000000001 * X( 2, 2) - 0.0001 * XV( 1) = -5.8900000000000005E-08;
100 * X( 3, 1) = -21.399999999999999;
0.10000000000000001 * X( 3, 2) = -9.8600000000000022E-06;
100000 * X( 3, 3) - 1000000 * XV( 1) = 11;
9.9999999999999995E-07 * X( 4, 1) = 5.5200000000000005;
1.0000000000000001E-05 * X( 4, 2) = -0.0055300000000000002;
1 * X( 4, 3) = -73700;
100000 * X( 4, 4) - 1E+20 * XV( 1) = -85400000000000000;
30000000 * XV( 1) <= 2570000;
1.4099999999999999 * XV( 1) <= 0.00826;
@FOR( L: @FREE( X));
@FREE( XV( 1));
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1e+20
    On variable: XV( 1)
         In row: 11
  Smallest coef: 5.89e-08
    On variable: <right-hand side>
         In row: 4
 
 Solving...
 
      Iters     Status     Objective        Suminf
         15    UNKNOWN         0.000         0.000
         15    OPTIMAL         2.233         0.000
 
  Global optimal solution found.
  Objective value:                              2.232797
  Infeasibilities:                             0.0000000
  Total solver iterations:                            15
  Elapsed runtime seconds:                          0.07
  Model is convex SDP.
 
: 
=== a straight ray whose point the solver's own error measure missed by a hair
# By hand: X11 = (9.01E-5 + 10 XV( 1)) / 0.01 and X22 = (1.18E-9 + 0.001 XV( 1)) / 1E-6
# grow with XV( 1) while X21 stays 0.00526, and -0.11 XV( 1) <= 8.2E-6 holds for every
# XV( 1) >= 0: X is psd for XV( 1) >= 0.001, and -10 XV( 1) falls without end along a
# straight line. The sdpa program, given the problem at size 1, says pUNBD. The ray
# was found, and the point run held every row and matrix to 1e-12 in the model's
# units, but the solver's own error measure (1.4e-6, scaled) stopped the point from
# counting: message 191 with code 2019 and no verdict.
--- input
TERSE
MODEL:
SETS:
 V /1..2/;
 K /1..1/: XV;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = -10 * XV( 1);
0.01 * X( 1, 1) - 10 * XV( 1) = 9.0100000000000008E-05;
0.001 * X( 2, 1) = 5.2600000000000005E-06;
9.9999999999999995E-07 * X( 2, 2) - 0.001 * XV( 1) = 1.1800000000000001E-09;
-0.11 * XV( 1) <= 8.1999999999999994E-06;
@FOR( L: @FREE( X));
@FREE( XV( 1));
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          4    UNKNOWN         0.000         0.000
          4  UNBOUNDED        -0.037         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== a least eigenvalue with a cap that never binds: the cap is no size of the answer (numpy's eigvalsh: 1.3003718517e-4 for each cap; a cap of 1E4 once passed 1.360016e-4, whose matrix is not semidefinite)
--- input
SET TERSEO 1
MODEL:
SETS: N/1..3/; L(N, N) | &1 #GE# &2: M, C; ENDSETS
DATA: C = 2E-4 1E-4 3E-4 0 1E-4 5E-4; ENDDATA
MAX = T;
@FOR( L( I, J): M( I, J) = C( I, J) - @IF( I #EQ# J, T, 0); @FREE( M( I, J)));
@FREE( T);
[CAPT] T <= 1E4;
@POSD( M);
END
GO
ALTER ALL '1E4'1E6'
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         14    UNKNOWN         0.000         0.000
         52    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.1300372E-03
  Infeasibilities:                             0.0000000
  Total solver iterations:                            52
  Elapsed runtime seconds:                          0.02
  Model is convex SDP.
 
:  
6][CAPT] T <= 1E6;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         14    UNKNOWN         0.000         0.000
         48    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.1300372E-03
  Infeasibilities:                             0.0000000
  Total solver iterations:                            48
  Elapsed runtime seconds:                          0.01
  Model is convex SDP.
 
: 
