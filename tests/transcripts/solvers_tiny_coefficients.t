# Rows whose tiny coefficients meet large constants (V - 1e-5 X = -1e6): the bounds the
# rows give a column are widened by the sums' rounding, so a column such as V, whose
# range is 3e-5 wide at 1e6, keeps that range instead of being fixed at one end (which
# once made the global solver prove a wrong optimum or call feasible models
# infeasible). Also a convex QP that the local solver's restoration gave up on at a
# feasible point, and a semicontinuous column whose range a stopped search broke.
=== a free column defined by a tiny multiple of another does not fix it
--- input
MODEL:
! V is free, so row D does not restrict X4: X4 = 0 and X2 = sqrt(11) = 3.316625
  give 0 - 2 (8 X2 + 3)^2 = -1744.3961 (by hand);
MIN = 0 - 2 * (8 * X2 + 3)^2;
[R] X2 * X2 + X4 * X4 <= 11;
@BND( 0, X2, 5); @BND( 0, X4, 3);
[D] V - 0.00001 * X4 = 0 - 1000000;
@FREE( V);
END
SET TERSEO 1
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         67       1       1    OPTIMAL     -1744.396     -1744.396
 
  Global optimal solution found.
  Objective value:                             -1744.396
  Objective bound:                             -1744.396
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            67
  Elapsed runtime seconds:                          0.08
 
: 
=== an integer column behind a coefficient of 1e-9
--- input
MODEL:
! X = -6 is the only whole value: V = 2 - 6e-9 and Y = 1 give X Y = -6 (by hand);
MIN = X * Y;
[DEF] V - 1e-09 * X = 2;
@GIN( X); @BND( -6, X, -5.5); @FREE( V); @BND( -1, Y, 1);
END
SET TERSEO 1
SET GLOBAL 1
GO
SET GLOBAL 0
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE        -6.000    -1.000e+30
          4       1       1    OPTIMAL        -6.000        -6.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -6.000000
  Objective bound:                             -6.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.06
 
:  
   Parameter        Old Value     New Value
    GLOBAL             1             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL        -6.000        -6.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -6.000000
  Objective bound:                             -6.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            12
  Elapsed runtime seconds:                          0.01
 
: 
=== a column whose bounds hold a range of 1e-9 at 1e6
--- input
MODEL:
! X = 1, Y = 2 and V = 999999.999999999 hold every row and bound: the maximum is 2;
MAX = X * Y;
[D] V = 0 - 0.000000001 * X + 1000000;
@GIN( X); @BND( 1, X, 1); @BND( 0, Y, 2); @BND( 999997, V, 1000003);
END
SET TERSEO 1
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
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
 
   Largest coef: 1000000
    On variable: <right-hand side>
         In row: D
  Smallest coef: 1e-09
    On variable: X
         In row: D
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL         2.000         2.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              2.000000
  Objective bound:                              2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            12
  Elapsed runtime seconds:                          0.05
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000
    On variable: <right-hand side>
         In row: D
  Smallest coef: 1e-09
    On variable: X
         In row: D
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE         1.235    -1.000e+30
         41       1       1    OPTIMAL         2.000         2.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              2.000000
  Objective bound:                              2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            47
  Elapsed runtime seconds:                          0.03
 
: 
=== rows of 1e8 that leave one point
--- input
MODEL:
! The rows leave one point, X1 = -2, X2 = 0, X3 = -2, X4 = -2, X5 = -6, where
  B1 has -600000016 and B3 -200000002.8395 on both sides: X1 Y is least at Y = 1, -2;
MIN = X1 * Y;
[B1] 5 * X2 - X3 + 9 * X4 + 100000000 * X5 <= 0 - 600000016;
[B3] 6.419 * X1 + 1000000000 * X2 + 100000000 * X3 - 5 * X4 + 0.00025 * X5 <= 0 - 200000002.8395;
@BND( 0, Y, 1);
@BND( -2, X1, -1.5); @BND( 0, X2, 0.5); @BND( -5, X3, -2); @BND( -2, X4, 1); @BND( -6, X5, -5.5);
END
SET TERSEO 1
GO
SET GLOBAL 1
GO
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
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000
    On variable: X2
         In row: B3
  Smallest coef: 0.00025
    On variable: X5
         In row: B3
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -1.460         0.596
        278  LOCAL_OPT        -2.000         0.000
 
  Local optimal solution found.
  Objective value:                             -2.000000
  Infeasibilities:                             0.3576279E-06
  Total solver iterations:                           278
  Elapsed runtime seconds:                          0.32
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000
    On variable: X2
         In row: B3
  Smallest coef: 0.00025
    On variable: X5
         In row: B3
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE        -2.000    -1.000e+30
        151       1       1    OPTIMAL        -2.000        -2.000
 
  Global optimal solution found.
  Objective value:                             -2.000000
  Objective bound:                             -2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                           151
  Elapsed runtime seconds:                          0.21
 
