# The solution summary and the SOLUTION report after GO: optimal, infeasible,
# unbounded, integer, local and interrupted solves, the model information block,
# the report's column geometry at several LINLEN and PRECIS settings, the dual
# column only while duals are on, and SOLUTION and NONZEROES with a header text
# and name patterns.
=== an optimal LP: summary, model information and the full report
--- input
MODEL:
SETS:
  ITEMS /A B C/: W, X;
ENDSETS
DATA:
  W = 3 5 1;
ENDDATA
[PROFIT] MAX = @SUM( ITEMS( I): W( I) * X( I));
[CAP] @SUM( ITEMS( I): X( I)) <= 10;
@FOR( ITEMS( I): X( I) <= 6);
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        42.000         8.000
          1    OPTIMAL        42.000         0.000
 
  Global optimal solution found.
  Objective value:                              42.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                        LP
 
  Total variables:                      3
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    5
  Nonlinear constraints:                0
 
  Total nonzeros:                       9
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                   W( A)        3.000000           0.0000000
                                   W( B)        5.000000           0.0000000
                                   W( C)        1.000000           0.0000000
                                   X( A)        4.000000           0.0000000
                                   X( B)        6.000000           0.0000000
                                   X( C)       0.0000000            2.000000
 
                                     Row    Slack or Surplus      Dual Price
                                  PROFIT        42.00000            1.000000
                                     CAP       0.0000000            3.000000
                                       3        2.000000           0.0000000
                                       4       0.0000000            2.000000
                                       5        6.000000           0.0000000
 
: 
=== the dual column and reduced costs go away with DUALCO 0
--- input
SET DUALCO 0
MODEL:
MIN = 2*X + 3*Y;
[R1] X + Y >= 4;
[R2] X - Y <= 1;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    DUALCO             1             0
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         8.000         4.000
          2    OPTIMAL         9.500         0.000
 
  Global optimal solution found.
  Objective value:                              9.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
  Model Class:                                        LP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    3
  Nonlinear constraints:                0
 
  Total nonzeros:                       6
  Nonlinear nonzeros:                   0
 
 
                                                    Variable           Value
                                                           X        2.500000
                                                           Y        1.500000
 
                                                         Row    Slack or Surplus
                                                           1        9.500000
                                                          R1       0.0000000
                                                          R2       0.0000000
 
: 
=== narrow and wide reports: LINLEN and PRECIS set the name width and the fields
--- input
MODEL:
MIN = 2*X + 3*Y + 0.00001234*LONGERNAME;
[DEMAND] X + Y + LONGERNAME >= 1234567;
END
SET TERSEO 1
GO
SET LINLEN 64
SET PRECIS 4
SOLUTION
SET LINLEN 100
SET PRECIS 9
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
  Global optimal solution found.
  Objective value:                              15.23456
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:  
   Parameter        Old Value     New Value
    LINLEN            85            64
 
:  
   Parameter        Old Value     New Value
    PRECIS             7             4
 
:   Global optimal solution found.
  Objective value:                                 15.23
  Infeasibilities:                                0.0000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                 Variable        Value     Reduced Cost
                        X       0.0000            2.000
                        Y       0.0000            3.000
               LONGERNAME       0.1235E+07       0.0000
 
                      Row Slack or Surplus   Dual Price
                        1        15.23           -1.000
                   DEMAND       0.0000          -0.1234E-04
 
:  
   Parameter        Old Value     New Value
    LINLEN            64           100
 
:  
   Parameter        Old Value     New Value
    PRECIS             4             9
 
:   Global optimal solution found.
  Objective value:                            15.2345568
  Infeasibilities:                           0.000000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                                           Variable             Value          Reduced Cost
                                                  X       0.000000000            1.99998766
                                                  Y       0.000000000            2.99998766
                                         LONGERNAME        1234567.00           0.000000000
 
                                                Row      Slack or Surplus        Dual Price
                                                  1        15.2345568           -1.00000000
                                             DEMAND       0.000000000          -0.123400000E-04
 
: 
=== SOLUTION and NONZEROES with a header text and name patterns
--- input
MODEL:
SETS:
  S /S1 S2 S3/: X, Y;
ENDSETS
MAX = @SUM( S( I): X( I) + 2 * Y( I));
@FOR( S( I): X( I) + Y( I) <= 2);
@FOR( S( I): Y( I) <= 1);
Z = 4;
END
SET TERSEO 1
GO
SOLUTION 'Just the values' X
NONZEROES
SOLUTION Y(S2) Z
SOLUTION *S2) Y%
SOLUTION x*
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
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
  Objective value:                              9.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:  Just the values
         1.000000
         1.000000
         1.000000
 
