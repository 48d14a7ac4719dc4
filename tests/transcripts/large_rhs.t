# Right-hand sides and bounds between 1e15 and 1e30, beyond what the linear solvers take:
# a row or bound that cannot bind is solved without that side and the answer checked
# against it; one the answer would need is refused (message 173); 1e30 and more is no
# bound. The optima of the solved cases are glpsol's (large_rhs/run_all.sh).
=== Rows of 1e20 and -1e18 that cannot bind, in an LP and in an integer model
# By hand: Y = 5 (CAP), X = 7 (its bound), objective 7 + 10 = 17; X + Y = 12 is far
# below 1e20 and X - Y = 2 far above -1e18. In the integer model X <= 7.5 gives X = 7.
--- input
SET TERSEO 1
MODEL:
MAX = X + 2 * Y;
[BIG] X + Y <= 1E20;
[LOW] X - Y >= -1E18;
[CAP] Y <= 5;
X <= 7;
END
GO
MODEL:
MAX = X + 2 * Y;
[BIG] X + Y <= 1E20;
[CAP] Y <= 5;
@GIN( X); @GIN( Y);
X <= 7.5;
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1e+20
    On variable: <right-hand side>
         In row: BIG
  Smallest coef: 1
    On variable: X
         In row: 1
 
 Solving...
  Global optimal solution found.
  Objective value:                              17.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1e+20
    On variable: <right-hand side>
         In row: BIG
  Smallest coef: 1
    On variable: X
         In row: 1
 
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              17.00000
  Objective bound:                              17.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              17.00000
  Objective bound:                              17.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       X        7.000000           -1.000000
                                       Y        5.000000           -2.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        17.00000            1.000000
                                     BIG       0.1000000E+21       0.0000000
                                     CAP       0.0000000           0.0000000
                                       4       0.5000000           0.0000000
 
: 
=== A row of 1e20 the answer would need, and one of 1e30, which is no bound
# MAX = X with X <= 1E20: without the row the model is unbounded, so the row would bind
# at 1e20 (glpsol's answer): refused. With 1E30 the model is unbounded (message 82).
# An equality row of 1e20 is solved with the row scaled for the solve: 1e20 by hand.
--- input
SET TERSEO 1
MODEL:
MAX = X + Y;
[BIG] X + 2 * Y <= 1E20;
END
GO
MODEL:
MIN = X + Y;
[BIG] X + Y = 1E20;
END
GO
MODEL:
MAX = X + Y;
[BIG] X + Y <= 1E30;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1e+20
    On variable: <right-hand side>
         In row: BIG
  Smallest coef: 1
    On variable: X
         In row: 1
 
 Solving...
 
 [Error Code:  173]
 
  A numeric error occurred in the solver. Check for potentially
  undefined arithmetic operations in the model's constraints.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1e+20
    On variable: <right-hand side>
         In row: BIG
  Smallest coef: 1
    On variable: X
         In row: 1
 
 Solving...
  Global optimal solution found.
  Objective value:                             0.1000000E+21
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1e+30
    On variable: <right-hand side>
         In row: BIG
  Smallest coef: 1
    On variable: X
         In row: 1
 
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
