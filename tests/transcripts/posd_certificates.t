# Semidefinite verdicts on 2 x 2 matrices [[a X, s], [s, s]] whose entries lie far from 1:
# a verdict of no point stands on a certificate over the column's box (one bound
# proves only with the sign it allows), and a whole point is taken only where its
# rounding keeps the matrix semidefinite in its own entries. Answers by hand: the
# matrix is semidefinite when a X s >= s^2.
=== a one-sided column along a ray beside entries of 1e-6 is unbounded, not empty
# By hand: M = [[1E2 X, 1E-6], [1E-6, 1E-6]] has determinant 1E-4 X - 1E-12 > 0 for
# every X >= 1, where -1E2 X falls without end: feasible and unbounded.
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = -1E2 * X; M( 1, 1) = 1E2 * X; M( 2, 2) = 1E-6; M( 2, 1) = 1E-6; @BND( 1, X, 1E30);
@FOR( L: @FREE( M));
@POSD( M);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          4    UNKNOWN         0.000         0.000
          4  UNBOUNDED        -0.014         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== the same ray through whole points is unbounded
# By hand: as above at X = 1, 2, 3, ...
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = -1E2 * X; M( 1, 1) = 1E2 * X; M( 2, 2) = 1E-6; M( 2, 1) = 1E-6; @GIN( X);
@FOR( L: @FREE( M));
@POSD( M);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       2       0    UNKNOWN     1.000e+30    -1.000e+30
          8       4       0  UNBOUNDED      -200.000   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== a bound of 1e6 beside entries of 1e-8: the optimum at the bound, not empty
# By hand: the determinant 1E-6 X - 1E-16 is positive for X >= 1E6, so the least of
# 1E2 X is 1E8 at X = 1E6.
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = 1E2 * X; M( 1, 1) = 1E2 * X; M( 2, 2) = 1E-8; M( 2, 1) = 1E-8; @BND( 1E6, X, 1E30);
@FOR( L: @FREE( M));
@POSD( M);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          4    UNKNOWN         0.000         0.000
          4    OPTIMAL     1.000e+08         0.000
 
  Global optimal solution found.
  Objective value:                             0.1000000E+09
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.04
  Model is convex SDP.
 
: 
=== a whole column whose rounding breaks the matrix: the optimum at the next whole value
# By hand: the determinant 1E-6 X - 1E-16 >= 0 needs X >= 1E-10; the relaxation's
# X = 1E-10 is whole to the tolerance, but X = 0 leaves [[0, 1E-8], [1E-8, 1E-8]]
# indefinite: the least whole X is 1, and 1E2 X = 100.
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = 1E2 * X; M( 1, 1) = 1E2 * X; M( 2, 2) = 1E-8; M( 2, 1) = 1E-8; @FREE( X); @GIN( X);
@FOR( L: @FREE( M));
@POSD( M);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         14       2       0    UNKNOWN     1.000e+30    -1.000e+30
         37       4       0    OPTIMAL       100.000       100.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              100.0000
  Objective bound:                              100.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            37
  Elapsed runtime seconds:                          0.27
  Model is convex SDP.
 
: 
=== a box below the matrix's least value has no point
# By hand: the determinant 1E-2 X - 1E-8 >= 0 needs X >= 1E-6, above the bound 1E-12.
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = 1E4 * X; M( 1, 1) = 1E4 * X; M( 2, 2) = 1E-4; M( 2, 1) = 1E-4; @BND( 0, X, 1E-12);
@FOR( L: @FREE( M));
@POSD( M);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          5    UNKNOWN         0.000         0.000
          5 INFEASIBLE         0.000         0.000
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.3396774E-04
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.15
  Model is convex SDP.
 
: 
=== a whole column boxed below the matrix's least value has no point
# By hand: the only whole X in [0, 1E-12] is 0, where [[0, 1E-4], [1E-4, 1E-4]] is
# indefinite.
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = -1E4 * X; M( 1, 1) = 1E4 * X; M( 2, 2) = 1E-4; M( 2, 1) = 1E-4; @BND( 0, X, 1E-12); @GIN( X);
@FOR( L: @FREE( M));
@POSD( M);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               1
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.05
  Model is convex SDP.
 
: 
