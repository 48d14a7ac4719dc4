# Linear integer models whose objective or rows are written at unlike scales: each must be
# proven at its optimum, found by hand, enumeration or glpsol --exact as each case says.

=== a whole column of cost 1E-10: -3E-10 at X = 3
# By hand: X whole, X <= 3.5 (a row). Was "Global optimal" 0 with bound 0.
--- input
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 10
MODEL:
MIN = -1E-10 * X;
X <= 3.5;
@GIN( X);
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
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                         -0.3000000000E-09
  Objective bound:                         -0.3000000000E-09
  Infeasibilities:                          0.0000000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.04
 
: 
=== a semicontinuous column of cost 1E-10: -3.5E-10 at X = 3.5
# By hand: X is 0 or within [2, 3.5]. Was "Global optimal" 0.
--- input
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 10
MODEL:
MIN = -1E-10 * X;
@SEMIC( 2, X, 3.5);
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
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                         -0.3500000000E-09
  Objective bound:                         -0.3500000000E-09
  Infeasibilities:                          0.0000000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.03
 
: 
=== 12-item knapsack of values 1E-8 .. 1E-7: 3.98584E-7
# Enumeration of the 4096 points. Was "Global optimal" 6.7% below with the bound equal to it.
--- input
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 10
MODEL:
SETS:
 ITEM /1..12/: V, WT, X;
ENDSETS
DATA:
 V = 592.5 701.86 921.7 468.8 572.35 800.84 284.85 168.55 427.2 849.55 860.43 513.18;
 WT = 32.4 40.2 35.2 55.5 24.5 44.4 16.5 25.6 13.1 41.2 43.9 24.1;
 CAPY = 178.5;
ENDDATA
MAX = 1E-10 * @SUM( ITEM( I): V( I) * X( I));
@SUM( ITEM( I): WT( I) * X( I)) <= CAPY;
@FOR( ITEM( I): @BIN( X( I)));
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
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          3       1       0    OPTIMAL         0.000         0.000
          3       1       0    OPTIMAL         0.000         0.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                          0.3985840000E-06
  Objective bound:                          0.3985840000E-06
  Infeasibilities:                          0.0000000000
  Extended solver steps:                               0
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.06
 
: 
=== two sites, three customers, costs times 1E-12: 2.397148E-9 with site 2 open
# Enumeration of the open sets: site 1 only 2509.705, site 2 only 2397.148, both 2842.996
# (times 1E-12). Was "Global optimal" 2.509705E-9 with a bound above the optimum.
--- input
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 10
MODEL:
MIN = 1E-12 * ( 521.112 * Y1 + 424.247 * Y2 + 327.048 * X11 + 936.386 * X12 + 725.159 * X13 + 390.464 * X21 + 845.43 * X22 + 737.007 * X23);
X11 + X21 = 1;
X12 + X22 = 1;
X13 + X23 = 1;
X11 <= Y1;
X12 <= Y1;
X13 <= Y1;
X21 <= Y2;
X22 <= Y2;
X23 <= Y2;
@BIN( Y1); @BIN( Y2);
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
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL         0.000         0.000
          1       1       0    OPTIMAL         0.000         0.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                          0.2397148000E-08
  Objective bound:                          0.2397148000E-08
  Infeasibilities:                          0.0000000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.03
 
: 
=== the same times 1E13, costs past 1E15: 2.397148E16
# The same enumeration times 1E13. Ended 173 (a number too large) with no answer.
--- input
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 10
MODEL:
MIN = 1E13 * ( 521.112 * Y1 + 424.247 * Y2 + 327.048 * X11 + 936.386 * X12 + 725.159 * X13 + 390.464 * X21 + 845.43 * X22 + 737.007 * X23);
X11 + X21 = 1;
X12 + X22 = 1;
X13 + X23 = 1;
X11 <= Y1;
X12 <= Y1;
X13 <= Y1;
X21 <= Y2;
X22 <= Y2;
X23 <= Y2;
@BIN( Y1); @BIN( Y2);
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
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 9363860000000000
    On variable: X12
         In row: 1
  Smallest coef: 1
    On variable: <right-hand side>
         In row: 2
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL     2.397e+16     2.397e+16
          1       1       0    OPTIMAL     2.397e+16     2.397e+16
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                          0.2397148000E+17
  Objective bound:                          0.2397148000E+17
  Infeasibilities:                          0.0000000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.03
 