: 
=== a convex QP whose rows of 1e8 leave a thin sliver
--- input
MODEL:
! glpsol finds the rows feasible with the inner sum at 0.2445: A2 = -2.47578314948182,
  A3 = 0, A4 = -4.99999964818539, A5 = 2.05166411104227, A6 = 5.82034762126669, so the
  least square is 0;
MIN = (A2 + 0 * A4 - 1.511 * A5 + A6 - 0.2445)^2;
[C1] 9 * A2 + 7.249 * A3 + 100000000 * A4 + 3 * A5 >= 0 - 499999980.945595;
[C2] 6 * A3 + 8.468 * A4 + 4.115 * A5 - 3 * A6 >= 0 - 58.46724479133533;
[C3] 6.089 * A2 - 2 * A3 - 25000000 * A4 + 5.701 * A5 + 2.225 * A6 >= 125000000.77640171;
[C4] 3 * A4 - 5 * A5 + 8.118 * A6 >= 21.991262489675446;
@FREE( A2); @FREE( A3); @FREE( A4); @FREE( A5); @FREE( A6);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
         31   FEASIBLE         0.000         0.000
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            31
  Elapsed runtime seconds:                          0.13
  Model is convex quadratic
 
: 
=== a search that finds no optimum reports no point breaking a set
--- input
MODEL:
! U may be 0 or 2 only. X has no upper bound and 0 - 5 X^2 falls without end: the
  search finds no optimum. The point it reports keeps the set, U = 2, where it once
  reported U = 1.16;
MIN = 0 - 5 * X * X;
[DEF] V = X * Y;
@GIN( X);
@SEMIC( 2, U, 2); @BND( 0, Y, 1);
END
SET TERSEO 1
GO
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
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
        298      22      20   FEASIBLE    -8.371e+10   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolveMIP
  The search over whole numbers ended after 3 nodes with its gap open: local solves left nodes without a closing bound (no limit was set). Its point is not proven.
 
 Running dual solver...
  Feasible solution found.
  Objective value:                            -0.8371404E+11
  Infeasibilities:                             0.0000000
  Extended solver steps:                              21
  Total solver iterations:                           306
  Elapsed runtime seconds:                          1.80
 
: 
=== a row read at 1e8 times a column holds within its rounding: the search keeps the point
--- input
MODEL:
! X3 = 3, so the objective is 3E6 X1 over X1 in [-2, 3]: least -6E6 at X1 = -2 with
  V1 = 2E8 (by hand). The local solve ends at V1 = 2E8 + 4E-6, which breaks D1 by
  2E-14 of its size. The search once gave that point up, and with it the answer. Y, a
  binary read by no row, makes the model one for the search;
MIN = 1000000 * X1 * X3;
[D1] V1 = -100000000 * X1;
@BND( -2, X1, 3);
@BND( 3, X3, 3);
@BIN( Y);
@FREE( V1);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         17       1       0    OPTIMAL  -6000000.000  -6000000.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -6000000.
  Objective bound:                             -6000000.
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                            50
  Elapsed runtime seconds:                          0.07
 
: 
=== numbers Clp cannot scale never reach it from the search for a ray
--- input
MODEL:
! X1 = -1 with X2 = 1E-300 holds both rows (by hand), but numbers of 1E300 leave the
  local solver lost. The ray that is tried after it once handed them to Clp, whose
  assertion ended the process;
MIN = -1e30*@EXP(X1/10) + @ABS(X1-1) + 123456789012345*@EXP(X2/10) + @ABS(X2-1);
[R1] -9*X1 - 1e15*X2 <= 7;
[R2] 3*X1 + 1e300*X2 = -2;
@BND(-1e30, X1, -1); @BND(-1e30, X2, 1e15);
END
SET TERSEO 1
GO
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
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1e+300
    On variable: X2
         In row: R2
  Smallest coef: 2
    On variable: <right-hand side>
         In row: R2
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         57       1       0 LCL_INFEAS    -9.048e+29   -1.000e+307
 
 
 [Error Code:  201]
 
  The model is locally infeasible.  However, feasible solutions
  may or may not exist in other regions.  Consider invoking the
  global solver or the multistart feature.
 
  Solution is locally infeasible
  Infeasibilities:                            0.6067910E+301
  Extended solver steps:                               0
  Total solver iterations:                            57
  Elapsed runtime seconds:                          0.16
 
: 
