# DEBUG of nonlinear integer models whose sets, once a bound is dropped, have points far
# from every bound: a bound goes only when the rows still hold the column (or its part
# has no point over the box they leave), so the set listed has no point anywhere. Each
# set is argued in its case's comment lines.
=== free integers, products and an SOS1: the bounds whose loss lets far points in stay
# The listed set: R1, R2, R3, X2 <= 3, 0 <= X3 <= 2, -1 <= X4 <= 2, X1 free, SOS1 over
# X1, X3, X2. At most one of X1, X3, X2 is nonzero:
#  X2 = X3 = 0: R3 is 3 X4 = 2 + 2 X1, so X4 is even, 0 or 2, with X1 = -1 or 2; then R1
#   is -3 >= 0 (X1 = -1, X4 = 0) or R2 is 6 + 6 <= -1 (X1 = 2, X4 = 2): no point.
#  X1 = X3 = 0: R3 is 3 X4 = 2 + X2 + X2^2, and X2^2 + X2 + 2 is 2, 1, 2 modulo 3 for X2
#   = 0, 1, 2 modulo 3: never a multiple of 3.
#  X1 = X2 = 0, X3 = 1 or 2: R3 gives X4 = 5 or X4 = -8, outside [-1, 2].
# Without the bounds on X4 the set has X1 = -10, X4 = -6, X2 = X3 = 0 (R1 -30 - 12 + 60 =
# 18 >= 0, R2 -30 - 18 = -48 <= -1, R3 20 - 18 = 2), far from the model's box, which an
# earlier search listed as infeasible. Each row is sufficient: the model without R1 has
# X1 = -1 (others 0), without R2 X1 = X4 = 2, without R3 X2 = 1 (others 0).
--- input
MODEL:
MAX = -5 * X1 + 1 * X2 + 3 * X3 + -3 * X4 + 2 * X3 * X1 + -1 * X3 * X1 + 2 * X4 * X1;
[R1] 3 * X1 + 1 * X2 + -3 * X3 + 2 * X4 + 1 * X1 * X4 >= 0;
[R2] 3 * X1 + -2 * X2 + -2 * X3 + 3 * X4 + -1 * X1 * X3 <= -1;
[R3] -2 * X1 + -1 * X2 + -3 * X3 + 3 * X4 + -2 * X4 * X3 + -1 * X2 ^ 2 = 2;
@BND( -2, X1, 4);
@GIN( X1);
@BND( -2, X2, 3);
@GIN( X2);
@BND( 0, X3, 2);
@GIN( X3);
@BND( -1, X4, 2);
@GIN( X4);
@SOS1( 'S0', X1);
@SOS1( 'S0', X3);
@SOS1( 'S0', X2);
END
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
 [R1] 3 * X1 + X2 + - 3 * X3 + 2 * X4 + X1 * X4 >= 0;
 [R2] 3 * X1 + - 2 * X2 + - 2 * X3 + 3 * X4 + - 1 * X1 * X3 <= - 1;
 [R3] - 2 * X1 + - 1 * X2 + - 3 * X3 + 3 * X4 + - 2 * X4 * X3 + - 1 * X2 ^ 2 = 2;
 
 !Necessary Variable Bounds:
 (If none of the necessary and sufficient bounds are dropped,
  then the model remains infeasible.);
  X2 <=  3;
  X3 >=  0;
  X3 <=  2;
  X4 >= -1;
  X4 <=  2;
 
 !Domains of the variables above:;
  @FREE( X1);
  @GIN( X1);
  @FREE( X2);
  @GIN( X2);
  @GIN( X3);
  @FREE( X4);
  @GIN( X4);
  @SOS1( 'S0', X1);
  @SOS1( 'S0', X3);
  @SOS1( 'S0', X2);
 
