# Semidefinite models without an interior point: a diagonal entry held at 0 forces its
# row and column to 0, and the answers are those of the smaller matrix.
=== a 3 x 3 matrix whose first diagonal entry a row holds at 0
# By hand: M11 = 0 forces M21 = M31 = 0, so the objective is M32 with M22 = 3, M33 = 6:
# M32^2 <= 18, the maximum 3 sqrt(2) = 4.2426407 (once claimed 4.2426444, above it).
--- input
TERSE
MODEL:
SETS:
 N /1..3/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MAX = M( 3, 2) - M( 2, 1) - M( 3, 1);
M( 1, 1) = 0; M( 2, 2) = 3; M( 3, 3) = 2 * 3;
@FOR( L: @FREE( M));
@POSD( M);
END
GO
SOLU M
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         11    UNKNOWN         0.000         0.000
         11    OPTIMAL         4.243         0.000
 
  Global optimal solution found.
  Objective value:                              4.242641
  Infeasibilities:                             0.0000000
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.05
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                              4.242641
  Infeasibilities:                             0.0000000
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.05
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                M( 1, 1)       0.0000000           0.0000000
                                M( 2, 1)       0.0000000            1.000000
                                M( 2, 2)        3.000000           0.0000000
                                M( 3, 1)       0.0000000            1.000000
                                M( 3, 2)        4.242641           0.0000000
                                M( 3, 3)        6.000000           0.0000000
 
: 
=== a 2 x 2 matrix with a large cost on an entry its zero diagonal forces to 0
# By hand: M11 = 0 forces M21 = 0, M22 >= 0, so the least of M22 + 1E8 M21 is 0 at
# M = 0 (once claimed 1236.146, then 5.1e-5): the point at the objective's floor.
--- input
TERSE
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = M( 2, 2) + 1E8 * M( 2, 1);
[R1] M( 1, 1) = 0;
[R2] M( 2, 2) <= 1E9;
@FOR( L: @FREE( M));
@POSD( M);
END
GO
SOLU M
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         13    UNKNOWN         0.000         0.000
         13    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.03
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.03
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                M( 1, 1)       0.0000000           0.0000000
                                M( 2, 1)       0.0000000           0.1000000E+09
                                M( 2, 2)       0.0000000           0.0000000
 
: 
=== a zero diagonal held by its bounds and a row of two diagonal entries
# By hand: @BND holds M22 at 0 and R1 (M11 + 2 M33 = 0, each >= 0) holds M11 = M33 = 0,
# so every entry but M44 is 0; R2 then gives M44 = 2 and the objective is 5 M44 = 10.
--- input
TERSE
MODEL:
SETS:
 N /1..4/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = 5 * M( 4, 4) - 1E6 * M( 2, 1) + 1E3 * M( 4, 3) - 7 * M( 4, 1);
[R1] M( 1, 1) + 2 * M( 3, 3) = 0;
[R2] M( 4, 4) + M( 4, 2) + M( 3, 1) = 2;
@FOR( L: @FREE( M));
@BND( 0, M( 2, 2), 0);
@POSD( M);
END
GO
SOLU M
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              10.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                              10.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                M( 1, 1)       0.0000000           0.0000000
                                M( 2, 1)       0.0000000           -1000000.
                                M( 2, 2)       0.0000000           0.0000000
                                M( 3, 1)       0.0000000           0.0000000
                                M( 3, 2)       0.0000000           0.0000000
                                M( 3, 3)       0.0000000           0.0000000
                                M( 4, 1)       0.0000000           -7.000000
                                M( 4, 2)       0.0000000           0.0000000
                                M( 4, 3)       0.0000000            1000.000
                                M( 4, 4)        2.000000            5.000000
 
: 
