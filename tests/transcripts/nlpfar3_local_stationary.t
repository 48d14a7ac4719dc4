# A local optimum is stationary column by column in the model's own units: each entry of
# the Lagrangian's gradient against the parts that make it up, so that a large term on
# one column (1E10 X held by a row) does not excuse a small term left sloping on another.
# Answers by hand:
# - 1E-3 LOG(1 + (Y - 50)^2) has slope 2E-3 (Y - 50) / (1 + (Y - 50)^2), 0 only at
#   Y = 50; at the Y = 1.234581 the local solver stops at it is -4.1E-5, no optimum. It
#   used to end "Local optimal" there (the run's scale, set by the slope 1E10, hid it).
# - 0.01 SIN(Y) over -10 <= Y <= 10 is stationary where COS(Y) = 0: Y = -PI/2 =
#   -1.570796 is a local minimum, and stays claimed beside the same large term.
=== a small term left sloping beside a large one is no local optimum: "Feasible"
--- input
SET TERSEO 1
MODEL:
MIN = 1E10 * X + 1E-3 * @LOG( 1 + ( Y - 50)^2);
X >= 1;
@FREE( Y);
END
GO
SOLUTION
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
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         83       1       0   FEASIBLE     1.000e+10   -1.000e+307
 
  Feasible solution found.
  Objective value:                             0.1000000E+11
  Infeasibilities:                             0.1000000E-07
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            83
  Elapsed runtime seconds:                          0.23
 
:   Feasible solution found.
  Objective value:                             0.1000000E+11
  Infeasibilities:                             0.1000000E-07
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            83
  Elapsed runtime seconds:                          0.23
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
                                       Y        1.234581           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.1000000E+11       -1.000000
                                       2      -0.1000000E-07       0.0000000
 
: 
=== a small term at its stationary point beside a large one stays "Local optimal" (Y = -PI/2)
--- input
SET TERSEO 1
MODEL:
MIN = 1E10 * X + 0.01 * @SIN( Y);
X >= 1;
@BND( -10, Y, 10);
END
GO
SOLUTION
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
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         53       1       0  LOCAL_OPT     1.000e+10   -1.000e+307
 
  Local optimal solution found.
  Objective value:                             0.1000000E+11
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            53
  Elapsed runtime seconds:                          0.48
 
:   Local optimal solution found.
  Objective value:                             0.1000000E+11
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            53
  Elapsed runtime seconds:                          0.49
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
                                       Y       -1.570796           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.1000000E+11       -1.000000
                                       2       0.0000000          -0.1000000E+11
 
: 
