# Integer convex quadratic models whose continuous columns are written in sizes from 1e-6
# to 1e6, searched in columns of size 1. Answers from outside zolma:
# - the first: the maximum -4.953419459 at X3 = -2 (cvxopt's qp at tolerances 1e-13 at
#   each of X3's 7 whole values, the best checked row by row). Each continuous solve
#   of a whole point used to end unproven, and the search "Feasible" -4.97101631.
# - the second: the maximum 11.10675922 at X2 = -1, X8 = 2 (cvxopt's qp at each of the
#   45 whole points). It used to end "Feasible" with the bound 12.148.
# - the third, by hand: along X1 + 0.01, X2 - 1, X4 + 1 (X3 held) the square's form
#   200 X1 + 2 X2 and the three rows do not change (500 * 0.01 - 2 - 3 = 0,
#   6 - 3 - 3 = 0, 3 - 3 = 0), no bound stops it, X4 moves by whole steps, and the
#   objective rises by 1.4580000001828998 + 0.371 - 1.829 = 1.83e-10 a step: unbounded.
#   It used to run past a minute.
=== a maximum over the whole values of X3 with columns of sizes 1e-6 to 1e6
--- input
SET TERSEO 1
SET PRECIS 10
SET GLOBAL 1
MODEL:
MAX = -0.5 * ( - 6.0 * X1 + 3000000.0 * X2 - 1.0 * X3 - 3e-06 * X4 + 1.0) ^ 2 + -4.491 * ( 2.0 * X1 - 1000000.0 * X2 + 2.0 * X3 - 1e-06 * X4 + 10.0) ^ 2 + 3.184 * X1 - 1592000.0 * X2 + 0.634 * X3 + 6.4e-08 * X4;
[R1] - 6.0 * X1 + 3000000.0 * X2 + 1e-06 * X4 >= 7.0;
@BND( -2.0, X1, 1E30);
@BND( -2e-06, X2, 1E30);
@BND( -2.0, X3, 4.0);
@GIN( X3);
@BND( -2000000.0, X4, 1E30);
END
GO
SOLU X3
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 3000000
    On variable: X2
         In row: R1
  Smallest coef: 1e-06
    On variable: X4
         In row: R1
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         23       1       0    OPTIMAL        -4.953        -4.953
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                          -4.953419459
  Objective bound:                          -4.953419459
  Infeasibilities:                          0.0000000000
  Extended solver steps:                               1
  Total solver iterations:                           432
  Elapsed runtime seconds:                          0.91
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                          -4.953419459
  Objective bound:                          -4.953419459
  Infeasibilities:                          0.0000000000
  Extended solver steps:                               1
  Total solver iterations:                           432
  Elapsed runtime seconds:                          0.91
  Model is convex quadratic
 
                          Variable              Value           Reduced Cost
                                X3       -2.000000000           0.0000000000
 
: 
=== a maximum over 45 whole points with columns of sizes 1e-6 to 1e6
--- input
SET TERSEO 1
SET PRECIS 10
MODEL:
MAX = -0.5 * ( - 0.03 * X1 + 3.0 * X2 + 3.0 * X3 + 3e-06 * X4 + 300.0 * X5 + 0.02 * X6 - 2.0 * X8 + 1.0) ^ 2 + -1.0 * ( - 0.02 * X1 + 2.0 * X2 - 2e-06 * X4 - 200.0 * X5 - 1e-06 * X7 - 3.0 * X8) ^ 2 + 0.013600000000000001 * X1 - 1.44 * X2 + 0.892 * X3 - 3.55e-07 * X4 + 60.5 * X5 + 0.01762 * X6 + 1.91e-06 * X7 + 1.629 * X8;
[R1] 0.02 * X1 - 1.0 * X2 + 2.0 * X3 - 1e-06 * X4 + 300.0 * X5 - 0.03 * X6 + 3e-06 * X7 - 2.0 * X8 = -9.0;
[R2] 1e-06 * X4 + 100.0 * X5 >= -3.0;
@FREE( X1);
@BND( -1.0, X2, 3.0);
@GIN( X2);
@FREE( X3);
@BND( -3000000.0, X4, 1000000.0);
@BND( -0.01, X5, 0.01);
@BND( -300.0, X6, 300.0);
@BND( -4000000.0, X7, 0);
@BND( -4.0, X8, 4.0);
@GIN( X8);
END
GO
SOLU X2
SOLU X8
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          9       1       0    OPTIMAL        11.107        11.107
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                           11.10675922
  Objective bound:                           11.10675922
  Infeasibilities:                          0.0000000000
  Extended solver steps:                              45
  Total solver iterations:                           323
  Elapsed runtime seconds:                          0.48
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                           11.10675922
  Objective bound:                           11.10675922
  Infeasibilities:                          0.0000000000
  Extended solver steps:                              45
  Total solver iterations:                           323
  Elapsed runtime seconds:                          0.48
  Model is convex quadratic
 
                          Variable              Value           Reduced Cost
                                X2       -1.000000000           0.3199998200
 
:   Global optimal solution found.
  Objective value:                           11.10675922
  Objective bound:                           11.10675922
  Infeasibilities:                          0.0000000000
  Extended solver steps:                              45
  Total solver iterations:                           323
  Elapsed runtime seconds:                          0.48
  Model is convex quadratic
 
                          Variable              Value           Reduced Cost
                                X8        2.000000000          -0.4456665467
 
: 
=== a maximum that rises without end along a ray through whole values of X4
--- input
SET TERSEO 1
SET PRECIS 10
SET GLOBAL 1
MODEL:
MAX = -2.0 * ( 200.0 * X1 + 2.0 * X2 - 2.0) ^ 2 + 145.80000001828998 * X1 - 0.371 * X2 + 0.0070799999999999995 * X3 - 1.829 * X4;
[R1] 500.0 * X1 + 2.0 * X2 - 3.0 * X4 = -1.0;
[R2] 600.0 * X1 + 3.0 * X2 - 3.0 * X4 >= -3.0;
[R3] - 3.0 * X2 - 0.03 * X3 - 3.0 * X4 >= -10.0;
@BND( -0.02, X1, 1E30);
@FREE( X2);
@BND( -200.0, X3, 1E30);
@BND( 0, X4, 1E30);
@GIN( X4);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         17       3       1  UNBOUNDED        -0.000   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
