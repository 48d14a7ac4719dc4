# Models unbounded only along a ray that moves several columns at once, beside bounded
# nonlinear terms: the global search (GLOBAL 1) and the local solver (GLOBAL 0) prove
# them unbounded; rays that an equality or a row blocks, and models whose integer
# columns must move by whole steps. Each answer is worked by hand in its model; the
# linear parts with the bounded column W fixed are LPs whose rays glpsol confirms
# ("LP HAS UNBOUNDED PRIMAL SOLUTION" for max x + y st x - y <= 1, y - x <= 1, x and y
# free; for max x + y st 2 x - 3 y = 1, x and y free; and for max x + y + z st
# 0.1 x + 0.2 y - 0.3 z = 0).
=== two free columns that only move together: unbounded, globally and locally
--- input
MODEL:
! X and Y may each move only with the other: X - Y stays in [-1, 1]. Along (1, 1)
  from any point (X, Y, W) of the model both rows keep their values and the objective
  rises by 2 a step, while SIN( W) stays in [-1, 1]: no optimum;
MAX = X + Y + @SIN( W);
X - Y <= 1;
Y - X <= 1;
@BND( 0, W, 3);
@FREE( X); @FREE( Y);
END
SET TERSEO 2
SET GLOBAL 1
GO
SET GLOBAL 0
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             1             0
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== a column read in a product with a bounded column moves too
--- input
MODEL:
! W X >= 1 with W in [0, 3] needs W > 0, and held at such a W the row grows along
  (X, Y) = (1, 1), which keeps the other rows: X + Y rises by 2 a step;
MAX = X + Y + @SIN( W);
X - Y <= 1;
Y - X <= 1;
W * X >= 1;
@BND( 0, W, 3);
END
SET TERSEO 2
SET GLOBAL 1
GO
SET GLOBAL 0
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             1             0
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== an equality the ray keeps exactly, with thirds and tenths
--- input
MODEL:
! X / 3 - Y / 3 rates 1/3 - 1/3 = 0 along (1, 1): the equality holds all along the
  ray (X = Y + 0.3 COS( W) from X = 0.3, Y = 0, W = 0), and X + Y rises without end;
MAX = X + Y + @COS( W);
X / 3 - Y / 3 = 0.1 * @COS( W);
@BND( 0, W, 3);
END
SET TERSEO 2
SET GLOBAL 1
GO
SET GLOBAL 0
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             1             0
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== an equality whose tenths no simple direction keeps exactly
--- input
MODEL:
! In doubles 0.1 + 0.2 is not 0.3, so (1, 1, 1) leaves this equality by 2^-55 a step,
  but the exact direction (1, 1, (0.1 + 0.2) / 0.3) of the doubles keeps it, and the
  objective rises by about 3 a step: unbounded (in decimals along (1, 1, 1) too);
MAX = X + Y + Z + @SIN( W);
0.1 * X + 0.2 * Y = 0.3 * Z + 0.01 * @SIN( W);
@BND( 0, W, 3);
END
SET TERSEO 2
SET GLOBAL 1
GO
SET GLOBAL 0
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             1             0
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== an equality that blocks the ray: bounded, optimum 5 at W = 0
--- input
MODEL:
! X + Y = 5 - W, so the objective is 5 - W + SIN( W), whose derivative -1 + COS( W)
  is at most 0: the maximum over [0, 3] is 5 at W = 0 (X, Y = 2.5 each, or any pair
  with X - Y in [-1, 1]);
MAX = X + Y + @SIN( W);
X - Y <= 1;
Y - X <= 1;
X + Y + W = 5;
@BND( 0, W, 3);
END
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              5.000000
  Objective bound:                              5.000038
  Infeasibilities:                             0.0000000
  Extended solver steps:                              14
  Total solver iterations:                           146
  Elapsed runtime seconds:                          0.11
 
                                Variable           Value        Reduced Cost
                                       X        2.499716           0.0000000
                                       Y        2.499716           0.0000000
                                       W       0.5684001E-03       0.1606565E-06
 
                                     Row    Slack or Surplus      Dual Price
                                       1        5.000000            1.000000
                                       2        1.000000           0.0000000
                                       3       0.9999997           0.0000000
                                       4       0.0000000            1.000000
 
: 
=== a row that blocks the ray: bounded, optimum 13 + SIN( 3) = 13.14112
--- input
MODEL:
! X + Y <= 10 + W bounds the objective by 10 + W + SIN( W), increasing on [0, 3]
  (derivative 1 + COS( W) >= 0): 13 + SIN( 3) = 13.14112 at W = 3, X + Y = 13;
