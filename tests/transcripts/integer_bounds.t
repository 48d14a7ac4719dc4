# Integer columns whose bounds hold no whole number: the model has no point. The
# answers by hand (no whole number lies in 0.2 .. 0.7, nor is -1.5 or 0.5 one) and by
# Cbc's program on the MPS files zolma writes of these models (SMPS): "Pre-processing
# says infeasible" for each. glpsol on the LP file of the RLPF case: "SOLUTION IS
# INFEASIBLE". Besides them the cases that keep a point: a semicontinuous integer
# column over 0.2 .. 0.7 is 0 (MAX X + Y, Y <= 2: 2), over 1.2 .. 3.7 it reaches 3 (5);
# bounds a hair (1e-10) off a whole number hold that number, in the solver's search
# (MAX X + Y: X = 1, 3) and in the structural analyzer solving X = 1 for X alike. The
# stochastic program's first-stage quantity Q within 0.2 .. 0.7 is no whole number in
# any scenario: its deterministic equivalent has no point.
=== the issue's model: an integer column within 0.2 and 0.7
--- input
MODEL:
MAX = X + Y;
@GIN( X);
@BND( 0.2, X, 0.7);
Y <= 2;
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
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:  
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
=== fixed at -1.5 and at 0.5, and a binary within 0.2 and 0.7
--- input
TERSE
MODEL:
MAX = X + Y;
@GIN( X);
@BND( -1.5, X, -1.5);
Y <= 2;
END
GO
MODEL:
MAX = X + Y;
@GIN( X);
@BND( 0.5, X, 0.5);
Y <= 2;
END
GO
MODEL:
MAX = X + Y;
@BIN( X);
@BND( 0.2, X, 0.7);
Y <= 2;
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== semicontinuous integer columns keep 0, and the whole numbers of their range
--- input
TERSE
MODEL:
MAX = X + Y;
@GIN( X);
@SEMIC( 0.2, X, 0.7);
Y <= 2;
END
GO
SOLUTION
MODEL:
MAX = X + Y;
@GIN( X);
@SEMIC( 1.2, X, 3.7);
Y <= 2;
END
GO
SOLUTION
QUIT
--- output
@banner
: : ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              2.000000
  Objective bound:                              2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              2.000000
  Objective bound:                              2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           -1.000000
                                       Y        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2.000000            1.000000
                                       2       0.0000000            1.000000
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              5.000000
  Objective bound:                              5.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              5.000000
  Objective bound:                              5.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X        3.000000           -1.000000
                                       Y        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        5.000000            1.000000
                                       2       0.0000000            1.000000
 
: 
=== bounds a hair off a whole number hold it, in the search and in the analyzer
--- input
TERSE
MODEL:
MAX = X + Y;
@GIN( X);
@BND( 0.9999999999, X, 1.0000000001);
Y <= 2;
END
GO
SOLUTION
MODEL:
MAX = Y;
@GIN( X);
@BND( 1.0000000001, X, 3);
X = 1;
Y <= 2 * X;
END
GO
SOLUTION
QUIT
--- output
@banner
: : ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              3.000000
  Objective bound:                              3.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              3.000000
  Objective bound:                              3.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           -1.000000
                                       Y        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        3.000000            1.000000
                                       2       0.0000000            1.000000
 
: ? ? ? ? ? ? :   Compiling model ...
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
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       Y        2.000000           0.0000000
                                       X        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2.000000            1.000000
                                       2       0.0000000            2.000000
                                       3       0.0000000            1.000000
 
: 
=== nonlinear and global searches over an integer column without whole values
--- input
TERSE
MODEL:
MAX = X + Y ^ 0.5;
@GIN( X);
@BND( 0.2, X, 0.7);
Y <= 2;
END
GO
MODEL:
MAX = X * Y - Y ^ 2;
@GIN( X);
@BND( -1.5, X, -1.5);
Y <= 2;
END
SET GLOBAL 1
GO
QUIT
--- output
@banner
: : ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== a stochastic program whose first-stage integer column holds no whole number
--- input
SET TERSEO 1
MODEL:
MAX = PROFIT;
PROFIT = 9 * S + L - 5 * Q;
S <= D;
S + L = Q;
@FREE( PROFIT);
@GIN( Q);
@BND( 0.2, Q, 0.7);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'DEMAND', 2, 1);
@SPTABLEOUTC( 'DEMAND', 0.5, 60, 0.5, 100);
@SPTABLEINST( 'DEMAND', 'D1');
@SPTABLERNDV( 'D1', D);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasible scenario index:                           1
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
  Expected value of:
     Objective (EV):                                        0.0000000
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
: 
=== an MPS file whose integer column is fixed at -1.5, read by RMPS
--- file fx.mps
NAME          FXINT
ROWS
 N  OBJ
 L  R1
COLUMNS
    MARKER                 'MARKER'                 'INTORG'
    X         OBJ       -1.0         R1        1.0
    MARKER                 'MARKER'                 'INTEND'
    Y         OBJ       -1.0         R1        1.0
RHS
    RHS       R1        2.0
BOUNDS
 FX BND       X         -1.5
 UP BND       Y         2.0
ENDATA
--- input
TERSE
RMPS fx.mps
GO
QUIT
--- output
@banner
: :  Loading MPS file ...
  Generating ZOLMA equivalent ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== an LP file whose binary column lies within 0.2 and 0.7, read by RLPF
--- file bin.lp
Maximize
 obj: x + y
Subject To
 c1: y <= 2
Bounds
 0.2 <= x <= 0.7
Binary
 x
End
--- input
TERSE
RLPF bin.lp
GO
QUIT
--- output
@banner
: :  Loading LP format file ...
  Generating ZOLMA equivalent ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== DEBUG names the column's two bounds, in a linear model and in a nonlinear one
--- input
TERSE
MODEL:
MAX = X + Y;
@GIN( X);
@BND( 0.2, X, 0.7);
Y <= 2;
END
DEBUG
MODEL:
MAX = X + Y ^ 0.5;
@GIN( X);
@BND( 0.2, X, 0.7);
Y <= 2;
END
DEBUG
QUIT
--- output
@banner
: : ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 
 Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.)
  X
  X
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 
 Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.)
  X
  X
 
: 
