# Semidefinite models without an interior point from a row v'Xv = 0 (or one that holds it
# at most 0) with v not a unit vector: X v = 0 in every feasible point, and the answers
# are those of the face X = V Y V' (V spanning v's orthogonal complement).
=== a 2 x 2 matrix on the face of v = (1, -2), its row written as at least 0
# By hand: -X11 + 4 X21 - 4 X22 >= 0 is -(v'Xv) >= 0, so X v = 0: X = y [[4, 2], [2, 1]],
# y >= 0. MAX X21 = 2 y under X11 + X22 = 5 y <= 10: y = 2, X21 = 4, X11 = 8, X22 = 2.
--- input
TERSE
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: X;
ENDSETS
MAX = X( 2, 1);
[F] - X( 1, 1) + 4 * X( 2, 1) - 4 * X( 2, 2) >= 0;
[T] X( 1, 1) + X( 2, 2) <= 10;
@FOR( L: @FREE( X));
@POSD( X);
END
GO
SOLU X
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         10    UNKNOWN         0.000         0.000
         10    OPTIMAL         4.000         0.000
 
  Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.02
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.02
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                X( 1, 1)        8.000000           0.0000000
                                X( 2, 1)        4.000000           0.0000000
                                X( 2, 2)        2.000000           0.0000000
 
: 
=== a 3 x 3 matrix on the face of v = (0, -1, 2) beside four rows
# cvxopt's conelp on Y (X = B Y B', B spanning v's complement; gap 3e-14): -6.79976999693.
# Once claimed -6.7997769 (1e-6 below it), then ended with code 2019 and no claim.
--- input
TERSE
MODEL:
SETS:
 VX /1..3/;
 LX( VX, VX) | &2 #LE# &1: X;
ENDSETS
MIN = - 1.28 * X( 1, 1) + 5.5999999999999996 * X( 2, 1) - 0.040000000000000001 * X( 3, 2) + 1.78 * X( 3, 3);
[R1] + 1 * X( 2, 2) - 4 * X( 3, 2) + 4 * X( 3, 3) = 0;
[R2] + 7.0999999999999996 * X( 2, 1) - 3.9300000000000002 * X( 2, 2) - 4.5800000000000001 * X( 3, 2) = -4.7513919535671505;
[R3] - 0.70999999999999996 * X( 3, 1) - 3.6499999999999999 * X( 1, 1) - 0.20000000000000001 * X( 2, 2) <= -1.2483228263452961;
[R4] - 8.6699999999999999 * X( 3, 1) - 4.6900000000000004 * X( 2, 2) + 2.1499999999999999 * X( 3, 3) + 1.4399999999999999 * X( 3, 2) >= -1.7343245445738948;
[R5] + 1 * X( 1, 1) + 1 * X( 2, 2) + 1 * X( 3, 3) <= 2.9995426635505686;
@FREE( X( 1, 1));
@FREE( X( 2, 1));
@FREE( X( 2, 2));
@FREE( X( 3, 1));
@FREE( X( 3, 2));
@FREE( X( 3, 3));
@POSD( X);

END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         15    UNKNOWN         0.000         0.000
         28    OPTIMAL        -6.800         0.000
 
  Global optimal solution found.
  Objective value:                             -6.799770
  Infeasibilities:                             0.0000000
  Total solver iterations:                            28
  Elapsed runtime seconds:                          0.12
  Model is convex SDP.
 
: 
=== a quadratic row (1000 Y - 0.94)^2 + (X21 + 0.37)^2 <= 0.9424904 beside two matrices
# cvxopt's conelp (gap 1.7e-11): -8.44290772097. The run's point misses the row by 1.8e-5
# (1.9e-5 of its own terms); Newton steps on Y alone (in no matrix and no equality row)
# put it back inside the row as written, and the moved point still meets the bound the
# multipliers prove: claimed at -8.44290771634 (it once ended "locally infeasible").
--- input
TERSE
MODEL:
SETS:
 VX /1..3/;
 LX( VX, VX) | &2 #LE# &1: X;
 VZ /1..3/;
 LZ( VZ, VZ) | &2 #LE# &1: Z;
