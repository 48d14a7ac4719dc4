# DEBUG of nonlinear models and of models with sets; each set is worked out by hand
# in the case's comment lines (dropping each member leaves a point, the set has none).
=== a feasible, bounded nonlinear model is no case for DEBUG, at once
# |X - 3| has its optimum 0 at X = 3: DEBUG says so (message 123) without spending
# the local solver's iteration limit on the kink.
--- input
MODEL:
MIN = @ABS( X - 3);
END
DEBUG
QUIT
--- output
@banner
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  123]
 
  Models must be either infeasible or unbounded to be debugged.
 
: 
=== a convex nonlinear infeasible model: the circle and the line
# X^2 + Y^2 <= 4 keeps X + Y <= 2 sqrt(2) = 2.83 < 3, free X and Y included; either
# row alone has a point (X = Y = 0; X = Y = 2), so both are sufficient, and no bound
# belongs to the set. FAR and OTHER play no part. Terse, the names only.
--- input
MODEL:
MIN = X + Y;
[CIRCLE] X^2 + Y^2 <= 4;
[LINE] X + Y >= 3;
[FAR] X >= 0.5;
[OTHER] Z <= 1;
END
DEBUG
TERSE
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
 [CIRCLE] X ^ 2 + Y ^ 2 <= 4;
  [LINE] X + Y >= 3;
 
 !Domains of the variables above:;
  @FREE( X);
  @FREE( Y);
 
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Constraints and bounds that cause an infeasibility:
 
 
 Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.)
  CIRCLE
  LINE
 
: 
=== a nonconvex infeasible model: the set as far as the local solver can tell
# X Y >= 5 with X + Y <= 4 and Y >= 0: X Y <= ((X + Y) / 2)^2 <= 4 once X, Y >= 0,
# and Y >= 0 with X Y > 0 forces X > 0. Without Y >= 0: X = Y = -3 (X Y = 9, X + Y =
# -6); without either row a point is plain. Y >= 0 is necessary: dropping it alone from
# the whole model leaves X >= 0, the same argument with the roles changed.
--- input
MODEL:
MAX = X + Y;
[PROD] X * Y >= 5;
[SUM] X + Y <= 4;
[OTHER] Z <= 1;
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
 [PROD] X * Y >= 5;
  [SUM] X + Y <= 4;
 
 !Necessary Variable Bounds:
 (If none of the necessary and sufficient bounds are dropped,
  then the model remains infeasible.);
  Y >=  0;
 
 !Domains of the variables above:;
  @FREE( X);
 
: 
=== an infeasible model with an SOS1 set, searched with its set
# At most one of X, Y nonzero: X + Y >= 3 needs X >= 3 or Y >= 3, against X <= 2 and
# Y <= 2, bounds or no bounds (X = 0, Y = 0 gives 0 < 3). Each row dropped: X = 3; Y =
# 3; X = 3 again. The relaxation without the set has X = Y = 1.5.
--- input
MODEL:
MAX = X + Y;
[NEED] X + Y >= 3;
[XCAP] X <= 2;
[YCAP] Y <= 2;
[ZCAP] Z <= 4;
@SOS1( 'S', X); @SOS1( 'S', Y);
END
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [NEED] X + Y >= 3;
  [XCAP] X <= 2;
  [YCAP] Y <= 2;
 
 !Domains of the variables above:;
  @FREE( X);
  @FREE( Y);
  @SOS1( 'S', X);
  @SOS1( 'S', Y);
 
: 
=== a linearized infeasible model is searched exactly
# The @ABS terms are linearized; the rows alone decide: X + Y >= 10 against X <= 4 and
# Y <= 5 (9 < 10); each row dropped leaves a point (BOTH: X = Y = 0; CAPX: X = 5,
# Y = 5; CAPY: X = 4, Y = 6).
--- input
MODEL:
MIN = @ABS( X - 3) + @ABS( Y);
[BOTH] X + Y >= 10;
[CAPX] X <= 4;
[CAPY] Y <= 5;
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
  [BOTH] X + Y >= 10;
  [CAPX] X <= 4;
  [CAPY] Y <= 5;
 
 !Domains of the variables above:;
  @FREE( X);
  @FREE( Y);
 
: 
=== an unbounded nonlinear model: the variable that runs off
# min Z^2 - X - Y with X - Y <= 1: Y grows without end (X = Y + 1 with it); held at its
# start 0, Y leaves X <= 1 and the objective bounded below by -1, so Y alone is the
# set and sufficient. Z is bounded by its square.
--- input
MODEL:
MIN = Z^2 - X - Y;
[R] X - Y <= 1;
[RZ] Z <= 5;
END
DEBUG
QUIT
--- output
@banner
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Variables that cause unboundedness:
 
 
 Sufficient Variables:
  (Dropping any sufficient variable will make the model bounded.)
  Y
 
: 
=== a square lets a dropped bound run past 2^53: the whole values are not counted out one by one
--- input
MODEL:
! By hand: R3 gives X1 >= 2 + 2 X2 + 2 X4 + X2^2, so with X2, X4 >= 0 whole and
  X1 <= 3 only X2 = X4 = 0 and X1 = 2 or 3 are left, and R2 asks 2 X1 = 8. Dropping
  X1 <= 3 leaves X1 = 4, dropping R2 leaves X1 = 2, dropping R3 leaves X1 = 2 with
  X4 = 1. The search once counted whole values from 7.2E24 up by steps of 1 that did
  not move, and never ended;
MIN = 0;
[R2] 2 * X1 + 3 * X2 + 4 * X4 = 8;
[R3] -1 * X1 + 2 * X2 + 2 * X4 + 1 * X2 ^ 2 <= -2;
@BND( -2, X1, 3);
@GIN( X1);
@GIN( X2);
@GIN( X4);
END
SET TERSEO 1
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Constraints and bounds that cause an infeasibility:
 
 
 Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.)
  R2
  R3
 
 Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.)
  X1
 
 Necessary Variable Bounds:
 (If none of the necessary and sufficient bounds are dropped,
  then the model remains infeasible.)
  X2
  X4
 
: 
=== an equality with a step function: its point lies between random points, not at one
--- input
MODEL:
! By hand: @ACOS is never below 0, so K1 alone has no point. K3 holds at X = -0.55,
  where @FLOOR (the integer part, toward 0) is 0 and @SMIN( X, 0) is X. A local solve
  from most starts stalls where @FLOOR is flat, and K3 was once listed alone: the
  last check, and the search again after it, halve the segment between a point below
  and a point above it, so K1 alone is listed;
MIN = Y;
[K1] @ACOS( X) <= -1.56;
[K3] @FLOOR( X) + @SMIN( X, 0) = -0.55;
@FREE( X);
END
SET TERSEO 1
SET GLOBAL 1
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Constraints and bounds that cause an infeasibility:
 
 
 Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.)
  K1
 
: 
