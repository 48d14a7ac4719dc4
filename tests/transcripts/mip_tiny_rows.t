# Integer models whose rows have right-hand sides far below the search's absolute
# tolerance of 1e-7 (generated cases, the numbers as written). A row of whole columns
# takes multiples of its coefficients' common decimal step, and the search holds it so.
# Answers from outside zolma: glpsol (MIP) on the same model with every row times 1000
# (whole coefficients) and its side replaced by the whole number it means, an exact
# rational branch and bound (Python fractions) on the decimals, and by hand as noted.
=== five whole columns, two tiny rows: 0.212 at X4 = 1
# glpsol and the exact search: 0.212. By hand X4 = 1 holds both rows (-0.411 <= -3.63E-8,
# 1.756 >= 2.71E-9); zeros hold neither, and the search once claimed 0 there.
--- input
SET TERSEO 1
MODEL:
MIN = 4.97e-08 * X0 + 5.35e-08 * X1 + -1.58e-07 * X2 + -2.01e-08 * X3 + 0.212 * X4;
[R0] -0.294 * X0 + 1.121 * X1 + 1.372 * X2 + 0.569 * X3 + -0.411 * X4 <= -3.63e-08;
[R1] -1.793 * X0 + 0.585 * X1 + -1.034 * X2 + -0.883 * X3 + 1.756 * X4 >= 2.71e-09;
@BND( 0, X0, 9400.0); @BND( 0, X1, 2400000.0); @BND( 0, X2, 1700000000.0);
@BND( 0, X3, 3700000.0); @BND( 0, X4, 10000000.0);
@GIN( X0); @GIN( X1); @GIN( X2); @GIN( X3); @GIN( X4);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          7       6       0    OPTIMAL         0.212         0.212
          7       6       0    OPTIMAL         0.212         0.212
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.2120000
  Objective bound:                             0.2120000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.04
 
: 
=== no whole point: R1 allows only zeros, R0 none
# By hand: R1's coefficients are all negative multiples of 0.006 and its side -8.77E-7, so
# every column is 0; R0 then reads 0 >= 3.61E-9. glpsol and the exact search: no point.
--- input
SET TERSEO 1
MODEL:
MIN = -5.81e-12 * X0 + 0.000216 * X1 + 1.8e-05 * X2 + -8.13e-10 * X3;
[R0] -1.338 * X0 + -1.182 * X1 + -0.818 * X2 + 0.808 * X3 >= 3.61e-09;
[R1] -0.294 * X0 + -0.468 * X1 + -0.354 * X2 + -0.582 * X3 >= -8.77e-07;
[R2] 0.933 * X0 + 0.654 * X1 + -1.124 * X2 + -0.63 * X3 >= -1.4e-11;
@BND( 0, X0, 9200000000.0); @BND( 0, X1, 2500.0); @BND( 0, X2, 51000000.0); @BND( 0, X3, 940.0);
@GIN( X0); @GIN( X1); @GIN( X2); @GIN( X3);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       1       0 INFEASIBLE     1.000e+30    -1.000e+30
          4       1       0 INFEASIBLE   -1.000e+307   -1.000e+307
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.03
 
: 
=== tiny costs over a tiny row: -3.294757E-7 at X0 = 19997, X2 = 6006
# The exact search: -3.294757E-7 (by hand: 0.689 * 19997 - 2.294 * 6006 = 0.169 holds the
# row, and one more unit of X2 needs 3.33 more of X0, which X0 <= 20000 refuses at that
# cost). glpsol's MIP stops at 4.99E-11, the search without the dual tolerance held to the
# costs at 0 ("feasible").
--- input
SET TERSEO 1
MODEL:
MIN = 4.99e-11 * X0 + 1.54e-11 * X1 + -2.21e-10 * X2;
[R0] 0.689 * X0 + -1.571 * X1 + -2.294 * X2 >= 2.44e-09;
@BND( 0, X0, 20000.0); @BND( 0, X1, 340000000.0); @BND( 0, X2, 5200000.0);
@GIN( X0); @GIN( X1); @GIN( X2);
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
 
      Iters   Steps  Active     Status     Objective         Bound
          3       1       0    OPTIMAL        -0.000        -0.000
          3       1       0    OPTIMAL        -0.000        -0.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                            -0.3294757E-06
  Objective bound:                            -0.3294757E-06
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.05
 
: 
=== a tiny row with a continuous column beside a whole one: a point, no claim
# By hand: Y = 1E-8 meets the row at cost 1E-8 (X = 1 would cost 1): the optimum 1E-8.
# The row is searched scaled, where the search takes X at 2E-8 for whole, so its word is
# no proof: the point is given as feasible.
--- input
SET TERSEO 1
MODEL:
MIN = X + Y;
[R] 0.5 * X + Y >= 1E-8;
@BND( 0, Y, 1);
@GIN( X);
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
 Running dual solver...
  Feasible solution found.
  Objective value:                             0.1000000E-07
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.17
 
: 
