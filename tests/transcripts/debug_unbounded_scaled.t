# DEBUG of badly scaled LPs that GO calls unbounded lists an unbounded set, not message
# 263. glpsol --exact on the same LPs: "PROBLEM HAS UNBOUNDED SOLUTION"; the sets were
# checked as direction LPs (rows and bounds at 0, columns outside the set held at 0)
# solved by glpsol --exact.
=== a column of 1e6 at its bound of 0 does not stand in for a free column
# By hand: X1 falling by 1 and X2 by 0.4 keeps R1 (2 - 2 <= 0), R2 and R3 and lowers the
# objective by 4.8e8. Without X2 (or without X1), R1 and R2 need X3 >= 0 to move
# against the cost; so X1 and X2 are both sufficient. glpsol --exact: the directions of
# {X1, X2} improve, those without X1 or without X2 do not.
--- input
MODEL:
MIN = 800000000.0 * X1 + -800000000.0 * X2 + -800000000.0 * X3;
[R1] -2 * X1 + 1000000.0 * X3 + 5 * X2 <= -1004000;
[R2] 8 * X3 + -0.0001 * X1 + 1000000.0 * X2 <= -1804;
[R3] -8e-09 * X1 + 1 * X2 + 1 * X3 <= 80000000.0;
@FREE( X1); @FREE( X2);
END
SET TERSEO 1
GO
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 800000000
    On variable: X1
         In row: 1
  Smallest coef: 8e-09
    On variable: X1
         In row: R3
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -8.000e+24         0.000
          5  UNBOUNDED     1.606e+14         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 800000000
    On variable: X1
         In row: 1
  Smallest coef: 8e-09
    On variable: X1
         In row: R3
 
  Debugging ...
 
 Variables that cause unboundedness:
 
 
 Sufficient Variables:
  (Dropping any sufficient variable will make the model bounded.)
  X1
  X2
 
: 
=== rows of 8e-9 beside 5e8: a free column that falls alone
# By hand: X6 is free and costs 0.01; falling, it lowers R1 and R3 (<= rows) and meets
# no other row, so {X6} is an unbounded set. glpsol --exact: its direction improves.
--- input
MODEL:
MIN = 0.01 * X1 + -1e-06 * X2 + 80 * X3 + 4000 * X4 + -5 * X5 + 0.01 * X6;
[R1] 8e-09 * X3 + -8e-09 * X2 + 9 * X6 + -3 * X4 + 500000000.0 * X5 + 0.0001 * X1 <= 1770000.0;
[R2] -10000.0 * X5 + -800000000.0 * X2 >= -59000000.0;
[R3] -1 * X3 + -50 * X2 + -8e-09 * X1 + 8 * X5 + 3 * X6 <= 1800;
[R4] -8e-09 * X3 + -8e-09 * X2 + -1e-06 * X5 >= -368000000000.0;
@FREE( X1); @FREE( X5); @FREE( X6);
END
SET TERSEO 1
GO
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 368000000000
    On variable: <right-hand side>
         In row: R4
  Smallest coef: 8e-09
    On variable: X1
         In row: R3
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -2.250e+09         0.000
          1  UNBOUNDED    -2.250e+09         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 368000000000
    On variable: <right-hand side>
         In row: R4
  Smallest coef: 8e-09
    On variable: X1
         In row: R3
 
  Debugging ...
 
 Variables that cause unboundedness:
 
 
 
 Necessary Variables:
 (If none of the necessary and sufficient variables are dropped,
  then the model remains unbounded.)
  X6
 
: 
