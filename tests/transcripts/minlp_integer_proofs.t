# GO and DEBUG of nonlinear integer models that have no point, each proven by hand in
# its comment lines.
=== GO: a row whose products cancel and whose whole values miss its right-hand side
# -X2 X3 + X3 X2 is 0, so R1 reads 3 (X2 + X3 - X1) = 3.5: whole X1, X2, X3 make the left
# side a multiple of 3, never 3.5. GO says so before any search.
--- input
MODEL:
MAX = X1 * X2;
[R1] -3 * X1 + 3 * X2 + 3 * X3 - X2 * X3 + X3 * X2 = 3.5;
@BND( -2, X1, 3); @GIN( X1);
@BND( 0, X2, 4); @GIN( X2);
@BND( -1, X3, 2); @GIN( X3);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
=== GO: the same row over free integer columns
# The same proof holds whatever the bounds. Over free columns the search once went out
# to values near 1e11, where the row's 3.5 is lost in rounding, and reported a
# "feasible" point whose row R1 was broken by 3.5.
--- input
MODEL:
MAX = X1 * X2;
[R1] -3 * X1 + 3 * X2 + 3 * X3 - X2 * X3 + X3 * X2 = 3.5;
[R2] X1 + X2 + X3 <= 20;
@FREE( X1); @FREE( X2); @FREE( X3);
@GIN( X1); @GIN( X2); @GIN( X3);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
=== DEBUG: sets and a product row, with columns that lose their bounds in the search
# Sets: at most one of X2, X3, X1 nonzero (SOS1), at most one of X3, X4 (cardinality 1);
# X4 is 0, 2 or 3. The listed set (R1, R3, X1 >= -1, X2 <= 4, X3 <= 3) has no point:
# - X3 nonzero: X1 = X2 = X4 = 0, R1 needs 4 X3 >= 4.5 and R3 -X3 >= 6: none.
# - X3 = 0, X2 nonzero: X1 = 0, R1 needs X2 >= 4.5 + 3 X4 > 4 = the bound of X2: none.
# - X3 = X2 = 0: R1 needs X1 <= -4.5 - 3 X4 < -1 = the bound of X1: none.
# X3 <= 3 is not needed (the proof does not use it): the search over the columns left
# without bounds cannot settle the part without it within its nodes, so it stays, and
# the set stays infeasible. R1 is sufficient: without it X1 = 0, X2 = 4, X3 = 0, X4 = 2
# keeps R2 (-4 + 8 <= 4), R3 (4 + 4 >= 6) and the sets. X2 <= 4 is sufficient: without
# it X2 = 6 and the others 0 keep R1, R2 and R3. Without R3, X1 >= -1 or X3 <= 3 the
# model (with R2 and every other bound) still has no point: an enumeration with the
# dropped bound moved out to -60 or 60 finds none. DEBUG once took minutes here,
# searching the parts without bounds 20,000 nodes at a time.
--- input
MODEL:
MAX = 2 * X1 + 3 * X2 - 2 * X3 - 3 * X1 * X3;
[R1] - X1 + X2 + 4 * X3 - 3 * X4 >= 4.5;
[R2] -2 * X1 - X2 + 3 * X3 + 4 * X4 <= 4;
[R3] X1 + X2 - X3 + 2 * X4 - X4 * X1 >= 6;
@BND( -1, X1, 2); @GIN( X1);
@BND( 0, X2, 4); @GIN( X2);
@BND( -1, X3, 3); @GIN( X3);
@SEMIC( 2, X4, 3); @GIN( X4);
@SOS1( 'S0', X2); @SOS1( 'S0', X3); @SOS1( 'S0', X1);
@CARD( 'S1', X3); @CARD( 'S1', X4); @CARD( 'S1', 1);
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
 
 
 Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.)
  R1
 
 Necessary Rows:
 (If none of the necessary and sufficient rows, or integrality
  requirements are dropped, then the model remains infeasible.)
  R3
 
 Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.)
  X2
 
 Necessary Variable Bounds:
 (If none of the necessary and sufficient bounds are dropped,
  then the model remains infeasible.)
  X1
  X3
 
: 
=== a whole-number column with no upper bound under 1/x: the search ends
--- input
MODEL:
! 1/x over the whole numbers x >= 1 falls towards 0 without reaching it: no optimum,
  and the search over x <= k, x >= k + 1 has no end. The global solver refuses the
  unbounded column, and the search over local solves stops at its step limit
  (parameter 5343, 2000 steps), says so, and keeps the best point found, unproven;
MIN = X^(-1);
@BND(0, X, 1E30);
@GIN(X);
END
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolveGOP
  The search stopped at its step limit: parameter 5343 is 2000. Its best point, if it found one, is kept as feasible.
 
:  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Feasible solution found.
  Objective value:                             0.5563779E-07
  Infeasibilities:                             0.0000000
  Extended solver steps:                            2000
  Total solver iterations:                         10525
  Elapsed runtime seconds:                          5.02
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                       X       0.1797340E+08       0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.5563779E-07       -1.000000
 
: 
