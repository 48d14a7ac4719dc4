# Continuous semidefinite models that ended without an answer: an optimum whose bound from
# the multipliers priced a multiplier's rounding below the cone at a trace of no bound,
# straight rays that the data's signs prove (a diagonal entry in no row whose cost falls)
# with a point of the rows, and the iteration limit spent after a run had found a point.
=== two matrices beside a convex quadratic row, the optimum approached as X11 grows: claimed
# cvxopt's conelp (the quadratic row Q1 as a second-order cone, gap 1.3e-11): -6.80830372155,
# Y = 1.5444 with Q1 active; X22 falls to 0 and X11 grows as X21^2 / X22 toward it. The
# bound from the answer's multipliers must not price X's multiplier, an eigenvalue of
# -3e-28 below the cone, by a trace that no row bounds (X11 is in no row).
--- input
MODEL:
SETS:
 VX /1..2/;
 LX( VX, VX) | &2 #LE# &1: X;
 VZ /1..3/;
 LZ( VZ, VZ) | &2 #LE# &1: Z;
ENDSETS
MIN = + 2.6200000000000001 * Z( 3, 2) - 0.53000000000000003 * Z( 1, 1) - 0.54000000000000004 * Z( 3, 1) - 1.6299999999999999 * Z( 2, 2) - 1.3300000000000001 * Y;
[R1] - 0.93000000000000005 * X( 2, 1) - 0.58999999999999997 * Z( 3, 2) + 3.0099999999999998 * Z( 3, 3) >= 1.3017132536538421;
[R2] - 1.23 * Y + 3.46 * Z( 3, 2) + 4.8200000000000003 * X( 2, 2) <= 0.46880453783482223;
[R4] + 1 * Z( 1, 1) + 1 * Z( 2, 2) + 1 * Z( 3, 3) <= 3.3315988588659855;
[Q1] 1 * ( + 1 * Y - 0.67000000000000004) ^ 2 + 1 * ( + 1 * X( 2, 1) + 0.13) ^ 2 <= 0.78147479937354702;
@POSD( X);
@POSD( Z);

END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         18    UNKNOWN         0.000         0.000
         18    OPTIMAL        -6.808         0.000
 
  Global optimal solution found.
  Objective value:                             -6.808304
  Infeasibilities:                             0.0000000
  Total solver iterations:                            18
  Elapsed runtime seconds:                          0.21
  Model is convex SDP.
 
: 
=== a diagonal entry in no row gains 6.5e-6 under MAX beside a row of 1.3e6 (spread): unbounded
# By hand: X(1, 1) is in no row; X = 0, Y1 = 0 holds R1 (0 >= -5.41) and the cone, and
# X + t e1 e1' keeps both while the objective rises by 6.48e-6 t.
--- input
MODEL:
SETS:
 VX /1..2/;
 LX( VX, VX) | &2 #LE# &1: X;
ENDSETS
MAX = - 219.9924348387778 * X( 2, 1) + 665214.11346302403 * X( 2, 2) + 3.5699999999999998 * Y1 + 6.4774699011592543E-06 * X( 1, 1);
[R1] - 0.20000000000000001 * Y1 - 1271559.7213098516 * X( 2, 2) >= -5.4106106227637234;
@FREE( X( 1, 1));
@FREE( X( 2, 1));
@FREE( X( 2, 2));
@BND( -5, Y1, 5);
@POSD( X);

END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         11    UNKNOWN         0.000         0.000
        343  UNBOUNDED     1.319e+08         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== a diagonal entry in no row gains 2.9e-5 under MAX beside rows of ordinary size: unbounded
# By hand: X(2, 2) is in no row; at X = diag(2.1316, 0, 0, 0, 0), Y1 = 0 (R1: -4.22 * 2.1316 =
# -8.9955, R2 and R3 at 0 below their positive sides) X is semidefinite, and X + t e2 e2'
# keeps every row while the objective rises by 2.9e-5 t.
--- input
MODEL:
SETS:
 VX /1..5/;
 LX( VX, VX) | &2 #LE# &1: X;
