# What a solve's report claims about convex and nonlinear models, each answer worked
# out by hand: a square of a nonnegative convex function proven and claimed with its
# bound, the reduced cost of a column the solve moved onto its bound, and a start found
# inside a logarithm's domain that lies far out.
=== softplus squared beside a square is proven convex and claimed with its bound
# Y solves 2 (Y - 1) = 2 s(X - Y) sigma(X - Y) by Newton's method with X at its bound
# -5: Y = 1.0000061, objective 6.128979E-06; X's reduced cost is the slope
# 2 s(X - Y) sigma(X - Y) = 1.224272E-05 (s = log(1 + exp), sigma its derivative).
--- input
MODEL:
MIN = @LOG( 1 + @EXP( X - Y)) ^ 2 + ( Y - 1) ^ 2;
@BND( -5, X, 5);
@FREE( Y);
END
SET TERSEO 1
SET GLOBAL 1
GO
SOLUTION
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
         28       1       0    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.6128979E-05
  Objective bound:                             0.6128979E-05
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            28
  Elapsed runtime seconds:                          0.13
 
:   Global optimal solution found.
  Objective value:                             0.6128979E-05
  Objective bound:                             0.6128979E-05
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            28
  Elapsed runtime seconds:                          0.13
 
                                Variable           Value        Reduced Cost
                                       X       -5.000000           0.1224272E-04
                                       Y        1.000006           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.6128979E-05       -1.000000
 
: 
=== a column the solve moved onto its bound shows the objective's slope as its reduced cost
# At X = 1E9 the slope of (X - 1000000005)^2 is 2 (1E9 - 1000000005) = -10: raising the
# bound by one improves the objective by 10, in the MIN and the MAX model alike; at
# X = -1E9 the slope of (X + 1000000005)^2 is +10, the cost of each unit X is forced up.
--- input
MODEL:
MIN = ( X - 1000000005) ^ 2;
@BND( 0, X, 1E9);
END
SET TERSEO 1
GO
SOLUTION
MODEL:
MAX = 0 - ( X - 1000000005) ^ 2;
@BND( 0, X, 1E9);
END
GO
SOLUTION
MODEL:
MIN = ( X + 1000000005) ^ 2;
@BND( -1E9, X, 0);
END
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     5.656e+17         0.100
         43    OPTIMAL        25.000         0.000
 
  Global optimal solution found.
  Objective value:                              25.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.15
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                              25.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.15
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       X       0.1000000E+10       -10.00000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        25.00000           -1.000000
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -5.656e+17         0.100
         43    OPTIMAL       -25.000         0.000
 
  Global optimal solution found.
  Objective value:                             -25.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             -25.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       X       0.1000000E+10       -10.00000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -25.00000            1.000000
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     5.656e+17         0.100
         43    OPTIMAL        25.000         0.000
 
  Global optimal solution found.
  Objective value:                              25.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                              25.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       X      -0.1000000E+10        10.00000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        25.00000           -1.000000
 
: 
=== a start is found inside a logarithm's domain far out
# With T = X - 1E15, LOG( T) - T is largest at T = 1, where it is -1. The start lies
# outside the domain; the point inside it is found with X measured in its own size.
--- input
MODEL:
MAX = @LOG( X - 1E15) - ( X - 1E15);
END
SET TERSEO 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         29       1       0    OPTIMAL        -1.000        -1.000
 
  Global optimal solution found.
  Objective value:                             -1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            29
  Elapsed runtime seconds:                          0.04
 
:   Global optimal solution found.
  Objective value:                             -1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            29
  Elapsed runtime seconds:                          0.04
 
                                Variable           Value        Reduced Cost
                                       X       0.1000000E+16       0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -1.000000            1.000000
 
: 