: 
=== the same rows without the set, X2 fixed at 0 by its bounds
# The listed set: R1, R2, R3, X2 <= 0, 0 <= X3 <= 2, -1 <= X4 <= 2, X1 free. R3 fixes X1:
# 2 X1 = -(X2^2 + X2 + 2 + 3 X3 - 3 X4 + 2 X3 X4), and 3 X3 - 3 X4 + 2 X3 X4 >= -6 over
# the box (X3 = 0, X4 = 2), so X1 <= 2 - (X2^2 + X2) / 2. R1 needs (3 + X4) X1 >= -X2 +
# 3 X3 - 2 X4 >= -X2 - 4, with 3 + X4 in [2, 5]. X1 < 0 gives (3 + X4) X1 <= 2 X1 <= 4 -
# X2^2 - X2, so X2^2 <= 8; X1 >= 0 gives X2^2 + X2 <= 4. Either way X2 is -2, -1 or 0,
# and of the 36 choices of X2, X3, X4 (X1 from R3, when whole) none holds R1 and R2
# (enumerated by a short script). Without X4's bounds X1 = -10, X4 = -6, X2 = X3 = 0 is a
# point, as above. Sufficient, each with a point of the model without it: R1 (X1 = -2,
# X3 = X4 = 1), R2 (X1 = X4 = 2), R3 (X1 = X3 = 2), X2 <= 0 (X1 = -1, X2 = X4 = 2),
# X3 >= 0 (X1 = -1, X3 = -3, X4 = -1).
--- input
MODEL:
MAX = -5 * X1 + 1 * X2 + 3 * X3 + -3 * X4 + 2 * X3 * X1 + -1 * X3 * X1 + 2 * X4 * X1;
[R1] 3 * X1 + 1 * X2 + -3 * X3 + 2 * X4 + 1 * X1 * X4 >= 0;
[R2] 3 * X1 + -2 * X2 + -2 * X3 + 3 * X4 + -1 * X1 * X3 <= -1;
[R3] -2 * X1 + -1 * X2 + -3 * X3 + 3 * X4 + -2 * X4 * X3 + -1 * X2 ^ 2 = 2;
@BND( -2, X1, 4);
@GIN( X1);
@BND( 0, X2, 0);
@GIN( X2);
@BND( 0, X3, 2);
@GIN( X3);
@BND( -1, X4, 2);
@GIN( X4);
END
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
 [R1] 3 * X1 + X2 + - 3 * X3 + 2 * X4 + X1 * X4 >= 0;
 [R2] 3 * X1 + - 2 * X2 + - 2 * X3 + 3 * X4 + - 1 * X1 * X3 <= - 1;
 [R3] - 2 * X1 + - 1 * X2 + - 3 * X3 + 3 * X4 + - 2 * X4 * X3 + - 1 * X2 ^ 2 = 2;
 
 !Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.);
  X2 <=  0;
  X3 >=  0;
 
 !Necessary Variable Bounds:
 (If none of the necessary and sufficient bounds are dropped,
  then the model remains infeasible.);
  X3 <=  2;
  X4 >= -1;
  X4 <=  2;
 
 !Domains of the variables above:;
  @FREE( X1);
  @GIN( X1);
  @FREE( X2);
  @GIN( X2);
  @GIN( X3);
  @FREE( X4);
  @GIN( X4);
 
: 
=== a bound the row gives back is dropped
# PROD is X (Y - 7) = 40. With Y <= 5 and X >= 0 the left side is at most 0: no point.
# X <= 3 is not needed: PROD with Y <= 5 bounds X again (X = 40 / (Y - 7) < 0), so the
# part without it is decided over a finite box. Each member is needed: without PROD,
# X = Y = 0; without Y <= 5, X = 1, Y = 47; without X >= 0, X = -20, Y = 5.
--- input
MODEL:
MIN = X + Y;
[PROD] X * Y - 7 * X = 40;
[SUM] X + Y >= 1;
@BND( 0, X, 3);
@BND( 0, Y, 5);
@GIN( X);
@GIN( Y);
END
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
 [PROD] X * Y - 7 * X = 40;
 
 !Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.);
  Y <=  5;
 
 !Necessary Variable Bounds:
 (If none of the necessary and sufficient bounds are dropped,
  then the model remains infeasible.);
  X >=  0;
 
 !Domains of the variables above:;
  @GIN( X);
  @FREE( Y);
  @GIN( Y);
 
: 
