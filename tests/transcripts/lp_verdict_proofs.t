# Verdicts and optima of badly scaled LPs that must stand on proofs in the models' own
# units: rays read exactly, rows that no point meets, tiny costs over wide ranges. Each
# answer is from glpsol --exact (its final basis checked again in fractions) or by hand,
# in its case's comment.
=== a ray whose step on one column is 4.9e-13 of the other's: unbounded
# X1 = 0.051 / 304576 meets R0; along X3 up with X1 up by 1.48e-7 / 304576 R0 holds
# exactly and the objective falls by 3.89e-8 per unit (glpsol --exact: UNBOUNDED).
--- input
MODEL:
MIN = -2.87e-05 * X0 + 0.0125594 * X1 + -0.0251 * X2 + -3.89e-08 * X3;
[R0] 696.0 * X0 + -304576.0 * X1 + 4.89e-06 * X2 + 1.48e-07 * X3 = -0.051;
@BND( 0, X2, 901000000.0);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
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
 
   Largest coef: 304576
    On variable: X1
         In row: R0
  Smallest coef: 3.89e-08
    On variable: X3
         In row: 1
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     -1674.459         0.000
          2  UNBOUNDED    -2.262e+07         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== a nearly unbounded direction whose cost rises by 1e-15 of its terms: optimum
# Along X1 = X0 * 9070 / 8.2182 the cost changes by -7.65e-11 + 6.93156e-14 * 9070 /
# 8.2182 > 0, so the optimum is X0 = 0.463 / 9070, X1 = 0: -3.9051267916e-15
# (glpsol --exact; its basis checked in fractions).
--- input
MODEL:
MIN = -7.65e-11 * X0 + 6.93156e-14 * X1;
[R0] -9070.0 * X0 + 8.2182 * X1 >= -0.463;
END
SET TERSEO 1
SET PRECIS 15
GO
QUIT
--- output
@banner
: ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 9070
    On variable: X0
         In row: R0
  Smallest coef: 6.93156e-14
    On variable: X1
         In row: 1
 
 Solving...
  Global optimal solution found.
  Objective value:                     0.000000000000000
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
=== a row of positive coefficients over nonnegative columns below a negative side: no point
# R1's activity is at least 0 over X >= 0 and its side is -1.06e-11 (hand; glpsol: infeasible).
--- input
MODEL:
MIN = -3.73e-10 * X0 + -4.5e-11 * X1 + 3.01e-05 * X2;
[R0] 0.102 * X0 + -0.385 * X1 + -0.407 * X2 <= -3.11e-11;
[R1] 0.417 * X0 + 0.909 * X1 + 0.583 * X2 <= -1.06e-11;
@BND( 0, X0, 310000.0);
@BND( 0, X1, 3100000.0);
@BND( 0, X2, 14000.0);
END
SET TERSEO 1
GO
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
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -0.000         0.000
          3 INFEASIBLE         0.000         0.000
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.02
 
: 
=== parallel rows of one difference, one of them missed by 0.004: no point
# R0 gives X0 - X1 = 0.703 / 40600 = 1.7315e-5; R2 allows at most 1.26 / 73000 =
# 1.7260e-5 (hand; glpsol --exact: infeasible).
--- input
MODEL:
MIN = 0.000589 * X0 + -0.000589 * X1;
[R0] 40600.0 * X0 + -40600.0 * X1 = 0.703;
[R1] 42000.0 * X0 + -42000.0 * X1 >= 0.727;
[R2] 73000.0 * X0 + -73000.0 * X1 <= 1.26;
[R3] -35400.0 * X0 + 36300.0 * X1 = -0.612;
END
SET TERSEO 1
GO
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
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN   -512214.636         0.000
          3 INFEASIBLE         0.000         0.004
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.3828571E-02
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.01
 
: 
=== a tiny cost on a column of range 14000 beside a tiny row: optimum at its bound
# X0 = 0, X1 = 14000 holds R0 by 10654 and gives -1.8e-12 * 14000 = -2.52e-8; X0 only
# adds cost (hand; glpsol --exact -2.52e-08).
--- input
MODEL:
MIN = 0.00296 * X0 + -1.8e-12 * X1;
[R0] 0.333 * X0 + -0.761 * X1 <= -5.2e-12;
@BND( 0, X0, 1400.0);
@BND( 0, X1, 14000.0);
END
SET TERSEO 1
SET PRECIS 15
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                    -0.252000000000000E-07
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
 
: 
=== costs of 5e-12..4e-7 over ranges to 3.4e8 beside a cost of 0.08: optimum
# glpsol --exact: -0.014646748515825689, its basis checked in fractions.
--- input
MODEL:
MIN = -4.97e-12 * X0 + -1.21e-11 * X1 + -6.12e-09 * X2 + 0.0834 * X3 + -4.4e-07 * X4 + -6.95e-11 * X5;
[R0] 2.667 * X0 + -0.436 * X1 + -1.058 * X2 + 0.097 * X3 + 0.677 * X4 + 1.657 * X5 >= 2.83e-09;
[R1] -0.443 * X0 + -1.273 * X1 + -0.576 * X2 + -1.42 * X3 + -2.167 * X4 + 0.645 * X5 <= -6.2e-07;
@BND( 0, X0, 150000.0);
@BND( 0, X1, 340000000.0);
@BND( 0, X2, 420000.0);
@BND( 0, X3, 90000000.0);
@BND( 0, X4, 27000.0);
@BND( 0, X5, 1700000.0);
END
SET TERSEO 1
SET PRECIS 15
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -0.012         0.000
         10    OPTIMAL        -0.015         0.000
 
  Global optimal solution found.
  Objective value:                    -0.146467485158257E-01
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.09
 
: 
