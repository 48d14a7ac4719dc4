# Fits whose optimum is 0, with their objectives weighted far from 1: the claim must be
# the optimum 0 in the model's own units, not the rounding of the weighted terms that
# cancel (once claimed 1.286e-4 and 0.0578 for the first, 358 for the second).
=== a 2 x 2 matrix with unit diagonal and its corner fitted to 0.3, weighted 1E6 and 1E13
# By hand: M21 = 0.3 gives [[1, 0.3], [0.3, 1]], eigenvalues 0.7 and 1.3, so the
# square reaches its least value 0 there.
--- input
TERSE
MODEL:
SETS:
 V /1..2/;
 L( V, V) | &2 #LE# &1: M;
ENDSETS
MIN = 1E6 * ( M( 2, 1) - 0.3) ^ 2;
M( 1, 1) = 1;
M( 2, 2) = 1;
@FREE( M( 2, 1));
@POSD( M);
END
GO
SOLUTION M
MODEL:
SETS:
 V /1..2/;
 L( V, V) | &2 #LE# &1: M;
ENDSETS
MIN = 1E13 * ( M( 2, 1) - 0.3) ^ 2;
M( 1, 1) = 1;
M( 2, 2) = 1;
@FREE( M( 2, 1));
@POSD( M);
END
GO
SOLUTION M
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         14    UNKNOWN         0.000         0.000
         26    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            26
  Elapsed runtime seconds:                          0.18
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            26
  Elapsed runtime seconds:                          0.18
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                M( 1, 1)        1.000000           0.0000000
                                M( 2, 1)       0.3000000           0.0000000
                                M( 2, 2)        1.000000           0.0000000
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         14    UNKNOWN         0.000         0.000
         26    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            26
  Elapsed runtime seconds:                          0.17
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            26
  Elapsed runtime seconds:                          0.17
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                M( 1, 1)        1.000000           0.0000000
                                M( 2, 1)       0.3000000           0.0000000
                                M( 2, 2)        1.000000           0.0000000
 
: 
=== a 6 x 6 nearest correlation matrix to a correlation matrix, weighted 1E13
# C's eigenvalues (numpy): 0.0222, 0.2037, 0.6911, 0.8743, 2.0223, 2.1865, all
# positive, so X = C is feasible and the weighted sum of squares is at its least, 0.
--- input
TERSE
MODEL:
SETS:
 N /1..6/;
 L( N, N) | &1 #GE# &2: X, C;
ENDSETS
DATA:
 C = 1.0 0.2087 1.0 0.0653 -0.8071 1.0 0.1341 -0.2437 0.4166 1.0 0.2699 0.3117 -0.0204
     0.5746 1.0 0.3249 0.1183 -0.2913 0.5021 0.4123 1.0;
ENDDATA
MIN = 1E13 * @SUM( L( I, J) | I #GT# J: ( X( I, J) - C( I, J)) ^ 2);
@FOR( N( I): X( I, I) = 1);
@FOR( L: @FREE( X));
@POSD( X);
END
GO
SOLUTION X
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         17    UNKNOWN         0.000         0.000
         31    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            31
  Elapsed runtime seconds:                          0.17
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            31
  Elapsed runtime seconds:                          0.17
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                X( 1, 1)        1.000000           0.0000000
                                X( 2, 1)       0.2087000           0.0000000
                                X( 2, 2)        1.000000           0.0000000
                                X( 3, 1)       0.6530000E-01       0.0000000
                                X( 3, 2)      -0.8071000           0.0000000
                                X( 3, 3)        1.000000           0.0000000
                                X( 4, 1)       0.1341000           0.0000000
                                X( 4, 2)      -0.2437000           0.0000000
                                X( 4, 3)       0.4166000           0.0000000
                                X( 4, 4)        1.000000           0.0000000
                                X( 5, 1)       0.2699000           0.0000000
                                X( 5, 2)       0.3117000           0.0000000
                                X( 5, 3)      -0.2040000E-01       0.0000000
                                X( 5, 4)       0.5746000           0.0000000
                                X( 5, 5)        1.000000           0.0000000
                                X( 6, 1)       0.3249000           0.0000000
                                X( 6, 2)       0.1183000           0.0000000
                                X( 6, 3)      -0.2913000           0.0000000
                                X( 6, 4)       0.5021000           0.0000000
                                X( 6, 5)       0.4123000           0.0000000
                                X( 6, 6)        1.000000           0.0000000
 
: 