MAX = X + Y + @SIN( W);
X - Y <= 1;
Y - X <= 1;
X + Y <= 10 + W;
@BND( 0, W, 3);
END
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              13.14112
  Objective bound:                              13.14112
  Infeasibilities:                             0.0000000
  Extended solver steps:                               4
  Total solver iterations:                            70
  Elapsed runtime seconds:                          0.10
 
                                Variable           Value        Reduced Cost
                                       X        6.500000           0.0000000
                                       Y        6.500000           0.0000000
                                       W        3.000000          -0.1000750E-01
 
                                     Row    Slack or Surplus      Dual Price
                                       1        13.14112            1.000000
                                       2        1.000000           0.0000000
                                       3        1.000000           0.0000000
                                       4       0.0000000            1.000000
 
: 
=== integer columns moving by whole steps along the ray (3, 2)
--- input
MODEL:
! 2 X - 3 Y = 1 holds at (X, Y) = (2, 1) and along (3, 2): 2 * 3 - 3 * 2 = 0, and
  X = 2 + 3 k, Y = 1 + 2 k are whole for every whole k, the objective rising by 5 a
  step;
MAX = X + Y + @SIN( W);
2 * X - 3 * Y = 1;
@BND( 0, W, 3);
@GIN( X); @GIN( Y);
END
SET TERSEO 2
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== a row whose rate along the ray is 1e-10: bounded, not unbounded
--- input
MODEL:
! Along (1, 1) the second row grows by 1 - 0.9999999999 = 1e-10 a step: it ends the
  ray at X = 2 / 1e-10 = 2E10, where X + Y = 4E10 - 1. No other direction raises
  X + Y: the model is bounded (within the 1e-6 tolerance of the rows, magnified by
  1e10, the point found lies near 2E10, its digits the tolerance's), and never
  "unbounded": the terse output prints nothing for a solve that found a point;
MAX = X + Y + @SIN( W);
X - Y <= 1;
Y - 0.9999999999 * X <= 1;
@BND( 0, W, 3);
END
SET TERSEO 2
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: : 
=== the local solver with an integer column that must move too: unbounded
--- input
MODEL:
! (X1, X2, X3) = (-2, 0, -1.5) holds every row (SIN( -1.5) = -0.997): -6 <= -4,
  -4 + 0 - 0.997 <= -4 and -2 >= -9. Along (X1, X2) = (-1, 1) the rows change by -3,
  -2 + 1 = -1 and -1 + 3 = 2 a step, each towards its side, X1 stays whole, and the
  objective falls by 2 a step: unbounded;
MIN = -2 * X2 + @SIN( X3);
3 * X1 <= -4;
2 * X1 + X2 + @SIN( X3) <= -4;
X1 + 3 * X2 >= -9;
@FREE( X1); @GIN( X1);
@FREE( X2);
@BND( -2, X3, -1);
END
SET TERSEO 2
SET GLOBAL 0
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== an objective that falls slowly along one column: -log x and -sqrt x have no lower end
--- input
MODEL:
! x >= 1 holds for every x past 1, and -log x falls below any number (-log x < -k for
  x > e^k): unbounded, though the local solver stops near x = 1.5e9, where the gradient
  -1/x is under its tolerance. Likewise -sqrt y over y >= 0 in the second model;
MIN = -@LOG(X);
X >= 1;
END
SET TERSEO 1
SET GLOBAL 1
GO
SET GLOBAL 0
GO
MODEL:
MIN = -@SQRT(Y);
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         31       1       0  UNBOUNDED       -55.553   -1.000e+307
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
:  
   Parameter        Old Value     New Value
    GLOBAL             1             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         31       1       0  UNBOUNDED       -55.553   -1.000e+307
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         39       1       0  UNBOUNDED    -5.087e+16   -1.000e+307
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== bounded look-alikes of the slow fall: 1/x has no least value, and a row holds x back
--- input
MODEL:
! 1/x over x >= 1 falls towards 0 and never below it: bounded, no ray;
MIN = 1/X;
X >= 1;
END
SET TERSEO 1
SET GLOBAL 1
GO
MODEL:
! x <= y + 3 makes -log x + y^2 >= -log(y + 3) + y^2, which grows without end in y:
  the objective is bounded below: at x = y + 3, 2y(y + 3) = 1 gives y = 0.158 and
  -log 3.158 + 0.025 = -1.125;
MIN = -@LOG(X) + Y^2;
X - Y <= 3;
@FREE(Y);
END
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        132       1       0   FEASIBLE         0.000   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                           132
  Elapsed runtime seconds:                          0.55
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          8       1       0    OPTIMAL        -1.125        -1.125
 
  Global optimal solution found.
  Objective value:                             -1.124975
  Objective bound:                             -1.124975
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.04
 
: 
