# Integer semidefinite models whose relaxations run off along a straight ray without a
# proof of their own: a diagonal entry in no row whose cost falls proves the ray by the
# signs of the data, and the first whole point of the model then proves "Unbounded".
# Beside them, an integer model whose optimum the root's point reaches once a column only
# a slack row reads is set whole, and the iteration limit over a whole solve.
=== a diagonal entry in no row, its cost -2.4e-4 under MIN (plain units): unbounded
# By hand: X(1, 1) is in no row and costs -0.000243 under MIN; at Y1 = 0, X = diag(0, 0,
# 1.5300808 / 0.93) R1 holds and X is semidefinite, and X + t e1 e1' holds it for every
# t >= 0 while the objective falls: a ray through a whole point.
--- input
MODEL:
SETS:
 VX /1..3/;
 LX( VX, VX) | &2 #LE# &1: X;
ENDSETS
MIN = + 1.3600000000000001 * Y1 + 0.42999999999999999 * X( 3, 3) - 0.070000000000000007 * X( 2, 2) + 0.84999999999999998 * X( 3, 1) - 0.00024287118078070906 * X( 1, 1);
[R1] - 0.93000000000000005 * X( 3, 3) + 2.04 * X( 2, 2) - 5.3200000000000003 * X( 3, 1) + 2.1000000000000001 * X( 3, 2) - 1.9199999999999999 * Y1 = -1.5300808021530283;
@FREE( X( 2, 1));
@FREE( X( 2, 2));
@FREE( X( 3, 3));
@GIN( Y1);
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
 
      Iters   Steps  Active     Status     Objective         Bound
          9       2       0    UNKNOWN     1.000e+30    -1.000e+30
       1705      13      11  UNBOUNDED   1579822.335   -1.000e+307
 
 Running dual solver...
 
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
@GIN( Y1);
@POSD( X);

END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          7       2       0    UNKNOWN     1.000e+30    -1.000e+30
        104       2       0  UNBOUNDED     10236.306   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== a diagonal entry in no row, the matrix's diagonal spread over 1e-3 to 1e3: unbounded
# By hand: X(3, 3) is in no row and costs -17.79 under MIN; at X11 = X33 = 1,
# X31 = -1e-4, the rest 0, Y1 = 2 (R1: 0.255 <= 2.212, R2: -7.74 >= -9.179, R3: 11.968 >=
# 11.857; eigenvalues 0, 0.9999, 1.0001) the point holds, and X + t e3 e3' keeps it while
# the objective falls.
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
@GIN( Y1);
@POSD( X);

END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          7       2       0    UNKNOWN     1.000e+30    -1.000e+30
        364       2       0  UNBOUNDED    -92973.663   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== a diagonal entry in no row gains 6.5e-6 under MAX beside entries of 1e6: unbounded
# By hand: X(1, 1) is in no row; at X = 0, Y1 = 0 R1 reads 0 >= -5.41, and X + t e1 e1'
# keeps it while the objective rises by 6.5e-6 t.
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
@GIN( Y1);
@POSD( X);

END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          5       2       0    UNKNOWN     1.000e+30    -1.000e+30
        784       3       1  UNBOUNDED       129.840   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== the same ray carried by a column an equality ties to the entry: unbounded
# By hand: Z = X(1, 1) by R9, so X + t e1 e1' with Z + t keeps R1 and R9 while the
# objective rises by 6.5e-6 t, from X = 0, Z = 0, Y1 = 0. Neither column alone is a ray
# (both are in the equality R9).
--- input
MODEL:
SETS:
 VX /1..2/;
 LX( VX, VX) | &2 #LE# &1: X;
ENDSETS
MAX = - 219.9924348387778 * X( 2, 1) + 665214.11346302403 * X( 2, 2) + 3.5699999999999998 * Y1 + 6.4774699011592543E-06 * Z;
[R9] Z - X( 1, 1) = 0;
[R1] - 0.20000000000000001 * Y1 - 1271559.7213098516 * X( 2, 2) >= -5.4106106227637234;
@FREE( X( 1, 1));
@FREE( X( 2, 1));
@FREE( X( 2, 2));
@BND( -5, Y1, 5);
@GIN( Y1);
@POSD( X);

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
 
      Iters   Steps  Active     Status     Objective         Bound
          6       2       0    UNKNOWN     1.000e+30    -1.000e+30
        902       6       4  UNBOUNDED         4.211   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== a whole column that only a slack row reads is set whole at the root: the optimum claimed
# The optimum 0.366838635442 by enumeration of Y2 in -5..5 with cvxopt for each; Y1 is in
# no row. The relaxation's optimum leaves Y2 at -3.95 where R2 is slack: Y2 = -4 keeps R2,
# and the root's point is then whole at the relaxation's optimum.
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
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         19       2       0    UNKNOWN     1.000e+30    -1.000e+30
        186       2       0    OPTIMAL         0.367         0.367
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.3668386
  Objective bound:                             0.3668386
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                           186
  Elapsed runtime seconds:                          1.60
  Model is convex SDP.
 
: 
=== the caller's iteration limit counts every run of the solve
# ITRLIM 20: the solve ends at the limit after 20 iterations in all, with message 109,
# and keeps the whole point 0.3668387 the root's first run reached at iteration 19 (the
# optimum 0.366838635442 by enumeration of Y2 with cvxopt), not the cut run's point.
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
  Elapsed runtime seconds:                          0.19
  Model is convex SDP.
 
: 
