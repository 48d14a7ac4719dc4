# A row of one nonlinear column fixes that column before any solver runs; when the
# row is not proven strictly monotone in the column it may have other roots in the
# bounds, so the column is left to the solver, message 66 names the row, and the
# answer is no more than a local optimum (the global search, GLOBAL 1, proves it).
# A row proven strictly monotone (over the bounds) keeps its one root and its "Global optimal".
# The true answers, by hand:
# - MIN X, X^2 = 4, X in [-10, 10]: the roots are -2 and 2; the minimum is -2.
# - MIN X + Y, 3Y - 2X^2 = 7, Y = 5: X^2 = (15 - 7)/2 = 4, X = -2 or 2; minimum 5 - 2 = 3.
# - MIN X, sin X = 0.5, X in [-10, 10]: roots pi/6 + 2k pi and 5pi/6 + 2k pi; the least in
#   the box is 5pi/6 - 4pi = -19pi/6 = -9.948377 (the next below, pi/6 - 4pi = -12.04, is out).
# - MIN -X, X^3 - 3X = 0, X in [-10, 10]: roots -sqrt 3, 0, sqrt 3; the minimum is -sqrt 3 = -1.732051.
# - MIN X + Y, X^3 + e^X - 2Y = 0, Y = 5: X^3 + e^X is strictly increasing, one root of
#   X^3 + e^X = 10: X = 1.672217 (1.672217^3 = 4.676040, e^1.672217 = 5.323960), minimum 6.672217.
# - MIN X, X^2 = 4, X in [0, 10]: X^2 is increasing on [0, 10]; the one root is 2, minimum 2.
# - MIN X + Y, 1e-6 X = -2e-6, X whole in [-3, 0], Y >= X: the row fixes X = -2 (the root
#   finder converges a rounding step off -2, where the row holds exactly); minimum -4.
# - the same with 1e-15 X = 1.5e-15: the root 1.5 is no whole number, message 72 names the row.
=== a square: the two roots -2 and 2, the least is wanted
--- input
MODEL:
MIN = X;
[ROOT] X^2 = 4;
@BND( -10, X, 10);
END
SET TERSEO 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         2.000         0.000
         38  LOCAL_OPT        -2.000         0.000
 
  Local optimal solution found.
  Objective value:                             -2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            38
  Elapsed runtime seconds:                          0.11
 
:   Local optimal solution found.
  Objective value:                             -2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            38
  Elapsed runtime seconds:                          0.11
 
 
 [Error Code:   66]
 
   Warning: Total fixed rows with non-unique roots:            1
   The non-unique root row and variable pair is:
     ROOT, X
   The solution is not unique and may not be optimal.
 
 
                                Variable           Value        Reduced Cost
                                       X       -2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -2.000000           -1.000000
                                    ROOT       0.0000000           0.2500000
 
: 
=== a square through a linear row: Y = 5 gives X^2 = 4
--- input
MODEL:
MIN = X + Y;
[ROOT] 3*Y - 2*X^2 = 7;
Y = 5;
@BND( -10, X, 10);
@BND( -10, Y, 10);
END
SET TERSEO 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         7.000         0.000
         38  LOCAL_OPT         3.000         0.000
 
  Computing duals, step 1...
  Computing duals, step 2...
  Local optimal solution found.
  Objective value:                              3.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            38
  Elapsed runtime seconds:                          0.06
 
:   Local optimal solution found.
  Objective value:                              3.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            38
  Elapsed runtime seconds:                          0.06
 
 
 [Error Code:   66]
 
   Warning: Total fixed rows with non-unique roots:            1
   The non-unique root row and variable pair is:
     ROOT, X
   The solution is not unique and may not be optimal.
 
 
                                Variable           Value        Reduced Cost
                                       X       -2.000000           0.0000000
                                       Y        5.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        3.000000           -1.000000
                                    ROOT       0.0000000          -0.1250000
                                       3       0.0000000          -0.6250000
 
: 
=== a periodic function: sin X = 0.5 has six roots in the box
--- input
MODEL:
MIN = X;
[ROOT] @SIN( X) = 0.5;
@BND( -10, X, 10);
END
SET TERSEO 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         35       1       0  LOCAL_OPT        -9.948   -1.000e+307
 
  Local optimal solution found.
  Objective value:                             -9.948377
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              2
  Total solver iterations:                            35
  Elapsed runtime seconds:                          0.07
 
