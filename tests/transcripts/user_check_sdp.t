# Semidefinite models in ordinary units, with answers from outside zolma. A 2 x 2 matrix
# with M11 = a and M22 = b is PSD exactly when M21^2 <= a b: the largest M21 is sqrt(a b),
# 1000 for a = 1e-6, b = 1e12 and 6 for a = 4e-6, b = 9e6 (by hand), and DUALCO 2 asks for
# no ranges of such a model (sqrt(2e-3 * 8) = 0.1264911). The least T with T I - A PSD is
# A's largest eigenvalue: 2.5722670694723918e-06 for the 2 x 2 data of size 1e-6 here (numpy's
# eigvalsh). A portfolio's variance as the corner T of [I, L'W; (L'W)', T] with L the
# Cholesky factor of a covariance in units of 1e-4: cvxopt's QP of W'LL'W at 1e-12
# tolerances gives 5.1402081251352126e-08. MIN = -X with M11 = X, M22 = 1 over whole X falls without
# end (X = 1, 2, ... keep M PSD): unbounded. With M11 = 10 - X and rows X - Y <= 2,
# Y <= 5 over whole X, Y the optimum of -3X - Y is -26 at X = 7, Y = 5 (by hand: M11 >= 0
# is X <= 10, and X - Y <= 2 binds).
=== the largest M21 of a 2 x 2 matrix with a diagonal of 1e-6 and 1e12
--- input
MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS
MAX = M( 2, 1); M( 1, 1) = 1E-6; M( 2, 2) = 1E12;
@FOR( L: @FREE( M));
@POSD( M);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000000
    On variable: <right-hand side>
         In row: 3
  Smallest coef: 1e-06
    On variable: <right-hand side>
         In row: 2
 
 Solving...
 
      Iters     Status     Objective        Suminf
         14    UNKNOWN         0.000         0.000
         14    OPTIMAL      1000.000         0.000
 
  Global optimal solution found.
  Objective value:                              1000.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            14
  Elapsed runtime seconds:                          0.05
  Model is convex SDP.
 
: 
=== the same with a diagonal of 4e-6 and 9e6
--- input
MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS
MAX = M( 2, 1); M( 1, 1) = 4E-6; M( 2, 2) = 9E6;
@FOR( L: @FREE( M));
@POSD( M);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 9000000
    On variable: <right-hand side>
         In row: 3
  Smallest coef: 4e-06
    On variable: <right-hand side>
         In row: 2
 
 Solving...
 
      Iters     Status     Objective        Suminf
         11    UNKNOWN         0.000         0.000
        171    OPTIMAL         6.000         0.000
 
  Global optimal solution found.
  Objective value:                              6.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                           171
  Elapsed runtime seconds:                          0.69
  Model is convex SDP.
 
: 
=== an integer ray through whole values
--- input
MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS
MIN = 0 - X; M( 1, 1) = X; M( 2, 2) = 1; M( 2, 1) = 0; @GIN( X);
@FOR( L: @FREE( M));
@POSD( M);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       2       0    UNKNOWN     1.000e+30    -1.000e+30
          4       2       0  UNBOUNDED     -1457.000   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== an integer model held by its rows
--- input
MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS
MIN = 0 - 3 * X - Y; M( 1, 1) = 10 - X; M( 2, 2) = 1; M( 2, 1) = 0; @GIN( X); @GIN( Y); X - Y <= 2; Y <= 5;
@FOR( L: @FREE( M));
@POSD( M);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         16       2       0    UNKNOWN     1.000e+30    -1.000e+30
         16       2       0    OPTIMAL       -26.000       -26.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -26.00000
  Objective bound:                             -26.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.17
  Model is convex SDP.
 
: 
=== DUALCO 2 asks for no ranges of a semidefinite model
--- input
MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS
MAX = M( 2, 1); M( 1, 1) = 2E-3; M( 2, 2) = 8;
@FOR( L: @FREE( M));
@POSD( M);
END
SET TERSEO 1
SET DUALCO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         11    UNKNOWN         0.000         0.000
         94    OPTIMAL         0.126         0.000
 
  Global optimal solution found.
  Objective value:                             0.1264911
  Infeasibilities:                             0.0000000
  Total solver iterations:                            94
  Elapsed runtime seconds:                          0.45
  Model is convex SDP.
 
: 
=== the largest eigenvalue of data of size 1e-6
--- input
MODEL:
SETS: N /1..5/; L( N, N) | &2 #LE# &1: X, A; ENDSETS
DATA: A =
-1.3e-07
9.7e-07 9.5e-07
7e-08 -1.51e-06 -2.2e-07
-5.4e-07 -7.9e-07 -4.2e-07 1.04e-06
8.6e-07 -6.4e-07 -1.9e-07 3.9e-07 9e-08;
ENDDATA
MIN = T;
@FOR( L( I, J): X( I, J) = @IF( I #EQ# J, T, 0) - A( I, J));
@FOR( L: @FREE( X)); @FREE( T);
@POSD( X);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         16    UNKNOWN         0.000         0.000
         16    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.2572267E-05
  Infeasibilities:                             0.0000000
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.14
  Model is convex SDP.
 
: 
=== a portfolio's variance as a bordered matrix, covariance in units of 1e-4
--- input
MODEL:
SETS: A /1..6/: RET, W; LL( A, A): LF; K /1..7/; MM( K, K) | &2 #LE# &1: M; ENDSETS
DATA: RET = 0.11889601476818848 0.04153086982355989 0.036021203385784455 0.08125396042730307 0.024394200796138337 0.023568027877359614;
LF =
0.0005240448518454781 0.0 0.0 0.0 0.0 0.0
-6.74645801448813e-05 0.0007048282376939038 0.0 0.0 0.0 0.0
-0.00014919411011258006 0.00028927101461931776 0.0006378539323180592 0.0 0.0 0.0
0.000255376883016802 -0.00031953787130974023 -0.0003278524196061858 0.0007958970490826403 0.0 0.0
-0.00015249093442839355 0.0001024086612370107 0.00017059322440477368 -0.00017662188373556535 0.0006324506325531334 0.0
3.7077153159678995e-05 -0.00012618814020082396 -7.03251612532501e-05 4.241521619705722e-05 -6.9343516143639015e-06 0.0005451449053574993;
ENDDATA
MIN = T;
@SUM( A( I): W( I)) = 1;
@SUM( A( I): RET( I) * W( I)) >= 0.0415;
@FOR( A( I): @BND( 0, W( I), 0.6));
@FOR( MM( I, J) | I #LE# 6: M( I, J) = @IF( I #EQ# J, 1, 0));
@FOR( MM( I, J) | I #EQ# 7 #AND# J #LE# 6: M( I, J) = @SUM( A( P): LF( P, J) * W( P)));
M( 7, 7) = T;
@FOR( MM: @FREE( M));
@POSD( M);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         15    UNKNOWN         0.000         0.000
         47    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.5140208E-07
  Infeasibilities:                             0.0000000
  Total solver iterations:                            47
  Elapsed runtime seconds:                          0.57
  Model is convex SDP.
 
: 
