# DEBUG and GO of integer models whose infeasibility lies in the sets or in the whole
# values of their rows, each worked by hand in its comment lines.
=== sets that have no point by themselves
# The SOS3 set puts X1 or X3 at 1, the cardinality set of 0 holds both at 0: no point,
# whatever the rows (R1 alone, 0 = 6.5 with every column 0, would be another cause). No
# row or bound is needed, so DEBUG says so instead of listing an empty set (which reads
# as a model with a point).
--- input
MODEL:
MAX = -3 * X1 + 5 * X2 - 2 * X3;
[R1] -3 * X1 - 3 * X2 + 2 * X3 = 6.5;
@FREE( X1); @GIN( X2); @GIN( X3);
@CARD( 'S0', X3); @CARD( 'S0', X2); @CARD( 'S0', X1); @CARD( 'S0', 0);
@SOS3( 'S1', X1); @SOS3( 'S1', X3);
END
TERSE
GO
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0 INFEASIBLE     1.000e+30    -1.000e+30
          1       1       0 INFEASIBLE   -1.000e+307   -1.000e+307
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.05
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2080
  QORDA API routine: KXfindIIS
  The special ordered, cardinality and semicontinuous sets leave no point by themselves, with the integrality of their members: no row or bound is needed.
 
: 
=== a quadratic row over whole numbers with a fractional right-hand side
# R1: -X2 - 3 X3 - 2 X4 - 3 X2 X4 is a whole number for whole X2, X3, X4 (a product of
# two of them is one), never 4.5: no point, whatever the bounds. DEBUG lists R1 alone
# with the integrality; its local solves over columns without bounds once took minutes.
# GO proves the same before any search ("No feasible solution found"), where it once said
# only "locally infeasible" (and before that printed the library error 2007, no incumbent
# to read).
--- input
MODEL:
MIN = 3 * X1 + 3 * X3 + 4 * X4 + 3 * X4 * X1;
[R1] - X2 - 3 * X3 - 2 * X4 - 3 * X4 * X2 = 4.5;
[R2] - X1 + 4 * X2 + 4 * X3 + 2 * X4 <= 7;
@BND( 1, X1, 4); @GIN( X1);
@BND( 0, X2, 1); @GIN( X2);
@BND( 0, X3, 3); @GIN( X3);
@SEMIC( 1, X4, 4); @GIN( X4);
@SOS2( 'S0', X3); @SOS2( 'S0', X2);
END
TERSE
GO
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Constraints and bounds that cause an infeasibility:
 
 
 Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.)
  R1
 
: 
