# Claims on convex quadratic models held to the rows' own coefficients and to proofs.
# Answers from outside zolma:
# - the first: Q2, 6e-6 (3 X1 - 3 X3)^2 <= 0, holds only at X1 = X3; cvxopt
#   (tolerances 1e-11) gives the maximum 27.99999999998. A point that broke Q2 by 7.9e-9
#   (X1 - X3 = 0.012, 1.5e-4 of the row's largest coefficient) used to be claimed
#   "Global optimal" at 28.00966. The point printed gives 28.0000030, above the true
#   maximum (it breaks Q2 by 1.4e-16) and above its own true bound 28.0000015 by more
#   than rounding: no claim.
# - the second, by hand: -(X + 1000000005)^2 is at most -25 over X >= -1e9, and
#   X = -1e9, Y = 3 holds R (-1e9 + 3 >= -1e9) with (Y - 3)^2 = 0: -25. The local
#   solver relaxed X's bound by 10 and the point ended at Y = 4, -26.
# - the third, by enumeration of the 25 points: the odd form 2 X2 - 2 X1 + 1 is 5 only
#   at X2 - X1 = 2, where Q1 is 25 + 1e-7 (2 - X1)^2, so Q1 holds exactly only at
#   X1 = 2 (X2 = 4, outside the box): the optimum is -47 (X2 - X1 = 1). At X1 = 0,
#   X2 = 2 Q1 is 25.0000004, within the local solver's absolute tolerance but missed
#   by 1.6e-8 of its side, where the objective is (3 * 2 + 2)^2 - 72 * 2 = -80: that
#   point, bought by the miss, is no answer (it used to be claimed "Global optimal" -80),
#   and its node, a box of one point, is empty. The claim is -47.
# - the fourth, by enumeration: X^2 + Y^2 - X Y <= 6.5 over whole X, Y in [0, 5] holds
#   at (2, 2) and at no point of sum 5 or more ((3, 2) gives 7); X >= 3 alone gives
#   9 + Y^2 - 3 Y >= 6.75: the search's node X >= 3 is proven empty by the row's
#   tangent cuts (Clp), not by the local solver's verdict. The maximum is 4.
=== a row that holds only on a plane: a point that breaks it by its own coefficients is not claimed
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MAX = -3e-12 * ( -2e0 * X1 - 3e0 * X2 + 2e0 * X3 + 1.0) ^ 2 - 4.491 * ( -3e0 * X2 - 3e0 * X3) ^ 2 - 5.249999999988e0 * X1 + 4.750000000018e0 * X2 - 4.000000000012e0 * X3;
[R1] -3e0 * X1 + 2e0 * X2 - 3e0 * X3 <= 16.0;
[R2] 3e0 * X1 - 3e0 * X2 + 2e0 * X3 >= -17.0;
[Q1] 3e-1 * ( 2e0 * X1 + 2e0 * X3 + 2.0) ^ 2 + 6e-1 * ( -3e0 * X1 + 3e0 * X2 + 2e0 * X3) ^ 2 <= 50.0;
[Q2] 6e-6 * ( 3e0 * X1 - 3e0 * X3) ^ 2 <= 0.0;
@BND( -4.0, X1, 1E30);
@BND( 1.0, X2, 1E30);
@BND( -1E30, X3, -2.0);
END
GO
SOLU
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         86       1       0   FEASIBLE        28.000        28.000
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                              28.00000
  Objective bound:                              28.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            86
  Elapsed runtime seconds:                          0.12
 
:   Feasible solution found.
  Objective value:                              28.00000
  Objective bound:                              28.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            86
  Elapsed runtime seconds:                          0.12
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                      X1       -1.999998           0.0000000
                                      X2        2.000002           0.0000000
                                      X3       -2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        28.00000            1.000000
                                      R1       0.0000000           0.0000000
                                      R2       0.9999976           0.0000000
                                      Q1       0.7999886           0.0000000
                                      Q2       0.0000000           0.0000000
 
: 
=== a bound of -1e9 held exactly: the maximum -25
--- input
SET TERSEO 1
MODEL:
MAX = 0 - ( X + 1000000005) ^ 2 - ( Y - 3) ^ 2;
[R] X + Y >= -1000000000;
@BND( -1E9, X, 0); @FREE( Y);
END
GO
SOLU
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -5.256e+17         0.000
         43    OPTIMAL       -25.000         0.000
 
  Global optimal solution found.
  Objective value:                             -25.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.03
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             -25.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.03
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       X      -0.1000000E+10        10.00000
                                       Y        3.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -25.00000            1.000000
                                       R        3.000000           0.0000000
 
: 
=== an integer point that misses a row by 1.6e-8 of its side is no answer: the optimum is -47
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
MIN = 1 * ( -3e0 * X1 + 3e0 * X2 + 2.0) ^ 2 + 72e0 * X1 - 72e0 * X2;
[Q1] 1e-7 * ( -1e0 * X1 + 2.0) ^ 2 + 1 * ( -2e0 * X1 + 2e0 * X2 + 1.0) ^ 2 <= 25.0;
@GIN( X1);
@BND( -2.0, X1, 2.0);
@GIN( X2);
@BND( -2.0, X2, 2.0);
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
    GLOBAL             0             0
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         79      16       0    OPTIMAL       -47.000       -47.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -47.00000
  Objective bound:                             -47.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                              15
  Total solver iterations:                            79
  Elapsed runtime seconds:                          0.17
  Model is convex quadratic
 
: 
=== an integer search whose empty node is proven so
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MAX = X + Y;
[E] X^2 + Y^2 - X * Y <= 6.5;
@GIN( X); @GIN( Y);
@BND( 0, X, 5); @BND( 0, Y, 5);
END
GO
SOLU
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         54       6       0    OPTIMAL         4.000         4.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              4.000000
  Objective bound:                              4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                            54
  Elapsed runtime seconds:                          0.14
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                              4.000000
  Objective bound:                              4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                            54
  Elapsed runtime seconds:                          0.14
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       X        2.000000           -1.000000
                                       Y        2.000000           -1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        4.000000            1.000000
                                       E        2.500000           0.0000000
 
: 
