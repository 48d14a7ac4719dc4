# Rows with sides far from 1 and rows written in other units, each with its answer found
# outside zolma. A row of one column with a tiny side is held exactly: MIN = X over
# X >= 1E-30 is 1E-30 (by hand), and X + Y over 1E-13 (X + 2 Y) = 1E-13 * 2000000 with
# X >= 1E-24 is 1000000 (glpsol --exact: X = 1E-24, Y = 999999.9999...). A row written
# times 1E13 (side 2E19, past the solvers' limit) has the same optimum, its dual price
# -0.5E-13 (a unit of its side is 1E-13 of a unit of Y, half a cost each) and a second
# row's slack 1E14 + 1E20 (by hand). The dispatch of two units over two periods with
# rows times 1E6 has its optimum 10028.055906073247 (cvxopt qp, and the KKT point of
# its active rows in exact arithmetic). A least squares of rank 3 whose objective is
# written times 1E13 has its optimum 1.6E-14 (0 in the objective's size, cvxopt): its
# bound is not above it.
=== a row of one column with a side of 1E-30
--- input
MODEL:
MIN = X;
X >= 1E-30;
END
SET TERSEO 1
SET CUTOFF 1E-40
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08  0.100000E-39
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1
    On variable: X
         In row: 1
  Smallest coef: 1e-30
    On variable: <right-hand side>
         In row: 2
 
 Solving...
  Global optimal solution found.
  Objective value:                             0.1000000E-29
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                             0.1000000E-29
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       X       0.1000000E-29       0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.1000000E-29       -1.000000
                                       2       0.0000000           -1.000000
 
: 
=== a row in units of 1E-13 beside X >= 1E-24
--- input
MODEL:
MIN = X + Y;
[R] 1E-13 * ( X + 2 * Y) = 1E-13 * 2000000;
[B] X >= 1E-24;
END
SET TERSEO 1
SET CUTOFF 1E-40
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08  0.100000E-39
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1
    On variable: X
         In row: 1
  Smallest coef: 9.999999999999999e-25
    On variable: <right-hand side>
         In row: B
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN   1000000.000   1542210.825
          2    OPTIMAL   1000000.000         0.000
 
  Global optimal solution found.
  Objective value:                              1000000.
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              1000000.
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       X       0.1000000E-23       0.0000000
                                       Y        1000000.           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1000000.           -1.000000
                                       R      -0.2646978E-22      -0.5000000E+13
                                       B       0.0000000          -0.5000000
 
: 
=== rows written times 1E13 and 1E14
--- input
MODEL:
MIN = X + Y;
[R0] 1E13 * ( X + 2 * Y) = 1E13 * 2000000;
[R1] 1E14 * X - 1E14 * Y <= 1E14;
END
SET TERSEO 1
SET CUTOFF 1E-40
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08  0.100000E-39
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 2e+19
    On variable: <right-hand side>
         In row: R0
  Smallest coef: 1
    On variable: X
         In row: 1
 
 Solving...
  Global optimal solution found.
  Objective value:                              1000000.
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              1000000.
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           0.5000000
                                       Y        1000000.           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1000000.           -1.000000
                                      R0       0.0000000          -0.5000000E-13
                                      R1       0.1000001E+21       0.0000000
 
: 
=== a dispatch with its rows times 1E6
--- input
MODEL:
SETS:
 GEN /1..2/: A, B, PMIN, PMAX, RAMP;
 PER /1..2/: D;
 GP( GEN, PER): P;
ENDSETS
DATA:
 A = 3.01209e-08 3.8354e-08;
 B = 0.0107919 0.0289848;
 PMIN = 35630.7 11331.9;
 PMAX = 162185.0 384083.0;
 RAMP = 39987.3 32962.8;
 D = 221719.0 256149.0;
ENDDATA
MIN = @SUM( GP( I, T): A( I) * P( I, T)^2 + B( I) * P( I, T));
@FOR( PER( T): [DEM] 1000000.0 * ( @SUM( GEN( I): P( I, T))) = 1000000.0 * ( D( T)));
@FOR( GP( I, T) | T #GT# 1: [UP] 1000000.0 * ( P( I, T) - P( I, T - 1)) <= 1000000.0 * ( RAMP( I)); [DN] 1000000.0 * ( P( I, T - 1) - P( I, T)) <= 1000000.0 * ( RAMP( I)));
@FOR( GP( I, T): @BND( PMIN( I), P( I, T), PMAX( I)));

END
SET TERSEO 1
SET PRECIS 12
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     11970.550         0.000
        230    OPTIMAL     10028.056         0.000
 
  Global optimal solution found.
  Objective value:                         10028.0559061
  Infeasibilities:                        0.000000000000
  Total solver iterations:                           230
  Elapsed runtime seconds:                          0.34
  Model is convex quadratic
 
: 
=== a least squares written times 1E13 under GLOBAL 1
--- input
SET GLOBAL 1
MODEL:
MIN = 10000000000000.0 * ( ( -1e-05 * X1 + 0.001 * X2 + -20000.0 * X3 + -300.0 * X4 + -0.0005 * X5 - -2.0) ^ 2 + ( -0.002 * X2 + 10000.0 * X3 + 0.0002 * X5 - -2.0) ^ 2 + ( 2e-05 * X1 + -0.001 * X2 + 10000.0 * X3 + 100.0 * X4 + 0.0004 * X5 - 4.0) ^ 2 + 0);
[R1] -2e-05 * X1 + 0.002 * X2 + 300.0 * X4 + 0.0003 * X5 <= 1.0;
[R2] 2e-05 * X1 + -0.003 * X2 + -20000.0 * X3 + -200.0 * X4 <= -3.0;
[R3] -2e-05 * X1 + -0.002 * X2 + 10000.0 * X3 + 0.0002 * X5 <= -1.0;
[R4] 1e-05 * X1 + -0.001 * X2 + 100.0 * X4 + -0.0001 * X5 <= 2.0;
[R5] -1e-05 * X1 + 0.001 * X2 + -100.0 * X4 + 0.0001 * X5 <= 2.0;
@FREE( X1);
@FREE( X2);
@FREE( X3);
@FREE( X4);
@FREE( X5);

END
SET TERSEO 1
SET PRECIS 16
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         39       1       0    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                    0.0000000000000000
  Objective bound:                    0.0000000000000000
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               0
  Total solver iterations:                            39
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
: 