ENDSETS
MAX = + 0.69999999999999996 * X( 5, 4) - 1.3100000000000001 * X( 3, 1) - 1.27 * X( 4, 2) + 1.6200000000000001 * X( 4, 4) + 2.9214099679079628E-05 * X( 2, 2);
[R1] - 4.2199999999999998 * X( 1, 1) - 0.60999999999999999 * X( 4, 4) = -8.9955346178641662;
[R2] - 2.96 * X( 5, 1) - 2.0699999999999998 * X( 3, 2) <= 0.99251611095743175;
[R3] - 1.8400000000000001 * X( 4, 2) + 1.6399999999999999 * X( 3, 2) + 1.29 * X( 3, 1) + 5.1200000000000001 * X( 5, 5) + 1.6399999999999999 * X( 5, 1) <= 7.7023142916524963;
@FREE( X( 1, 1));
@FREE( X( 2, 1));
@FREE( X( 2, 2));
@FREE( X( 3, 1));
@FREE( X( 3, 2));
@FREE( X( 3, 3));
@FREE( X( 4, 1));
@FREE( X( 4, 2));
@FREE( X( 4, 3));
@FREE( X( 4, 4));
@FREE( X( 5, 1));
@FREE( X( 5, 2));
@FREE( X( 5, 3));
@FREE( X( 5, 4));
@FREE( X( 5, 5));
@BND( -5, Y1, 5);
@POSD( X);

END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          7    UNKNOWN         0.000         0.000
        157  UNBOUNDED     10236.306         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== a diagonal entry in no row costs -17.8 under MIN beside rows of 2.5e3 (spread): unbounded
# By hand: X(3, 3) is in no row and its cost falls; X = 0 with Y1 = 2.1 holds R1 (0 <= 2.21),
# R2 (-8.127 >= -9.179) and R3 (12.432 >= 11.857): a point, and X + t e3 e3' a ray.
--- input
MODEL:
SETS:
 VX /1..3/;
 LX( VX, VX) | &2 #LE# &1: X;
ENDSETS
MIN = - 17.786891567112587 * X( 3, 3) + 401.37078819219698 * X( 1, 1) + 0.08885678399487125 * X( 2, 1) + 642.20631118805852 * X( 3, 1);
[R1] - 2549.5590554165924 * X( 3, 1) + 2.0847409916239017 * X( 3, 2) <= 2.2121239608134156;
[R2] - 2.5546325398525487 * X( 2, 1) + 2.8714357054442416 * X( 3, 2) - 3.8700000000000001 * Y1 >= -9.1786623007257369;
[R3] - 1277.9905592642365 * X( 3, 1) + 3.6777977871100909 * X( 3, 2) + 5.9199999999999999 * Y1 >= 11.856635222889805;
@FREE( X( 1, 1));
@FREE( X( 2, 1));
@FREE( X( 2, 2));
@FREE( X( 3, 1));
@FREE( X( 3, 2));
@FREE( X( 3, 3));
@BND( -5, Y1, 5);
@POSD( X);

END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          7    UNKNOWN         0.000         0.000
        190  UNBOUNDED  -1827443.880         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== the iteration limit spent by a second run keeps the first run's point
# cvxopt's conelp (the square as a second-order cone, tolerance 1e-9): 0.366838635156,
# 1e-10: 0.36683863546. With ITRLIM 20 the first run reaches a point within 1e-7 of it at
# iteration 19 and the next run is cut after one: message 109 with that point, not the
# cut run's point that holds no row.
--- input
MODEL:
SETS:
 VX /1..4/;
 LX( VX, VX) | &2 #LE# &1: X;
