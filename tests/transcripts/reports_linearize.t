# Models with @ABS, @SMAX, @SMIN, @IF and logical operators solved through the
# linearization of the solver library, with the counts in the model information
# block. The sum of absolute deviations: the targets add to 8 and the sum must be
# 4, so at least 4 of deviation is needed (examples/check/linearize_check.py
# compares every optimum here with glpsol on the same model linearized by hand).
=== A sum of absolute deviations is solved to a global optimum
--- input
SET TERSEO 1
MODEL:
SETS:
  S /1..4/: X, P;
ENDSETS
DATA:
  P = 3 -1 4 2;
ENDDATA
MIN = @SUM( S( I): @ABS( X( I) - P( I)));
[TOTAL] @SUM( S( I): X( I)) = 4;
@FOR( S( I): @FREE( X( I)));
END
GO
SET TERSEO 0
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL         4.000         4.000
          1       1       0    OPTIMAL         4.000         4.000
 
  Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:   Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.02
 
  Model Class:                                       NLP
 
  Total variables:                      4
  Nonlinear variables:                  4
  Integer variables:                    0
 
  Total constraints:                    2
  Nonlinear constraints:                1
 
  Total nonzeros:                       8
  Nonlinear nonzeros:                   4
 
  Linearization components added:
      Constraints:                     12
      Variables:                       12
      Integers:                         4
 
 
                                Variable           Value        Reduced Cost
                                   X( 1)       -1.000000           0.0000000
                                   X( 2)       -1.000000           0.0000000
                                   X( 3)        4.000000           0.0000000
                                   X( 4)        2.000000           0.0000000
                                   P( 1)        3.000000           0.0000000
                                   P( 2)       -1.000000           0.0000000
                                   P( 3)        4.000000           0.0000000
                                   P( 4)        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        4.000000           -1.000000
                                   TOTAL       0.0000000            1.000000
 
: 
=== Free and bounded companions of @ABS
--- input
SET TERSEO 1
MODEL:
MIN = @ABS( X) + Y;
X <= 5;
Y >= -10;
@FREE( X);
@FREE( Y);
END
GO
MODEL:
MIN = @ABS( X);
@FREE( X);
END
GO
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
 Solving...
  Global optimal solution found.
  Objective value:                             -10.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== Logical conditions of @IF: linearized by default and at 3
--- input
SET TERSEO 1
MODEL:
MAX = X + Y;
X + Y <= 10;
[PICK] @IF( X #GT# 3 #AND# Y #GT# 3, 1, 0) >= 1;
[LOW] Y <= 4 + @IF( X #LE# 1, 5, 0);
END
GO
SET LNRISE 3
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              10.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:  
   Parameter        Old Value     New Value
    LNRISE             0             3
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              10.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== Linearized rows that contradict each other: no feasible solution
--- input
SET TERSEO 1
MODEL:
MAX = X + Y;
X + Y <= 10;
[PICK] @IF( X #GT# 3 #AND# Y #GT# 3, 1, 0) >= 1;
[LOW] Y <= 2 + @IF( X #LE# 1, 5, 0);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
 
: 
=== A whole column whose box is wider than M: a feasible point and no bound
# The linear model holds |X| within M (1e5, ten million when solved again wider), so
# its optimum bounds nothing beyond: X = 1e9 gives |X| = 1e9, a hundred times the
# point found. Only a box that M can hold (1e4) is solved to a proven optimum.
--- input
SET TERSEO 1
MODEL:
MAX = @ABS( X);
@GIN( X);
@BND( -1E9, X, 1E9);
END
GO
MODEL:
MAX = @ABS( X);
@GIN( X);
@BND( -1E4, X, 1E4);
END
GO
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
 Running dual solver...
  Feasible solution found.
  Objective value:                             0.1000000E+08
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.05
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              10000.00
  Objective bound:                              10000.00
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