:   Global optimal solution found.
  Objective value:                              9.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       Z        4.000000           0.0000000
                                  X( S1)        1.000000           0.0000000
                                  X( S2)        1.000000           0.0000000
                                  X( S3)        1.000000           0.0000000
                                  Y( S1)        1.000000           0.0000000
                                  Y( S2)        1.000000           0.0000000
                                  Y( S3)        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       2       0.0000000            1.000000
                                       3       0.0000000            1.000000
                                       4       0.0000000            1.000000
                                       5       0.0000000            1.000000
                                       6       0.0000000            1.000000
                                       7       0.0000000            1.000000
                                       8       0.0000000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              9.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       Z        4.000000           0.0000000
                                  Y( S2)        1.000000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              9.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                  X( S2)        1.000000           0.0000000
                                  Y( S2)        1.000000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              9.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                  X( S1)        1.000000           0.0000000
                                  X( S2)        1.000000           0.0000000
                                  X( S3)        1.000000           0.0000000
 
: 
=== infeasible, unbounded and integer models
--- input
MODEL:
MIN = X + Y;
X + Y <= 1;
X >= 2;
END
GO
MODEL:
MAX = X + Y;
X - Y <= 1;
END
GO
MODEL:
MAX = 5*X + 4*Y;
6*X + 4*Y <= 24;
X + 2*Y <= 6;
@GIN( X); @GIN( Y);
END
GO
QUIT
--- output
@banner
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         2.000         2.000
          1 INFEASIBLE         2.000         2.000
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                              2.000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                        LP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    3
  Nonlinear constraints:                0
 
  Total nonzeros:                       5
  Nonlinear nonzeros:                   0
 
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
  Model Class:                                        LP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    2
  Nonlinear constraints:                0
 
  Total nonzeros:                       4
  Nonlinear nonzeros:                   0
 
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          3       1       0    OPTIMAL        20.000        20.000
          3       1       0    OPTIMAL        20.000        20.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              20.00000
  Objective bound:                              20.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                      PILP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    2
 
  Total constraints:                    3
  Nonlinear constraints:                0
 
  Total nonzeros:                       6
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       X        4.000000           -5.000000
                                       Y       0.0000000           -4.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        20.00000            1.000000
                                       2       0.0000000           0.0000000
                                       3        2.000000           0.0000000
 
: 
=== a nonconvex model is solved to a local optimum only
--- input
SET TERSEO 2
MODEL:
MIN = @SIN( X) + 0.1 * X;
X >= -10; X <= 10;
END
GO
SET TERSEO 0
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? : :  
   Parameter        Old Value     New Value
    TERSEO             2             0
 
:   Local optimal solution found.
  Objective value:                            -0.5337653
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              3
  Total solver iterations:                            34
  Elapsed runtime seconds:                          0.10
 
  Model Class:                                       NLP
 
  Total variables:                      1
  Nonlinear variables:                  1
  Integer variables:                    0
 
  Total constraints:                    3
  Nonlinear constraints:                1
 
  Total nonzeros:                       3
  Nonlinear nonzeros:                   1
 
 
                                Variable           Value        Reduced Cost
                                       X        4.612222           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1      -0.5337653           -1.000000
                                       2        14.61222           0.0000000
                                       3        5.387778           0.0000000
 
: 
=== the iteration limit interrupts a nonlinear solve: a feasible point is kept
--- input
MODEL:
MIN = (X - 1)^2 + (Y - 2)^2 + @EXP( X * Y / 10);
X + Y >= 1;
@FREE( X); @FREE( Y);
END
SET ITRLIM 2
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    ITRLIM             0             2
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         1.210         0.000
          2   FEASIBLE         1.204         0.000
 
 
 [Error Code:  109]
 
  The solver iteration limit was exceeded.
 
  Feasible solution found.
  Objective value:                              1.204079
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.05
 
  Model Class:                                       NLP
 
  Total variables:                      2
  Nonlinear variables:                  2
  Integer variables:                    0
 
  Total constraints:                    2
  Nonlinear constraints:                1
 
  Total nonzeros:                       6
  Nonlinear nonzeros:                   4
 
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                       X       0.8848789           0.0000000
                                       Y        1.948011           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1.204079           -1.000000
                                       2        1.832890           0.0000000
 
: 
