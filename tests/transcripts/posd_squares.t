# Semidefinite models with sums of squares in the objective or a row: the optimum's proof takes
# each square's own curvature, so a point within rounding of an optimum of 0, or of an
# optimum on the cone's boundary, is claimed rather than left without an answer.
=== the nearest correlation matrix to a correlation matrix is itself
# By hand: C (unit diagonal, off-diagonal 0.3263, 0.1264, 0.3786) is positive definite
# (its leading minors 1, 1 - 0.3263^2 = 0.8935 and det C = 0.7654 are positive), so
# X = C is feasible and the sum of squares is at its least, 0.
--- input
TERSE
MODEL:
SETS:
 N /1..3/;
 L( N, N) | &1 #GE# &2: X, C;
ENDSETS
DATA:
 C = 1 0.3263 1 0.1264 0.3786 1;
ENDDATA
MIN = @SUM( L( I, J) | I #GT# J: ( X( I, J) - C( I, J)) ^ 2);
@FOR( N( I): X( I, I) = 1);
@FOR( L: @FREE( X));
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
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
  Elapsed runtime seconds:                          0.27
  Model is convex SDP.
 
: 
=== a square pulled past the cone's boundary
# By hand: with X11 = X22 = 1 the matrix is semidefinite for -1 <= X21 <= 1, so the
# least ( X21 - 2)^2 is 1, at X21 = 1.
--- input
TERSE
MODEL:
SETS:
 V /1..2/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = ( X( 2, 1) - 2) ^ 2;
X( 1, 1) = 1; X( 2, 2) = 1;
@FOR( L: @FREE( X));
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
         12    UNKNOWN         0.000         0.000
         74    OPTIMAL         1.000         0.000
 
  Global optimal solution found.
  Objective value:                              1.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            74
  Elapsed runtime seconds:                          0.79
  Model is convex SDP.
 
: 
=== the same square written as a row beside the matrix
# By hand: Z >= ( X21 - 2)^2 with -1 <= X21 <= 1 gives the least Z = 1, at X21 = 1.
--- input
TERSE
MODEL:
SETS:
 V /1..2/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = Z;
[SQ] Z >= ( X( 2, 1) - 2) ^ 2;
X( 1, 1) = 1; X( 2, 2) = 1;
@FOR( L: @FREE( X));
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         12    UNKNOWN         0.000         0.000
         25    OPTIMAL         1.000         0.000
 
  Global optimal solution found.
  Objective value:                              1.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.39
  Model is convex SDP.
 
: 