ENDSETS
MIN = - 1.2 * X( 4, 2) - 1.4399999999999999 * X( 2, 1) + 0.02 * X( 3, 2) + 2.71 * X( 2, 2) + 0.5 * ( + 1 * X( 3, 1) - 4.5300000000000002) ^ 2;
[R1] - 0.55000000000000004 * X( 2, 1) + 0.53000000000000003 * X( 3, 3) >= -0.089733865475219166;
[R2] - 3.6400000000000001 * X( 1, 1) + 2.4399999999999999 * Y2 + 5.3099999999999996 * X( 3, 3) + 4.0499999999999998 * X( 4, 1) - 0.37 * X( 3, 1) <= -3.5579062269569715;
[R3] + 1 * X( 1, 1) + 1 * X( 2, 2) + 1 * X( 3, 3) + 1 * X( 4, 4) <= 6.3470360510357882;
@FREE( X( 1, 1));
@FREE( X( 2, 1));
@FREE( X( 2, 2));
@FREE( X( 3, 1));
@FREE( X( 3, 2));
@FREE( X( 3, 3));
@FREE( X( 4, 1));
@FREE( X( 4, 2));
@FREE( X( 4, 3));
@FREE( X( 4, 4));
@BND( -5, Y1, 5);
@BND( -5, Y2, 5);
@POSD( X);

END
TERSE
SET ITRLIM 20
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    ITRLIM             0            20
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         19    UNKNOWN         0.000         0.000
         20   FEASIBLE         0.367         0.000
 
 
 [Error Code:  109]
 
  The solver iteration limit was exceeded.
 
  Feasible solution found.
  Objective value:                             0.3668387
  Infeasibilities:                             0.0000000
  Total solver iterations:                            20
  Elapsed runtime seconds:                          0.17
  Model is convex SDP.
 
: 
=== the iteration limit spent inside an integer search keeps the root's whole point
# The same model with Y2 whole: cvxopt's optimum of the relaxation (above) puts Y2 at a
# whole value, so 0.3668386 is the integer model's optimum too (enumeration of Y2 in
# -5..5 with cvxopt: 0.366838635442). The root's first run reaches it at iteration 19.
--- input
MODEL:
SETS:
 VX /1..4/;
 LX( VX, VX) | &2 #LE# &1: X;
ENDSETS
MIN = - 1.2 * X( 4, 2) - 1.4399999999999999 * X( 2, 1) + 0.02 * X( 3, 2) + 2.71 * X( 2, 2) + 0.5 * ( + 1 * X( 3, 1) - 4.5300000000000002) ^ 2;
[R1] - 0.55000000000000004 * X( 2, 1) + 0.53000000000000003 * X( 3, 3) >= -0.089733865475219166;
[R2] - 3.6400000000000001 * X( 1, 1) + 2.4399999999999999 * Y2 + 5.3099999999999996 * X( 3, 3) + 4.0499999999999998 * X( 4, 1) - 0.37 * X( 3, 1) <= -3.5579062269569715;
[R3] + 1 * X( 1, 1) + 1 * X( 2, 2) + 1 * X( 3, 3) + 1 * X( 4, 4) <= 6.3470360510357882;
@FREE( X( 1, 1));
@FREE( X( 2, 1));
@FREE( X( 2, 2));
@FREE( X( 3, 1));
@FREE( X( 3, 2));
@FREE( X( 3, 3));
@FREE( X( 4, 1));
@FREE( X( 4, 2));
@FREE( X( 4, 3));
@FREE( X( 4, 4));
@BND( -5, Y1, 5);
@GIN( Y1);
@BND( -5, Y2, 5);
@GIN( Y2);
@POSD( X);

END
TERSE
SET ITRLIM 20
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    ITRLIM             0            20
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         19       2       0    UNKNOWN     1.000e+30    -1.000e+30
         20       2       0   FEASIBLE         0.367   -1.000e+307
 
 
 [Error Code:  109]
 
  The solver iteration limit was exceeded.
 
 Running dual solver...
  Feasible solution found.
  Objective value:                             0.3668387
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            20
  Elapsed runtime seconds:                          0.27
  Model is convex SDP.
 
: 
