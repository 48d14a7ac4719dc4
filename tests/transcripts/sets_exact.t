# Sets searched exactly: a cardinality set's switch let through by the integrality
# tolerance, special ordered sets over free and integer columns, DEBUG of models with
# sets (a listed set is checked to have no point), and DUAL refused for models that are
# not linear programs.
=== a cardinality switch within the integrality tolerance does not cut the optimum
# At most one of X, Y nonzero. X alone: X <= 4 gives 12; Y alone: Y <= 10 gives 20.
# The optimum is 20 at X = 0, Y = 10 (by hand). A switch Y <= 1e8 z with z = 1e-7 once
# passed as integral and the search ended at 12.
--- input
MODEL:
MAX = 3 * X + 2 * Y;
X + Y <= 10;
X <= 4;
@CARD( 'C', X); @CARD( 'C', Y); @CARD( 'C', 1);
END
TERSE
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       1       0    OPTIMAL        20.000        20.000
          4       1       0    OPTIMAL        20.000        20.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              20.00000
  Objective bound:                              20.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.65
 
:   Global optimal solution found.
  Objective value:                              20.00000
  Objective bound:                              20.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.65
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           -1.000000
                                       Y        10.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        20.00000            1.000000
                                       2       0.0000000            2.000000
                                       3        4.000000           0.0000000
 
: 
=== a free cardinality member at a switch within the integrality tolerance is kept
# At most 2 of X, Y, Z nonzero with Y, Z <= 2: X = 5, Y = Z = 0 is a point (by hand:
# 5 + 0 + 0 >= 5, one member nonzero; X = 3, Z = 2, the one found, is another: two nonzero).
# The root LP once had X = 5 under X <= 1e8 z with
# z = 5e-8; rounding z to 0 before the solution's LP held X at 0 and the model was
# reported infeasible (and DEBUG then listed NEED alone as infeasible).
--- input
MODEL:
MIN = 0;
[NEED] X + Y + Z >= 5;
[YCAP] Y <= 2;
[ZCAP] Z <= 2;
@FREE( X); @FREE( Y); @FREE( Z);
@CARD( 'C', X); @CARD( 'C', Y); @CARD( 'C', Z); @CARD( 'C', 2);
END
TERSE
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       3       0    UNKNOWN     1.000e+30         0.000
          1       3       0    OPTIMAL         0.000         0.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.02
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                       X        3.000000           0.0000000
                                       Y       0.0000000           0.0000000
                                       Z        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.0000000           -1.000000
                                    NEED       0.0000000           0.0000000
                                    YCAP        2.000000           0.0000000
                                    ZCAP       0.0000000           0.0000000
 
: 
=== SOS1 and SOS2 over the same columns with a general integer
# The SOS1 leaves one member nonzero (it also keeps the SOS2). X1 alone: 2.5 gives
# -2.5; X2 alone: 2.5 gives -5; X3 alone is an integer <= 1.5, so 1, giving -3. The
# optimum is -5 at X2 = 2.5 (by hand).
--- input
MODEL:
MIN = -X1 - 2 * X2 - 3 * X3;
X1 + X2 + X3 <= 2.5;
X3 <= 1.5;
@SOS1( 'A', X1); @SOS1( 'A', X2); @SOS1( 'A', X3);
@SOS2( 'B', X1); @SOS2( 'B', X2); @SOS2( 'B', X3);
@GIN( X3);
END
TERSE
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       1    UNKNOWN     1.000e+30        -6.000
          3       3       0    OPTIMAL        -5.000        -5.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -5.000000
  Objective bound:                             -5.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.07
 
:   Global optimal solution found.
  Objective value:                             -5.000000
  Objective bound:                             -5.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.07
 
                                Variable           Value        Reduced Cost
                                      X1       0.0000000            1.000000
                                      X2        2.500000           0.0000000
                                      X3       0.0000000           -1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -5.000000           -1.000000
                                       2       0.0000000            2.000000
                                       3        1.500000           0.0000000
 
: 
=== an SOS1 over a free integer column and a free column
# Strong branching's hot start once ended the process here. With X1 = 0 (the set),
# X2 = 2.75 keeps -2 X1 + 2 X2 = 5.5: feasible, objective 0. X2 = 0 would need
# X1 = -2.75, not an integer.
--- input
MODEL:
MIN = 0 * X1 + 0 * X2;
X1 <= 3.5;
-2 * X1 + 2 * X2 = 5.5;
@FREE( X1); @GIN( X1); @FREE( X2);
@SOS1( 'S', X1); @SOS1( 'S', X2);
END
TERSE
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30         0.000
          2       7       0    OPTIMAL         0.000         0.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               6
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.97
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               6
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.97
 
                                Variable           Value        Reduced Cost
                                      X1       0.0000000           0.0000000
                                      X2        2.750000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.0000000           -1.000000
                                       2        3.500000           0.0000000
                                       3       0.0000000           0.0000000
 