: 
=== its relaxation times 1E13: 2.397148E16
# glpsol --exact on the LP file of the relaxation: 2.397148e+16 (Y2 = 1, whole).
--- input
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 10
MODEL:
MIN = 1E13 * ( 521.112 * Y1 + 424.247 * Y2 + 327.048 * X11 + 936.386 * X12 + 725.159 * X13 + 390.464 * X21 + 845.43 * X22 + 737.007 * X23);
X11 + X21 = 1;
X12 + X22 = 1;
X13 + X23 = 1;
X11 <= Y1;
X12 <= Y1;
X13 <= Y1;
X21 <= Y2;
X22 <= Y2;
X23 <= Y2;
@BND( 0, Y1, 1); @BND( 0, Y2, 1);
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
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 9363860000000000
    On variable: X12
         In row: 1
  Smallest coef: 1
    On variable: <right-hand side>
         In row: 2
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     2.397e+16         2.000
          1    OPTIMAL     2.397e+16         0.000
 
  Global optimal solution found.
  Objective value:                          0.2397148000E+17
  Infeasibilities:                          0.0000000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.02
 
: 
=== knapsack with its weight row in units 1E-7: 700 proven
# Enumeration of the 8 points: X2 = X3 = 1. Was "Feasible" 700 without a bound.
--- input
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 10
MODEL:
MAX = 500 * X1 + 400 * X2 + 300 * X3;
3E-6 * X1 + 2E-6 * X2 + 2E-6 * X3 <= 4E-6;
@BIN( X1); @BIN( X2); @BIN( X3);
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
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL       700.000       700.000
          2       1       0    OPTIMAL       700.000       700.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                           700.0000000
  Objective bound:                           700.0000000
  Infeasibilities:                          0.0000000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.04
 
: 
=== facility rows in units 1E-8: 1542.241
# Enumeration of the open sets (site 1 only 2034.822, site 2 only 1542.241, both 1646.853).
# X0_0 <= Y0 written 1E-8 * X0_0 <= 1E-8 * Y0 was met at Y = 0 within Clp's tolerance: no answer.
--- input
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 10
MODEL:
MIN = 1 * ( 295.186 * Y0 + 417.692 * Y1 + 432.96 * X0_0 + 643.528 * X0_1 + 663.148 * X0_2 + 158.976 * X1_0 + 111.851 * X1_1 + 853.722 * X1_2);
1E-8 * X0_0 + 1E-8 * X1_0 = 1E-8;
1E-8 * X0_1 + 1E-8 * X1_1 = 1E-8;
1E-8 * X0_2 + 1E-8 * X1_2 = 1E-8;
1E-8 * X0_0 <= 1E-8 * Y0;
1E-8 * X0_1 <= 1E-8 * Y0;
1E-8 * X0_2 <= 1E-8 * Y0;
1E-8 * X1_0 <= 1E-8 * Y1;
1E-8 * X1_1 <= 1E-8 * Y1;
1E-8 * X1_2 <= 1E-8 * Y1;
@BIN( Y0);
@BIN( Y1);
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
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          3       1       0    OPTIMAL      1542.241      1542.241
          3       1       0    OPTIMAL      1542.241      1542.241
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                           1542.241000
  Objective bound:                           1542.241000
  Infeasibilities:                          0.0000000000
  Extended solver steps:                               0
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.04
 
: 