ENDSETS
MIN = + 0.28000000000000003 * X( 3, 2) - 1.1799999999999999 * X( 3, 1) - 1.8200000000000001 * X( 2, 2) + 0.008199999999999999 * Z( 3, 2) + 270 * Y;
[R1] + 440 * Y - 1.8100000000000001 * X( 2, 2) - 0.045100000000000001 * Z( 2, 2) >= -5.0965432054227513;
[R2] + 0.95999999999999996 * X( 2, 2) - 2.2799999999999998 * X( 3, 1) + 3.21 * X( 1, 1) >= 3.7891657418364675;
[R3] + 0.0001 * Z( 3, 1) - 0.016799999999999999 * Z( 3, 3) + 0.69999999999999996 * X( 2, 1) = -0.77736080768215132;
[R4] + 1 * X( 1, 1) + 1 * X( 2, 2) + 1 * X( 3, 3) <= 7.6556940882076709;
[R5] + 0.01 * Z( 1, 1) + 0.01 * Z( 2, 2) + 0.01 * Z( 3, 3) <= 5.5144381704167404;
[Q1] 1 * ( + 1000 * Y - 0.93999999999999995) ^ 2 + 1 * ( + 1 * X( 2, 1) + 0.37) ^ 2 <= 0.94249041835573699;
@FREE( X( 1, 1));
@FREE( X( 2, 1));
@FREE( X( 2, 2));
@FREE( X( 3, 1));
@FREE( X( 3, 2));
@FREE( X( 3, 3));
@FREE( Z( 1, 1));
@FREE( Z( 2, 1));
@FREE( Z( 2, 2));
@FREE( Z( 3, 1));
@FREE( Z( 3, 2));
@FREE( Z( 3, 3));
@FREE( Y);
@POSD( X);
@POSD( Z);

END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         15    UNKNOWN         0.000         0.000
        362    OPTIMAL        -8.443         0.000
 
  Global optimal solution found.
  Objective value:                             -8.442908
  Infeasibilities:                             0.0000000
  Total solver iterations:                           362
  Elapsed runtime seconds:                          2.23
  Model is convex SDP.
 
: 
=== a zero diagonal beside a cost of 1E6 on the entry it forces to 0
# By hand: M11 = 0 forces M21 = 0 and M22 >= 0, so MIN M22 + 1E6 M21 is 0 at M = 0 (once
# claimed 2.5e-7): the point with the costed M22 at its floor 0 is an optimum.
--- input
TERSE
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = M( 2, 2) + 1E6 * M( 2, 1);
[R1] M( 1, 1) = 0;
[R2] M( 2, 2) <= 5E6;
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
  Elapsed runtime seconds:                          0.02
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.02
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                M( 1, 1)       0.0000000           0.0000000
                                M( 2, 1)       0.0000000            1000000.
                                M( 2, 2)       0.0000000           0.0000000
 
: 
=== a row close to v'Xv = 0 that is not of that form: no face
# By hand: X11 = 1E-12 X22 leaves X21^2 <= X11 X22 = 1E-12 X22^2, so MAX X21 under
# X22 <= 1 is 1E-6 (taking the row as X11 = 0 would force X21 = 0).
--- input
TERSE
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: X;
ENDSETS
MAX = X( 2, 1);
[F] X( 1, 1) - 1E-12 * X( 2, 2) = 0;
[T] X( 2, 2) <= 1;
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
         13    UNKNOWN         0.000         0.000
         81    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.1000000E-05
  Infeasibilities:                             0.0000000
  Total solver iterations:                            81
  Elapsed runtime seconds:                          0.40
  Model is convex SDP.
 
: 