: 
=== DEBUG of an infeasible model with an SOS1 set, free integer columns and a semicontinuous column
# The parts DEBUG solves drop bounds and leave free integer columns in the set: Clp's
# dual once ended the process inside strong branching.
--- input
MODEL:
MAX = -2 * X2 - 3 * X3 + X4 + 4 * X5;
-3 * X1 - 3 * X2 - X3 >= 0.5;
-3 * X1 - 3 * X2 + X3 + 2 * X5 = 5;
-3 * X1 - X2 - X3 + 2 * X4 - 3 * X5 = 7;
X1 <= 0; @GIN( X1);
@FREE( X2); @FREE( X4); @GIN( X4);
X5 <= 6;
@SOS1( 'S', X2); @SOS1( 'S', X5); @SOS1( 'S', X1); @SOS1( 'S', X3);
@SOS3( 'T', X2); @SOS3( 'T', X4);
@SEMIC( 0, X5, 1);
END
TERSE
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Constraints and bounds that cause an infeasibility:
 
 
 Necessary Rows:
 (If none of the necessary and sufficient rows, or integrality
  requirements are dropped, then the model remains infeasible.)
  4
 
 Necessary Variable Bounds:
 (If none of the necessary and sufficient bounds are dropped,
  then the model remains infeasible.)
  X3
 
: 
=== DEBUG of a nonlinear model with an integer column keeps the bound the set needs
# X Y >= 10 and X + Y <= 2: with Y >= 0 there is no point (X + Y <= 2 gives X Y <= 1
# for X, Y >= 0, and X Y <= 0 when X < 0 <= Y). Without it X = Y = -5 is a point
# (25 >= 10, -10 <= 2), so the listed set must keep Y >= 0.
--- input
MODEL:
MIN = X;
X * Y >= 10;
X + Y <= 2;
@GIN( Y);
END
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
 [_2] X * Y >= 10;
  [_3] X + Y <= 2;
 
 !Necessary Variable Bounds:
 (If none of the necessary and sufficient bounds are dropped,
  then the model remains infeasible.);
  Y >=  0;
 
 !Domains of the variables above:;
  @FREE( X);
  @GIN( Y);
 
: 
=== DUAL of a model that is not a linear program
--- input
MODEL:
MIN = X ^ 2 + Y;
X + Y >= 2;
END
DUAL
MODEL:
MIN = X + Y;
X + Y >= 2;
@SOS1( 'S', X); @SOS1( 'S', Y);
END
DUAL
MODEL:
MIN = X + Y;
X + Y >= 2;
@SEMIC( 1, X, 5);
END
DUAL
QUIT
--- output
@banner
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  272]
 
  Dual models may only be generated for linear programs.
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  272]
 
  Dual models may only be generated for linear programs.
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  272]
 
  Dual models may only be generated for linear programs.
 
: 
=== a semicontinuous integer column beside a free integer column keeps its optimum
# X4 is 0 or a whole number in [1, 3]; X2 is a free integer. With X1 = X3 = 0 (each
# only adds to the objective and takes from R2), R2 asks 5 X2 >= 10 - 7 X4: X4 = 3 gives
# X2 >= -2.2, so X2 = -2 and 5 (-2) + 3 (3) = -1 (R1: -12 - 9 <= 13.5); X4 = 2 gives
# X2 >= -0.8, X2 = 0 and 6; X4 = 1 gives 3 * 1 + 5 * 1 = 8; X4 = 0 gives X2 = 2 and 10.
# The optimum is -1 (by hand). Cbc's probing over the free X2 beside the semicontinuous
# column's own branching lost it at the root: "Global optimal" 4 at X2 = -1.
--- input
MODEL:
MIN = 5 * X1 + 5 * X2 + 3 * X3 + 3 * X4;
[R1] -5 * X1 + 6 * X2 + -3 * X4 <= 13.5;
[R2] -6 * X1 + 5 * X2 + -4 * X3 + 7 * X4 >= 10;
@GIN( X1);
@FREE( X2);
@GIN( X2);
@GIN( X3);
@SEMIC( 1, X4, 3);
@GIN( X4);
END
TERSE
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL        -1.000        -1.000
          1       1       0    OPTIMAL        -1.000        -1.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -1.000000
  Objective bound:                             -1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.06
 
:   Global optimal solution found.
  Objective value:                             -1.000000
  Objective bound:                             -1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.06
 
                                Variable           Value        Reduced Cost
                                      X1       0.0000000            5.000000
                                      X2       -2.000000            5.000000
                                      X3       0.0000000            3.000000
                                      X4        3.000000            3.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -1.000000           -1.000000
                                      R1        34.50000           0.0000000
                                      R2        1.000000           0.0000000
 
: 