:   Local optimal solution found.
  Objective value:                             -9.948377
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              2
  Total solver iterations:                            35
  Elapsed runtime seconds:                          0.07
 
 
 [Error Code:   66]
 
   Warning: Total fixed rows with non-unique roots:            1
   The non-unique root row and variable pair is:
     ROOT, X
   The solution is not unique and may not be optimal.
 
 
                                Variable           Value        Reduced Cost
                                       X       -9.948377           0.1756450E-08
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -9.948377           -1.000000
                                    ROOT       0.0000000            1.154701
 
: 
=== a cubic with three roots
--- input
MODEL:
MIN = -X;
[ROOT] X^3 - 3*X = 0;
@BND( -10, X, 10);
END
SET TERSEO 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         47       1       0  LOCAL_OPT        -1.732   -1.000e+307
 
  Local optimal solution found.
  Objective value:                             -1.732051
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              2
  Total solver iterations:                            47
  Elapsed runtime seconds:                          0.10
 
:   Local optimal solution found.
  Objective value:                             -1.732051
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              2
  Total solver iterations:                            47
  Elapsed runtime seconds:                          0.11
 
 
 [Error Code:   66]
 
   Warning: Total fixed rows with non-unique roots:            1
   The non-unique root row and variable pair is:
     ROOT, X
   The solution is not unique and may not be optimal.
 
 
                                Variable           Value        Reduced Cost
                                       X        1.732051           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -1.732051           -1.000000
                                    ROOT       0.0000000           0.1666667
 
: 
=== the global search proves the least root of the square
--- input
MODEL:
MIN = X;
[ROOT] X^2 = 4;
@BND( -10, X, 10);
END
SET GLOBAL 1
SET TERSEO 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         13       1       1    OPTIMAL        -2.000        -2.000
 
  Global optimal solution found.
  Objective value:                             -2.000000
  Objective bound:                             -2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.05
 
:   Global optimal solution found.
  Objective value:                             -2.000000
  Objective bound:                             -2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.05
 
                                Variable           Value        Reduced Cost
                                       X       -2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -2.000000           -1.000000
                                    ROOT       0.0000000           0.2500000
 
: 
=== a strictly increasing row keeps its one root and stays global
--- input
MODEL:
MIN = X + Y;
[ROOT] X^3 + @EXP( X) - 2*Y = 0;
Y = 5;
@BND( -10, X, 10);
END
SET TERSEO 1
GO
SOLUTION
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
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                              6.672217
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              6.672217
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                       X        1.672217           0.0000000
                                       Y        5.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        6.672217           -1.000000
                                    ROOT       0.0000000          -0.7291410E-01
                                       3       0.0000000           -1.145828
 
: 
=== a square over bounds that hold one root: X^2 = 4 on [0, 10] has the one root 2
--- input
MODEL:
MIN = X;
[ROOT] X^2 = 4;
@BND( 0, X, 10);
END
SET TERSEO 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.04
 
:   Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.04
 
                                Variable           Value        Reduced Cost
                                       X        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2.000000           -1.000000
                                    ROOT       0.0000000          -0.2499847
 
: 
=== a row of small coefficients fixes a whole column at its exact root
--- input
MODEL:
MIN = X + Y;
[TINY] 1E-6 * X = -2E-6;
Y >= X;
@BND( -3, X, 0);
@GIN( X);
@FREE( Y);
END
SET TERSEO 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                             -4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                             -4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       X       -2.000000           0.0000000
                                       Y       -2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -4.000000           -1.000000
                                    TINY       0.0000000           -2000000.
                                       3       0.0000000           -1.000000
 
: 
=== a row of small coefficients whose root is no whole number
--- input
MODEL:
MIN = X + Y;
[TINY] 1E-15 * X = 1.5E-15;
Y >= X;
@BND( 0, X, 3);
@GIN( X);
@FREE( Y);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1
    On variable: X
         In row: 1
  Smallest coef: 1e-15
    On variable: X
         In row: TINY
 
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.03
 
: 
