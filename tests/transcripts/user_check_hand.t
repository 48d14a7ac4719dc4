# Small models whose answers come by hand or in exact fractions, met in generated runs.
# An integer column in [0, 1e10] with MAX = X - 1e10 is best at its upper bound: 0, not past it.
# X^2 <= 1e18 holds X to [-1e9, 1e9], so MIN = -X is -1e9.
# A square whose flat direction the row -0.0133 Y0 - Y1 <= 100 blocks: on the row, Y1 = -100 - 0.0133 Y0,
# the objective is a parabola in Y0 alone; its least value in fractions is -105.9566122573489 at
# Y0 = -1.328136437, Y1 = -99.98235828, with the row's multiplier 1.0288 > 0 (cvxopt at 1e-11 gave
# -105.95409, 2.4e-5 above: its point had not reached the row).
=== an integer column up to 1e10: the best value is at the bound
--- input
SET TERSEO 1
MODEL:
MAX = X - 1E10;
@GIN( X); @BND( 0, X, 1E10);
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
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.06
 
: 
=== a linear objective over X^2 <= 1e18
--- input
SET TERSEO 1
SET PRECIS 12
MODEL:
MIN = -X; X ^ 2 <= 1E18; @FREE( X);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1e+18
    On variable: <right-hand side>
         In row: 2
  Smallest coef: 1
    On variable: X
         In row: 1
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -5.369e+10      2499.999
         25    OPTIMAL    -1.000e+09         0.000
 
  Global optimal solution found.
  Objective value:                        -1000000000.00
  Infeasibilities:                        0.000000000000
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
: 
=== a flat direction of a square blocked by a row (GLOBAL 1)
--- input
SET TERSEO 1
SET GLOBAL 1
SET PRECIS 12
MODEL:
MIN = ( -99663.5358813737 * Y0 + 1323.837265573135 * Y1 + -6.157) ^ 2 + 48762.42344033416 * Y0 + -646.6854350337651 * Y1;
[BLOCK] -0.013283065404671736 * Y0 + -1.0 * Y1 <= 100;
@FREE( Y0);
@FREE( Y1);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         28       1       0    OPTIMAL      -105.957      -105.957
 
  Global optimal solution found.
  Objective value:                        -105.956612268
  Objective bound:                        -105.956612581
  Infeasibilities:                        0.999027349735E-08
  Extended solver steps:                               0
  Total solver iterations:                            28
  Elapsed runtime seconds:                          0.08
  Model is convex quadratic
 
: 
