# Nearest correlation matrices: MIN the sum of (X_ij - C_ij)^2 below the diagonal with
# X_ii = U and X semidefinite, C's entries near U. The squares and their cross terms
# are of U^2 each, the optimum far below that; the answers from cvxopt's coneqp at
# 1e-13 on the same data: 810.6556515229 (U = 1e3, 4 x 4), 35136.601461663
# (U = 1e3, second matrix).
=== a nearest correlation matrix in units of 1e3: optimum 810.6556515
--- input
SET TERSEO 1
MODEL:
SETS:
N/1..4/;
L(N, N) | &1 #GE# &2: X, C;
ENDSETS
DATA:
C =
1000.0 -518.0 1000.0 163.6 -340.9 1000.0 320.1 658.5999999999999
21.7 1000.0;
ENDDATA
MIN = @SUM( L( I, J) | I #GT# J: ( X( I, J) - C( I, J)) ^ 2);
@FOR( N( I): X( I, I) = 1000.0);
@FOR( L: @FREE( X));
@POSD( X);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         16    UNKNOWN         0.000         0.000
         46    OPTIMAL       810.656         0.000
 
  Global optimal solution found.
  Objective value:                              810.6557
  Infeasibilities:                             0.0000000
  Total solver iterations:                            46
  Elapsed runtime seconds:                          0.08
  Model is convex SDP.
 
: 
=== another in units of 1e3: optimum 35136.60146
--- input
SET TERSEO 1
MODEL:
SETS:
N/1..4/;
L(N, N) | &1 #GE# &2: X, C;
ENDSETS
DATA:
C =
1000.0 -419.3 1000.0 -413.7 -915.3 1000.0 -83.5 -120.1
19.7 1000.0;
ENDDATA
MIN = @SUM( L( I, J) | I #GT# J: ( X( I, J) - C( I, J)) ^ 2);
@FOR( N( I): X( I, I) = 1000.0);
@FOR( L: @FREE( X));
@POSD( X);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         13    UNKNOWN         0.000         0.000
        102    OPTIMAL     35136.602         0.000
 
  Global optimal solution found.
  Objective value:                              35136.60
  Infeasibilities:                             0.0000000
  Total solver iterations:                           102
  Elapsed runtime seconds:                          0.57
  Model is convex SDP.
 
: 
